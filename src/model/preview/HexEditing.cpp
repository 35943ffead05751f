/*
 * Turns typed text, pointer hits and clipboard text into byte replacements on a PreviewEditor,
 * keeping a caret, a selection and an undo stack. Typing, pasting and deleting first advance
 * m_step, then change bytes only through replace, which pushes a command whose redo calls apply;
 * undo runs through apply too. Commands of one step number merge, so a call that replaces several
 * times is undone at once. Since apply drops the anchor and the half-byte flag, the selection has
 * to be read before a replacement and the flag set after it. Caret positions run from 0 to
 * count(), the place after the last byte.
 */
#include "model/preview/HexEditing.h"

#include "model/preview/PreviewEditor.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QUndoCommand>
#include <algorithm>
#include <vector>

namespace quon {

namespace {

// The value of a hexadecimal digit, the full-width forms included; -1 for anything else.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    for (const char16_t zero : {u'0', u'\xff10'})
        if (u >= zero && u <= zero + 9)
            return u - zero;
    // Letters count on from 10: 'c' lies 2 past 'a' and gives 12. Both cases are tried, so typed
    // digits need no folding.
    for (const char16_t a : {u'a', u'A', u'\xff41', u'\xff21'})
        if (u >= a && u <= a + 5)
            return u - a + 10;
    return -1;
}

} // namespace

// One undo step: the replacements made while one call was handled, undone in reverse.
class HexEditing::Replacement final : public QUndoCommand {
public:
    // `from` is an offset in the bytes as the preceding change left them, so the order of the
    // changes matters. `before` and `after` may differ in length, and either may be empty.
    struct Change {
        qsizetype from;
        QByteArray before;
        QByteArray after;
        qsizetype cursorBefore;
        qsizetype cursorAfter;
    };

    Replacement(HexEditing& editing, quint64 step, Change change) : m_editing(editing), m_step(step)
    {
        //: Undo action name: bytes typed in the hex editor
        setText(QCoreApplication::translate("HexEditing", "Typing"));
        m_changes.push_back(std::move(change));
    }

    void redo() override
    {
        for (const Change& change : m_changes)
            m_editing.apply(change.from, change.before.size(), change.after, change.cursorAfter);
    }

    void undo() override
    {
        // Typing a digit over a selection first removes the range, then may insert a byte at its
        // start. That byte has to go before the range is put back, or the later offsets would
        // point at the wrong bytes.
        for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
            m_editing.apply(change->from, change->after.size(), change->before, change->cursorBefore);
    }

    // QUndoStack offers a new command to the one before it only when both give the same id other
    // than -1. This id also makes the cast in mergeWith valid.
    int id() const override { return 1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const Replacement*>(other);
        // Separate calls have separate step numbers, so two digits typed in two calls are undone
        // one at a time.
        if (next->m_step != m_step)
            return false;
        m_changes.insert(m_changes.end(), next->m_changes.begin(), next->m_changes.end());
        return true;
    }

private:
    HexEditing& m_editing;
    const quint64 m_step;
    std::vector<Change> m_changes;
};

HexEditing::HexEditing(QObject* parent) : QObject(parent) { }

HexEditing::~HexEditing()
{
    // The commands change the editing they point to: they go before it.
    m_undo.clear();
}

void HexEditing::show(PreviewEditor* editor)
{
    // The same editor at the same generation keeps its undo steps, caret and selection. Anything
    // else drops the steps, whose offsets and saved bytes belong to the earlier content.
    if (editor == m_editor && (!editor || editor->generation() == m_generation)) {
        emit changed();
        return;
    }
    m_undo.clear();
    // Without this, showing an editor again after a reload would connect its signals a second
    // time.
    if (m_editor)
        m_editor->disconnect(this);
    m_editor = editor;
    if (editor) {
        connect(editor, &PreviewEditor::changed, this, &HexEditing::changed);
        connect(editor, &PreviewEditor::reloaded, this, [this] { show(m_editor); });
    }
    m_generation = editor ? editor->generation() : -1;
    // The caret keeps its offset across editors where it can. count() already reads the new editor
    // here, so m_editor must be set first.
    m_cursor = std::min(m_cursor, count());
    m_anchor.reset();
    m_lowNibble = false;
    emit changed();
}

qsizetype HexEditing::count() const
{
    return m_editor ? m_editor->bytes().size() : 0;
}

