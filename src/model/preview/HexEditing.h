#pragma once

#include "model/preview/PreviewEditor.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUndoStack>
#include <optional>
#include <utility>

namespace quon {

// The caret, the selection and the edits of the hex editor over a
// PreviewEditor's bytes: hexadecimal digits and characters typed, inserted or
// overwritten, deletions, the clipboard in both columns, and undo. Every change
// of the bytes goes through one replacement that records its inverse; the
// changes of one call (one key press, one menu command) are one undo step.
class HexEditing final : public QObject {
    Q_OBJECT

public:
    enum class Column { hex, characters };

    // A place the caret can take: a byte index 0...count, the column and, in the
    // hexadecimal column, whether it stands on the byte's second digit.
    struct Position {
        qsizetype index = 0;
        Column column = Column::hex;
        bool lowNibble = false;
        bool operator==(const Position&) const = default;
    };

    explicit HexEditing(QObject* parent = nullptr);
    ~HexEditing() override;

    // Attaches an editor, or none. Another editor, or the same one after a reload,
    // drops the undo history and the selection; the caret stays as far as the bytes allow.
    void show(PreviewEditor* editor);
    PreviewEditor* editor() const { return m_editor; }
    qsizetype count() const;

    qsizetype cursor() const { return m_cursor; }
    bool lowNibble() const { return m_lowNibble; }
    Column column() const { return m_column; }
    // The selected bytes as a half-open range; none when nothing is selected.
    std::optional<std::pair<qsizetype, qsizetype>> selection() const;

    // The caret moves to `to` (clamped); with `extending` the selection grows from where it was.
    void move(qsizetype to, bool extending);
    // A mouse press on `hit`; with `extending` (Shift) the selection grows to it.
    void press(const Position& hit, bool extending);
    // The mouse dragged to `hit`: the selection reaches over the byte under it.
    void drag(const Position& hit);
    void switchColumn();
    // Back from the second digit of the caret's byte to its first.
    void leaveLowNibble();
    void selectAll();

    // The text of a key press, typed into the caret's column.
    void type(const QString& text);
    void deleteBackward();
    void deleteForward();
    void copy() const;
    void cut();
    void paste();
    bool canCut() const { return selection().has_value(); }
    bool canCopy() const { return count() > 0; }
    static bool canPaste();

    QUndoStack& undoStack() { return m_undo; }

    // Bytes as the clipboard takes them from `column`: "41 00 e9", or one character per byte.
    static QString clipboardText(const QByteArray& bytes, Column column);
    // Hexadecimal text as bytes: "0x" prefixes, blanks, line breaks, colons, commas and
    // hyphens are ignored; none when a digit is missing or something else is there.
    static std::optional<QByteArray> parseHex(const QString& text);

signals:
    // The bytes, the caret or the selection changed: the view draws again.
    void changed();
    // The caret should be in view.
    void caretMoved();
    // The input was refused and nothing changed: the view beeps.
    void refused();

private:
    class Replacement;

    void digit(int value);
    void write(const QByteArray& bytes);
    void removeSelection();
    // Replaces the bytes in [from, to) with `with` and puts the caret at `cursorAfter`, undoably.
    void replace(qsizetype from, qsizetype to, const QByteArray& with, qsizetype cursorAfter);
    // The change itself, for a replacement done, undone or redone.
    void apply(qsizetype from, qsizetype removed, const QByteArray& with, qsizetype cursorAfter);
    void caretChanged();

    QPointer<PreviewEditor> m_editor;
    qint64 m_generation = -1;
    qsizetype m_cursor = 0;
    std::optional<qsizetype> m_anchor;
    bool m_lowNibble = false;
    Column m_column = Column::hex;
    QUndoStack m_undo;
    quint64 m_step = 0; // counts the calls that may edit: one undo step each
};

} // namespace quon
