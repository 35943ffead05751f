#pragma once

#include "core/base/Error.h"

#include <QString>
#include <functional>

namespace quon {

// What the user types into a panel's foot bar, read as a test on file names:
// a piece of the name, a list of shell-style masks, or a regular expression.
struct NameFilter {
    enum class Kind { contains, mask };

    // The text (or the pattern built from it) is not a valid regular
    // expression. The caller words this state itself.
    class Failure : public Error {
    public:
        enum class Kind { badPattern };
        explicit Failure(Kind kind) : Error(QStringLiteral("bad name filter pattern")), kind(kind) { }
        Kind kind;
    };

    // Holds only its own immutable data; safe to call from several threads.
    using Predicate = std::function<bool(const QString& name)>;

    QString text;
    Kind kind = Kind::contains;
    bool caseSensitive = false;
    bool wholeWord = false;
    bool regex = false;

    bool operator==(const NameFilter&) const = default;

    // Builds the test once per filtering pass; throws Failure for a pattern that
    // does not compile. A name on which a regular expression runs away (too
    // much backtracking) counts as not matching.
    Predicate matcher() const;

    // The mask proposed when selecting by mask from `name`: "*." + its
    // extension, or "*" without one (a dot-file's name is no extension).
    static QString suggestedMask(const QString& name);
};

} // namespace quon
