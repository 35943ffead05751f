#include "app/preview/PositionMap.h"

#include <algorithm>

namespace quon {

PositionMap::PositionMap(const QString& text)
{
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i] == u'\n' && text[i - 1] == u'\r')
            m_pairEnds.append(i);
}

qsizetype PositionMap::toDocument(qsizetype textPosition) const
{
    const auto pairsBefore = std::lower_bound(m_pairEnds.begin(), m_pairEnds.end(), textPosition) - m_pairEnds.begin();
    return textPosition - pairsBefore;
}

qsizetype PositionMap::toText(qsizetype documentPosition) const
{
    // Pair k ends at document position m_pairEnds[k] - k: a search by halving over that rising list.
    qsizetype low = 0;
    qsizetype high = m_pairEnds.size();
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (m_pairEnds[middle] - middle <= documentPosition)
            low = middle + 1;
        else
            high = middle;
    }
    return documentPosition + low;
}

void PositionMap::replace(qsizetype from, qsizetype removed, qsizetype inserted, const QString& text)
{
    // Pairs whose LF lies in the changed stretch, or right after it with its CR inside, are gone; later
    // ones move; pairs in the new stretch and at its two edges are found again.
    const auto first = std::lower_bound(m_pairEnds.begin(), m_pairEnds.end(), from);
    const auto last = std::upper_bound(first, m_pairEnds.end(), from + removed);
    const qsizetype shift = inserted - removed;
    QList<qsizetype> found;
    for (qsizetype i = std::max<qsizetype>(from, 1); i <= std::min(from + inserted, text.size() - 1); ++i)
        if (text[i] == u'\n' && text[i - 1] == u'\r')
            found.append(i);
    const qsizetype at = first - m_pairEnds.begin();
    for (auto later = last; later != m_pairEnds.end(); ++later)
        *later += shift;
    m_pairEnds.erase(first, last);
    m_pairEnds.insert(at, found.size(), 0);
    std::copy(found.begin(), found.end(), m_pairEnds.begin() + at);
}

} // namespace quon
