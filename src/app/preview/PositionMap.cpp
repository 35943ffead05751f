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

} // namespace quon
