#pragma once

#include "core/base/Error.h"

#include <QRegularExpression>
#include <QString>
#include <functional>
#include <optional>

namespace quon {

// A regular expression whose every match attempt gives up after a bounded
// amount of backtracking, so a runaway pattern such as "(a+)+$" ends with
// `LimitExceeded` instead of hanging. "^" and "$" match at every line break
// (\n, \r, \r\n and the Unicode ones), \w, \d and \b are Unicode-aware.
class BoundedRegex {
public:
    class LimitExceeded : public Error {
    public:
        LimitExceeded() : Error(QStringLiteral("regular expression exceeded its match limit")) { }
    };

    // Backtracking steps allowed per starting position of a match attempt.
    static constexpr int defaultStepLimit = 10'000'000;

    // Compiles `pattern`; with `wholeWord` a match may be neither preceded nor
    // followed by a Unicode letter, a Unicode number or "_". Nothing when the
    // pattern does not compile.
    static std::optional<BoundedRegex> compile(
        const QString& pattern, bool caseSensitive, bool wholeWord, int stepLimit = defaultStepLimit);

    // The engine's own description of what is wrong with `pattern`; empty when it compiles.
    static QString problem(const QString& pattern);

    // `text` with every character that means something in a pattern escaped.
    static QString escaped(const QString& text) { return QRegularExpression::escape(text); }

    // Whether a match starts anywhere in `subject`.
    bool matchesAnywhere(QStringView subject) const;

    // Calls `found(location, length)`, in UTF-16 units of `subject`, for each
    // match from left to right until it answers false. After an empty match
    // the next one is not empty at the same place. Throws LimitExceeded.
    void forEachMatch(const QString& subject, const std::function<bool(qsizetype, qsizetype)>& found) const;

private:
    explicit BoundedRegex(QRegularExpression expression) : m_expression(std::move(expression)) { }

    QRegularExpression m_expression;
};

} // namespace quon
