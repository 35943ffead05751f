#include "app/preview/EditedText.h"

#include <QList>

namespace quon {

namespace {

constexpr char16_t paragraph = u'\u2029';

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == paragraph;
}

} // namespace

EditedText::EditedText(QString text, bool crlf) : m_text(std::move(text)), m_positions(m_text), m_crlf(crlf) { }

EditedText::EditedText(QString text, PositionMap positions, bool crlf)
    : m_text(std::move(text))
    , m_positions(std::move(positions))
    , m_crlf(crlf)
{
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
        const QChar c = m_text.at(i);
        if (c == u'\r' && i + 1 < to && m_text.at(i + 1) == u'\n')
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
    m_text.replace(start, end - start, inserted);
    m_positions.replace(start, end - start, inserted.size(), m_text);
    return Change {start, end - start, inserted.size()};
}

} // namespace quon
