/*
 * Splits a pattern at its stars into literal pieces, then tests a name by fixing the first and
 * last piece at its ends and finding the others from left to right between them. Both steps may
 * answer nothing, so the caller needs another matcher to fall back on.
 */
#include "core/match/StarPattern.h"

#include <algorithm>

namespace quon {

namespace {

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

std::optional<StarPattern> StarPattern::of(QStringView pattern, bool caseSensitive)
{
    if (pattern.contains(u'?') || pattern.contains(u'[') || pattern.contains(u'\\'))
        return std::nullopt;
    if (!caseSensitive && !isAscii(pattern))
        return std::nullopt;
    StarPattern made;
    made.m_pieces = pattern.toString().split(u'*');
    made.m_case = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return made;
}

std::optional<bool> StarPattern::matches(QStringView name) const
{
    if (m_case == Qt::CaseInsensitive && !isAscii(name))
        return std::nullopt;
    const QString& first = m_pieces.first();
    if (m_pieces.size() == 1)
        return name.compare(first, m_case) == 0;
    const QString& last = m_pieces.last();
    // The size test keeps the two ends from sharing characters: "ab*ba" must not match "aba",
    // which has 3 units against 4.
    if (name.size() < first.size() + last.size() || !name.startsWith(first, m_case) || !name.endsWith(last, m_case))
        return false;
    // The pieces between the stars, each as early as it fits, in order.
    QStringView rest = name.sliced(first.size(), name.size() - first.size() - last.size());
    // Two stars in a row leave an empty piece, found at 0, so they act as one.
    for (qsizetype i = 1; i + 1 < m_pieces.size(); ++i) {
        const qsizetype at = rest.indexOf(m_pieces[i], 0, m_case);
        if (at < 0)
            return false;
        rest = rest.sliced(at + m_pieces[i].size());
    }
    return true;
}

} // namespace quon