std::optional<std::pair<qsizetype, qsizetype>> HexEditing::selection() const
{
    if (!m_anchor || *m_anchor == m_cursor)
        return std::nullopt;
    // The range is half open and in ascending order, whichever way the selection was made.
    return std::pair {std::min(*m_anchor, m_cursor), std::max(*m_anchor, m_cursor)};
}

void HexEditing::move(qsizetype to, bool extending)
{
    // The first extending move fixes the anchor at the old caret, so this has to come before the
    // caret changes.
    if (!extending)
        m_anchor.reset();
    else if (!m_anchor)
        m_anchor = m_cursor;
    m_cursor = std::clamp<qsizetype>(to, 0, count());
    m_lowNibble = false;
    caretChanged();
}

void HexEditing::press(const Position& hit, bool extending)
{
    // A plain press leaves anchor and caret together, which counts as no selection but gives a
    // following drag its starting point.
    if (!extending)
        m_anchor = hit.index;
    else if (!m_anchor)
        m_anchor = m_cursor;
    m_cursor = hit.index;
    m_column = hit.column;
    m_lowNibble = !extending && hit.lowNibble;
    emit changed();
}

void HexEditing::drag(const Position& hit)
{
    if (!m_anchor)
        m_anchor = m_cursor;
    // Dragging forward takes in the byte under the pointer: from 5 to 7 the caret goes to 8 and
    // [5, 8) is selected. Dragging back to 3 puts the caret at 3 and selects [3, 5).
    m_cursor = hit.index >= *m_anchor ? std::min(hit.index + 1, count()) : hit.index;
    m_lowNibble = false;
    emit changed();
}

void HexEditing::switchColumn()
{
    m_column = m_column == Column::hex ? Column::characters : Column::hex;
    m_lowNibble = false;
    emit changed();
}

void HexEditing::leaveLowNibble()
{
    m_lowNibble = false;
    emit changed();
}

void HexEditing::selectAll()
{
    m_anchor = 0;
    m_cursor = count();
    m_lowNibble = false;
    emit changed();
}

void HexEditing::type(const QString& text)
{
    if (!m_editor)
        return;
    ++m_step;
    if (m_column == Column::characters) {
        // A single control character refuses the whole text before any byte is written.
        const bool control
            = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
        if (text.isEmpty() || control) {
            emit refused();
            return;
        }
        write(text.toUtf8());
        return;
    }
    // Digits are written one by one, so those ahead of a refused character stay: "4g" applies the
    // 4 and then refuses.
    for (const QChar c : text) {
        const int value = digitValue(c);
        if (value < 0) {
            emit refused();
            return;
        }
        digit(value);
    }
}

// Two digits make a byte: the first sets its high half (a new byte ending in 0 when
// inserting), the second its low half, after which the caret is on the next byte.
void HexEditing::digit(int value)
{
    // This may shorten the bytes and move the caret, so both are read afterwards.
    removeSelection();
    const QByteArray& bytes = m_editor->bytes();
    const qsizetype at = m_cursor;
    if (m_lowNibble && at < bytes.size()) {
        // Typing 4 then 1 as a new byte gives 0x40, then (0x40 & 0xf0) | 1 = 0x41.
        const char byte = char((bytes.at(at) & 0xf0) | value);
        replace(at, at + 1, QByteArray(1, byte), at + 1);
        m_lowNibble = false;
    } else if (at < bytes.size() && !m_editor->inserts()) {
        const char byte = char((value << 4) | (bytes.at(at) & 0x0f));
        replace(at, at + 1, QByteArray(1, byte), at);
        // Set after replace, because apply has just cleared it; set earlier, the second digit
        // would start a byte instead of finishing this one.
        m_lowNibble = true;
    } else {
        replace(at, at, QByteArray(1, char(value << 4)), at);
        m_lowNibble = true;
    }
    caretChanged();
}

// Needs an editor, which the callers check. A selection gives way to the bytes whatever their
// number, in either mode.
void HexEditing::write(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    if (const auto range = selection())
        replace(range->first, range->second, bytes, range->first + n);
    else if (m_editor->inserts())
        replace(m_cursor, m_cursor, bytes, m_cursor + n);
    else // what reaches past the end is appended
        replace(m_cursor, std::min(m_cursor + n, count()), bytes, m_cursor + n);
    m_lowNibble = false;
    caretChanged();
}

