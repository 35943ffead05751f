#include "model/preview/PositionMap.h"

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

void PositionMap::replace(qsizetype from, qsizetype removed, qsizetype inserted, const TextStretch& around)
{
    // Pairs whose LF lies in the changed stretch, or right after it with its CR inside, are gone; later
    // ones move; pairs in the new stretch and at its two edges are found again.
    QList<qsizetype> found;
    const QString& units = around.units;
    for (qsizetype i = 1; i < units.size(); ++i)
        if (units[i] == u'\n' && units[i - 1] == u'\r')
            found.append(around.start + i);
    splice(m_pairEnds, from, from + removed, found, inserted - removed);
}

void PositionMap::splice(
    QList<qsizetype>& offsets, qsizetype from, qsizetype to, const QList<qsizetype>& found, qsizetype shift)
{
    const auto first = std::lower_bound(offsets.begin(), offsets.end(), from);
    const auto last = std::upper_bound(first, offsets.end(), to);
    const qsizetype at = first - offsets.begin();
    for (auto later = last; later != offsets.end(); ++later)
        *later += shift;
    offsets.erase(first, last);
    offsets.insert(at, found.size(), 0);
    std::copy(found.begin(), found.end(), offsets.begin() + at);
}

} // namespace quon
