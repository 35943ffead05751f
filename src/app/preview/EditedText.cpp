#include "app/preview/EditedText.h"

#include <QList>
#include <algorithm>
#include <cstring>

namespace quon {

namespace {

constexpr char16_t paragraph = u'\u2029';
// A gap that fills up grows by this much beyond the units that filled it, and by
// a share of the text: typing on in one place then moves nothing for a long while.
constexpr qsizetype smallestGrowth = 4096;
constexpr qsizetype growthShare = 64;

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == paragraph;
}

} // namespace

EditedText::EditedText(QString text, bool crlf)
    : m_buffer(std::move(text)), m_gapStart(m_buffer.size()), m_positions(m_buffer), m_crlf(crlf)
{
}

EditedText::EditedText(QString text, PositionMap positions, bool crlf)
    : m_buffer(std::move(text)), m_gapStart(m_buffer.size()), m_positions(std::move(positions)), m_crlf(crlf)
{
}

EditedText::Units EditedText::Units::of(QString text)
{
    const qsizetype size = text.size();
    return {std::move(text), size, 0};
}

const QString& EditedText::text() const
{
    if (m_gap > 0) {
        moveGap(size());
        // Shrinking keeps the allocation: the next edit opens its gap in place.
        m_buffer.resize(size());
        m_gap = 0;
    }
    return m_buffer;
}

QStringView EditedText::after() const
{
    const qsizetype end = m_gapStart + m_gap;
    return QStringView(m_buffer.constData() + end, m_buffer.size() - end);
}

QChar EditedText::at(qsizetype position) const
{
    return m_buffer.constData()[position < m_gapStart ? position : position + m_gap];
}

QString EditedText::mid(qsizetype from, qsizetype length) const
{
    QString units;
    units.reserve(length);
    appendMid(units, from, length);
    return units;
}

void EditedText::appendMid(QString& units, qsizetype from, qsizetype length) const
{
    const qsizetype to = from + length;
    if (from < m_gapStart)
        units.append(before().sliced(from, std::min(to, m_gapStart) - from));
    if (to > m_gapStart) {
        const qsizetype start = std::max(from, m_gapStart);
        units.append(after().sliced(start - m_gapStart, to - start));
    }
}

bool EditedText::equals(QStringView other) const
{
    // Unequal lengths answer at once: a keystroke in a long text compares nothing more.
    return other.size() == size() && other.first(m_gapStart) == before() && other.sliced(m_gapStart) == after();
}

void EditedText::moveGap(qsizetype to) const
{
    if (to == m_gapStart)
        return;
    if (m_gap > 0) {
        QChar* units = m_buffer.data();
        if (to < m_gapStart)
            std::memmove(units + to + m_gap, units + to, (m_gapStart - to) * sizeof(QChar));
        else
            std::memmove(units + m_gapStart, units + m_gapStart + m_gap, (to - m_gapStart) * sizeof(QChar));
    }
    m_gapStart = to;
}

void EditedText::makeRoom()
{
    if (m_gap > 0)
        return;
    moveGap(size());
    const qsizetype growth = std::max(smallestGrowth, size() / growthShare);
    m_buffer.resize(m_buffer.size() + growth);
    m_gap = growth;
}

void EditedText::replace(qsizetype from, qsizetype removed, QStringView inserted)
{
    moveGap(from);
    m_gap += removed; // the removed units now lie at the gap's start
    if (inserted.size() > m_gap) {
        const qsizetype growth = inserted.size() - m_gap + std::max(smallestGrowth, size() / growthShare);
        const qsizetype tail = m_buffer.size() - m_gapStart - m_gap;
        m_buffer.resize(m_buffer.size() + growth);
        QChar* units = m_buffer.data();
        const qsizetype tailStart = m_buffer.size() - tail;
        std::memmove(units + tailStart, units + tailStart - growth, tail * sizeof(QChar));
        m_gap += growth;
    }
    if (!inserted.isEmpty())
        std::memcpy(m_buffer.data() + m_gapStart, inserted.data(), inserted.size() * sizeof(QChar));
    m_gapStart += inserted.size();
    m_gap -= inserted.size();
}

TextStretch EditedText::around(const Change& change) const
{
    const qsizetype start = std::max<qsizetype>(change.from - 1, 0);
    const qsizetype end = std::min(change.from + change.inserted + 1, size());
    return {start, mid(start, std::max<qsizetype>(end - start, 0))};
}

std::optional<EditedText::Change> EditedText::apply(qsizetype position, qsizetype removed, QStringView added)
{
    const qsizetype from = m_positions.toText(position);
    const qsizetype to = m_positions.toText(position + removed);
    // The replaced stretch as the document shows it, each shown character with the text offset it starts at.
    QString shown;
    QList<qsizetype> starts;
    for (qsizetype i = from; i < to; ++i) {
        starts.append(i);
        const QChar c = at(i);
        if (c == u'\r' && i + 1 < to && at(i + 1) == u'\n')
            ++i;
        shown.append(isBreak(c) ? QChar(paragraph) : c);
    }
    starts.append(to);
    // Only what really differs is replaced: a change the document reports over a wider
    // stretch keeps the breaks around the edit as they were.
    qsizetype head = 0;
    while (head < shown.size() && head < added.size() && shown.at(head) == added.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shown.size() - head && tail < added.size() - head
        && shown.at(shown.size() - 1 - tail) == added.at(added.size() - 1 - tail))
        ++tail;
    const qsizetype start = starts.at(head);
    const qsizetype end = starts.at(shown.size() - tail);
    if (start == end && head + tail == added.size())
        return std::nullopt;
    QString inserted;
    inserted.reserve(added.size() - head - tail);
    for (const QChar c : added.sliced(head, added.size() - head - tail)) {
        if (c == paragraph || c == u'\n')
            inserted.append(m_crlf ? u"\r\n" : u"\n");
        else
            inserted.append(c);
    }
    replace(start, end - start, inserted);
    const Change change {start, end - start, inserted.size()};
    m_positions.replace(start, end - start, inserted.size(), around(change));
    return change;
}

} // namespace quon
