#include "model/preview/EditedSpans.h"

#include <algorithm>

namespace quon {

namespace {

// The first span that ends after `position`.
QList<Span>::const_iterator firstEndingAfter(const QList<Span>& spans, qsizetype position)
{
    return std::lower_bound(spans.cbegin(), spans.cend(), position,
        [](const Span& s, qsizetype at) { return s.location + s.length <= at; });
}

// Whether a span goes on across `position`.
bool crossed(const QList<Span>& spans, qsizetype position)
{
    const auto span = firstEndingAfter(spans, position);
    return span != spans.cend() && span->location < position;
}

} // namespace

void EditedSpans::edited(const EditedText::Change& change)
{
    const qsizetype growth = change.inserted - change.removed;
    const qsizetype end = change.from + change.inserted;
    // The colours of the edits stay where this change leaves them as they were.
    QList<Span> kept;
    for (const Span& span : std::as_const(m_editColours)) {
        if (span.location + span.length <= change.from)
            kept.append(span);
        else if (span.location >= change.from + change.removed)
            kept.append({span.location + growth, span.length, span.style});
    }
    m_editColours = std::move(kept);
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

std::optional<std::pair<qsizetype, qsizetype>> EditedSpans::lines(
    const QList<Span>& spans, const EditedText& text, qsizetype reach) const
{
    if (!m_edited)
        return std::nullopt;
    const auto isBreak = [&text](qsizetype at) { return text.at(at) == u'\n' || text.at(at) == u'\r'; };
    // Back to a line start that no span crosses; before the edits the text is as it was coloured.
    qsizetype start = m_from;
    while (start > 0 && (!isBreak(start - 1) || crossed(spans, start))) {
        if (m_from - start >= reach)
            return std::nullopt;
        --start;
    }
    // On to a line end; after the edits a unit lies `m_growth` further than it was coloured.
    qsizetype end = m_to;
    while (end < text.size() && (!isBreak(end) || crossed(spans, end - m_growth))) {
        if (end - m_to >= reach)
            return std::nullopt;
        ++end;
    }
    return std::pair {start, end};
}

void EditedSpans::colourEdits(const QList<Span>& spans, qsizetype start)
{
    m_editColours.clear();
    for (auto span = firstEndingAfter(spans, m_from - start); span != spans.cend(); ++span) {
        const qsizetype first = std::max(span->location + start, m_from);
        const qsizetype last = std::min(span->location + span->length + start, m_to);
        if (first >= last)
            break;
        m_editColours.append({first, last - first, span->style});
    }
}

QList<Span> EditedSpans::within(const QList<Span>& spans, qsizetype from, qsizetype to) const
{
    QList<Span> found;
    // The spans over [start, end) of `list`, moved by `shift`.
    const auto takeOf = [&](const QList<Span>& list, qsizetype start, qsizetype end, qsizetype shift) {
        if (start >= end)
            return;
        for (auto span = firstEndingAfter(list, start); span != list.cend() && span->location < end; ++span) {
            const qsizetype first = std::max(span->location, start);
            const qsizetype last = std::min(span->location + span->length, end);
            if (first < last)
                found.append({first + shift, last - first, span->style});
        }
    };
    const auto take = [&](qsizetype start, qsizetype end, qsizetype shift) { takeOf(spans, start, end, shift); };
    if (!m_edited) {
        take(from, to, 0);
        return found;
    }
    take(from, std::min(to, m_from), 0);
    takeOf(m_editColours, std::max(from, m_from), std::min(to, m_to), 0);
    take(std::max(from, m_to) - m_growth, to - m_growth, m_growth);
    return found;
}

} // namespace quon
