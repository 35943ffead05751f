#pragma once

#include "core/base/Error.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace quon {

class BoundedRegex;

// The find function of the text and hex previews: every match of a query in a
// text as ranges in UTF-16 units, and the moves between them.
struct TextSearch {
    struct Range {
        qsizetype location = 0;
        qsizetype length = 0;
        bool operator==(const Range&) const = default;
    };

    struct Found {
        QList<Range> ranges; // ascending, not overlapping
        bool capped = false; // the search stopped at the limit
        bool operator==(const Found&) const = default;
    };

    class Failure : public Error {
    public:
        enum class Kind {
            badPattern, // the pattern does not compile
            tooComplex, // a match attempt needed more backtracking than allowed
        };
        explicit Failure(Kind kind);
        Kind kind;
        // The line the find bar shows.
        QString userText() const;
    };

    // The limit the preview passes to `matches`.
    static constexpr qsizetype matchLimit = 100'000;

    QString query;
    bool caseSensitive = false;
    bool wholeWord = false;
    bool regex = false;

    bool operator==(const TextSearch&) const = default;

    // Throws Failure(badPattern) when the pattern does not compile.
    BoundedRegex expression() const;

    // Keeps at most `limit` non-empty matches; `isCancelled` is asked every
    // 1,024 matches and ends the search with what was found. Throws Failure.
    Found matches(const QString& text, qsizetype limit, const std::function<bool()>& isCancelled) const;

    // The first range at or after `location`, wrapping to the first one.
    static std::optional<qsizetype> first(const QList<Range>& ranges, qsizetype location);

    // The range to select after `current`: forward passes over a selected
    // match, backward goes to the one before; both wrap around.
    static std::optional<qsizetype> step(const QList<Range>& ranges, Range current, bool forward);
};

} // namespace quon