void HexEditing::removeSelection()
{
    if (const auto range = selection())
        replace(range->first, range->second, {}, range->first);
}

void HexEditing::deleteBackward()
{
    if (!m_editor)
        return;
    ++m_step;
    if (selection()) {
        removeSelection();
    } else if (m_lowNibble) {
        // Only the caret steps back to the high half; the digit already typed stays and no undo
        // step is made.
        leaveLowNibble();
        return;
    } else if (m_cursor == 0) {
        emit refused();
    } else {
        replace(m_cursor - 1, m_cursor, {}, m_cursor - 1);
    }
    m_lowNibble = false;
    caretChanged();
}

void HexEditing::deleteForward()
{
    if (!m_editor)
        return;
    ++m_step;
    if (selection())
        removeSelection();
    else if (m_cursor >= count())
        emit refused();
    else
        replace(m_cursor, m_cursor + 1, {}, m_cursor);
    m_lowNibble = false;
    caretChanged();
}

void HexEditing::copy() const
{
    if (!m_editor)
        return;
    QByteArray bytes;
    if (const auto range = selection())
        bytes = m_editor->bytes().sliced(range->first, range->second - range->first);
    else if (m_cursor < count())
        bytes = m_editor->bytes().sliced(m_cursor, 1);
    else
        return; // after the last byte there is nothing to copy, and the clipboard stays as it was
    QGuiApplication::clipboard()->setText(clipboardText(bytes, m_column));
}

void HexEditing::cut()
{
    if (!selection())
        return;
    // Copying comes first, since the deletion drops the selection it reads.
    copy();
    deleteForward();
}

void HexEditing::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!m_editor || !data || !data->hasText())
        return;
    ++m_step;
    const QString text = data->text();
    if (m_column == Column::characters) {
        if (!text.isEmpty())
            write(text.toUtf8());
        return;
    }
    // Text that is not whole hex bytes is refused and changes nothing, while text with no digits
    // at all is passed over silently.
    const std::optional<QByteArray> bytes = parseHex(text);
    if (!bytes)
        emit refused();
    else if (!bytes->isEmpty())
        write(*bytes);
}

bool HexEditing::canPaste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// The removed bytes and the present caret are saved before the push, as pushing runs redo at once.
// `from` and `to` must lie within the bytes, in that order.
void HexEditing::replace(qsizetype from, qsizetype to, const QByteArray& with, qsizetype cursorAfter)
{
    if (!m_editor)
        return;
    // Pushing does the change; a later change of the same call joins this step.
    m_undo.push(
        new Replacement(*this, m_step, {from, m_editor->bytes().sliced(from, to - from), with, m_cursor, cursorAfter}));
}

void HexEditing::apply(qsizetype from, qsizetype removed, const QByteArray& with, qsizetype cursorAfter)
{
    if (!m_editor)
        return;
    m_editor->replaceBytes(from, from + removed, with);
    m_anchor.reset();
    m_lowNibble = false;
    // Clamped against the new length, so it follows replaceBytes. Overwriting with 4 bytes at 8 of
    // 10 replaces two and appends two, and the caret may then stand at 12.
    m_cursor = std::clamp<qsizetype>(cursorAfter, 0, count());
    emit changed();
}

// Keyboard moves and edits end here; presses, drags and selecting all emit only `changed`.
void HexEditing::caretChanged()
{
    emit changed();
    emit caretMoved();
}

QString HexEditing::clipboardText(const QByteArray& bytes, Column column)
{
    if (column == Column::hex)
        return QString::fromLatin1(bytes.toHex(' '));
    return QString::fromLatin1(bytes);
}

std::optional<QByteArray> HexEditing::parseHex(const QString& text)
{
    // Lowering the case first lets "0X" match too. "0x41, 0x42" comes down to "4142" and gives two
    // bytes; separators do not bound bytes, so "4 1" is the one byte 0x41.
    QString digits = text.toLower().replace(u"0x"_qs, u" "_qs);
    digits.removeIf([](QChar c) { return QStringView(u" \t\r\n:,-").contains(c); });
    if (digits.size() % 2 != 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(digits.size() / 2);
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        // Full-width digits, which typing accepts, are turned down here.
        const auto ascii = [](QChar c) { return c.unicode() < 128 ? digitValue(c) : -1; };
        const int high = ascii(digits.at(i));
        const int low = ascii(digits.at(i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high << 4 | low));
    }
    return bytes;
}

} // namespace quon
