/*
 * Compiles the query into one bounded expression, plain text included, and gathers its matches
 * into an ascending list. The moves between matches work on that list alone, by binary search on
 * the start of each range. They therefore rely on its order and need neither the text nor the
 * expression again.
 */
#include "core/match/TextSearch.h"

#include "core/match/BoundedRegex.h"

#include <QCoreApplication>
#include <algorithm>

namespace quon {

namespace {

// Index of the first range whose location is at or after `location`.
qsizetype lowerBound(const QList<TextSearch::Range>& ranges, qsizetype location)
{
    const auto it = std::lower_bound(ranges.begin(), ranges.end(), location,
        [](const TextSearch::Range& r, qsizetype at) { return r.location < at; });
    return it - ranges.begin();
}

} // namespace

TextSearch::Failure::Failure(Kind kind)
    : Error(kind == Kind::badPattern ? QStringLiteral("invalid regular expression")
                                     : QStringLiteral("regular expression exceeded its match limit")),
      kind(kind)
{
}

QString TextSearch::Failure::userText() const
{
    switch (kind) {
    case Kind::badPattern:
        //: Shown in the preview's find bar when the typed regular expression does not compile.
        return QCoreApplication::translate("TextSearch", "Invalid regular expression");
    case Kind::tooComplex:
        //: Shown in the preview's find bar when the regular expression backtracks too much on this text.
        return QCoreApplication::translate("TextSearch", "Regular expression too complex for this text");
    }
    return {};
}

BoundedRegex TextSearch::expression() const
{
    // Escaping plain text lets it take the same path as a typed expression, so case and whole-word
    // handling is the same for both.
    const QString pattern = regex ? query : BoundedRegex::escaped(query);
    auto compiled = BoundedRegex::compile(pattern, caseSensitive, wholeWord);
    if (!compiled)
        throw Failure(Failure::Kind::badPattern);
    return std::move(*compiled);
}

TextSearch::Found TextSearch::matches(
    const QString& text, qsizetype limit, const std::function<bool()>& isCancelled) const
{
    Found found;
    if (query.isEmpty())
        return found;
    const BoundedRegex compiled = expression();
    qsizetype count = 0;
    try {
        compiled.forEachMatch(text, [&](qsizetype location, qsizetype length) {
            ++count;
            // Empty matches are counted too, so a pattern such as "x*", which can match emptily at
            // many places, still gets to ask. A cancelled search returns its ranges with `capped`
            // left false.
            if (count % 1024 == 0 && isCancelled())
                return false;
            if (length == 0)
                return true;
            // Tested only when a further non-empty match turns up: with a limit of 2, two matches
            // leave `capped` false and the third sets it.
            if (found.ranges.size() >= limit) {
                found.capped = true;
                return false;
            }
            found.ranges.append({location, length});
            return true;
        });
    } catch (const BoundedRegex::LimitExceeded&) {
        // The ranges gathered so far are lost with the throw.
        throw Failure(Failure::Kind::tooComplex);
    }
    return found;
}

std::optional<qsizetype> TextSearch::first(const QList<Range>& ranges, qsizetype location)
{
    if (ranges.isEmpty())
        return std::nullopt;
    const qsizetype index = lowerBound(ranges, location);
    return index < ranges.size() ? index : 0;
}

std::optional<qsizetype> TextSearch::step(const QList<Range>& ranges, Range current, bool forward)
{
    if (ranges.isEmpty())
        return std::nullopt;
    // With ranges at 3 and 8 and the first selected, the search starts from 4 and gives 8. An
    // empty `current` at 3 gives the range at 3 itself.
    if (forward)
        return first(ranges, current.location + (current.length > 0 ? 1 : 0));
    const qsizetype index = lowerBound(ranges, current.location);
    return index == 0 ? ranges.size() - 1 : index - 1;
}

} // namespace quon
