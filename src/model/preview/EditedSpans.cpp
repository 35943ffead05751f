#include "model/preview/EditedSpans.h"

#include <algorithm>

namespace quon {

void EditedSpans::edited(const EditedText::Change& change)
{
    const qsizetype growth = change.inserted - change.removed;
    const qsizetype end = change.from + change.inserted;
    if (!m_edited) {
        m_edited = true;
        m_from = change.from;
        m_to = end;
        m_growth = growth;
        return;
    }
    // Where the end of the stretch edited before lies after this change.
    qsizetype to = m_to;
    if (to >= change.from + change.removed)
        to += growth;
    else if (to > change.from)
        to = end;
    m_from = std::min(m_from, change.from);
    m_to = std::max(to, end);
    m_growth += growth;
}

QList<Span> EditedSpans::within(const QList<Span>& spans, qsizetype from, qsizetype to) const
{
    QList<Span> found;
    // The spans over [start, end) of the coloured text, moved by `shift`.
    const auto take = [&](qsizetype start, qsizetype end, qsizetype shift) {
        if (start >= end)
            return;
        auto span = std::lower_bound(spans.cbegin(), spans.cend(), start,
            [](const Span& s, qsizetype at) { return s.location + s.length <= at; });
        for (; span != spans.cend() && span->location < end; ++span) {
            const qsizetype first = std::max(span->location, start);
            const qsizetype last = std::min(span->location + span->length, end);
            if (first < last)
                found.append({first + shift, last - first, span->style});
        }
    };
    if (!m_edited) {
        take(from, to, 0);
        return found;
    }
    take(from, std::min(to, m_from), 0);
    take(std::max(from, m_to) - m_growth, to - m_growth, m_growth);
    return found;
}

} // namespace quon
