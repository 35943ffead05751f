#include "model/preview/EditedText.h"

#include <algorithm>

namespace quon {

namespace {

constexpr char16_t paragraph = u'\u2029';
// Typed units go on at the end of the string of the units typed just before, up to
// this many: typing in one place adds no piece per key.
constexpr qsizetype typedStringLength = 4096;
// Edits in this many places make the text one piece again: a look-up far from the
// last one walks the pieces between.
constexpr qsizetype mostPieces = 16'384;

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == paragraph;
}

QList<EditedText::Piece> whole(QString text)
{
    if (text.isEmpty())
        return {};
    const qsizetype size = text.size();
    return {{std::move(text), 0, size}};
}

} // namespace

EditedText::Units EditedText::Units::of(QString text)
{
    const qsizetype size = text.size();
    return {whole(std::move(text)), size};
}

QString EditedText::Units::joined() const
{
    if (pieces.size() == 1 && pieces.front().length == pieces.front().owner.size())
        return pieces.front().owner;
    QString text;
    text.reserve(length);
    for (const Piece& piece : pieces)
        text.append(piece.view());
    return text;
}

EditedText::EditedText(QString text, bool crlf) : m_size(text.size()), m_positions(text), m_crlf(crlf)
{
    m_pieces = whole(std::move(text));
}

EditedText::EditedText(QString text, PositionMap positions, bool crlf)
    : m_pieces(whole(text)), m_size(text.size()), m_positions(std::move(positions)), m_crlf(crlf)
{
}

const QString& EditedText::text() const
{
    static const QString empty;
    if (m_pieces.isEmpty())
        return empty;
    if (m_pieces.size() > 1 || m_pieces.front().length != m_pieces.front().owner.size()) {
        m_pieces = whole(units().joined());
        m_last = {};
    }
    return m_pieces.front().owner;
}

EditedText::Place EditedText::place(qsizetype position) const
{
    Place at = std::min(
        m_last, Place {m_pieces.size(), m_size}, [](const Place& a, const Place& b) { return a.index < b.index; });
    while (at.index > 0 && position < at.start) {
        --at.index;
        at.start -= m_pieces.at(at.index).length;
    }
    while (at.index < m_pieces.size() && position >= at.start + m_pieces.at(at.index).length) {
        at.start += m_pieces.at(at.index).length;
        ++at.index;
    }
    m_last = at;
    return at;
}

QChar EditedText::at(qsizetype position) const
{
    const Place at = place(position);
    const Piece& piece = m_pieces.at(at.index);
    return piece.owner.at(piece.from + position - at.start);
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
    if (length <= 0)
        return;
    Place at = place(from);
    for (qsizetype offset = from - at.start; length > 0; offset = 0) {
        const QStringView piece = m_pieces.at(at.index++).view().sliced(offset);
        const qsizetype taken = std::min(length, piece.size());
        units.append(piece.first(taken));
        length -= taken;
    }
}

bool EditedText::equals(QStringView other) const
{
    // Unequal lengths answer at once: a keystroke in a long text compares nothing more.
    if (other.size() != m_size)
        return false;
    qsizetype offset = 0;
    for (const Piece& piece : std::as_const(m_pieces)) {
        if (other.sliced(offset, piece.length) != piece.view())
            return false;
        offset += piece.length;
    }
    return true;
}

void EditedText::replace(qsizetype from, qsizetype removed, QStringView inserted)
{
    if (removed > 0)
        remove(place(from), from, removed);
    if (!inserted.isEmpty())
        insert(place(from), from, inserted);
    if (m_pieces.size() > mostPieces)
        text();
}

void EditedText::remove(Place at, qsizetype from, qsizetype removed)
{
    qsizetype index = at.index;
    qsizetype left = removed;
    const qsizetype offset = from - at.start;
    if (offset > 0) {
        // The piece keeps its head; a tail past what is removed becomes a piece of its own.
        const Piece piece = m_pieces.at(index);
        const qsizetype taken = std::min(left, piece.length - offset);
        if (offset + taken < piece.length)
            m_pieces.insert(index + 1, {piece.owner, piece.from + offset + taken, piece.length - offset - taken});
        m_pieces[index].length = offset;
        left -= taken;
        ++index;
    }
    qsizetype end = index;
    while (left > 0 && left >= m_pieces.at(end).length)
        left -= m_pieces.at(end++).length;
    m_pieces.remove(index, end - index);
    if (left > 0) {
        m_pieces[index].from += left;
        m_pieces[index].length -= left;
    }
    m_size -= removed;
    m_last = {index, from};
}

void EditedText::insert(Place at, qsizetype position, QStringView inserted)
{
    const qsizetype offset = position - at.start;
    if (offset == 0 && at.index > 0) {
        // Typing on: the units go on at the end of the string the last ones went to. Its
        // units stay as they were for whoever shares it: the string is then copied first.
        // A string no other piece nor share holds drops the units taken from its end, so
        // a key typed after a key taken back adds no piece.
        const Piece& before = m_pieces.at(at.index - 1);
        const qsizetype end = before.from + before.length;
        if ((end == before.owner.size() || before.owner.isDetached()) && end + inserted.size() <= typedStringLength) {
            Piece& grown = m_pieces[at.index - 1];
            grown.owner.truncate(end);
            grown.owner.append(inserted);
            grown.length += inserted.size();
            m_size += inserted.size();
            m_last = {at.index - 1, at.start - grown.length + inserted.size()};
            return;
        }
    }
    QString owner;
    owner.reserve(std::max<qsizetype>(inserted.size(), 64));
    owner.append(inserted);
    qsizetype index = at.index;
    if (offset > 0) {
        const Piece piece = m_pieces.at(index);
        m_pieces[index].length = offset;
        m_pieces.insert(index + 1, {piece.owner, piece.from + offset, piece.length - offset});
        ++index;
    }
    m_pieces.insert(index, {std::move(owner), 0, inserted.size()});
    m_size += inserted.size();
    m_last = {index, position};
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
