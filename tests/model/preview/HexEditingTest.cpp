// The hex editor's edits on a real file: typing into both columns, inserting and
// overwriting, deleting, undo, the clipboard, and the bytes a save writes.
#include "model/preview/HexEditing.h"
#include "model/preview/PreviewEditor.h"
#include "support/FileContents.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace quon;
using namespace Qt::StringLiterals;
using quon::test::TempDir;
using Column = HexEditing::Column;

namespace {

// A file opened in hex mode and the editing over it, as the hex view pairs them.
struct HexEdited {
    // The member order matters: path is written through dir, editing works on the editor it was
    // handed as a raw pointer, and beeps listens to editing. Destruction runs the other way, so
    // the spy and the editing are gone before the editor, and the folder goes last. Moving a
    // member up or down can leave one of them using something not yet built or already destroyed.
    TempDir dir;
    QString path;
    std::unique_ptr<PreviewEditor> editor;
    HexEditing editing;
    // Counts the refusals. It starts listening before the constructor body runs, so a refusal
    // while the editor is being shown would count too.
    QSignalSpy beeps {&editing, &HexEditing::refused};

    explicit HexEdited(const QByteArray& bytes, bool inserts = false)
        : path(dir.write(u"data.bin"_s, bytes)),
          editor(std::make_unique<PreviewEditor>(path, path, PreviewEditor::read(path, true)))
    {
        editor->setInserts(inserts);
        editing.show(editor.get());
    }

    // Waits until the save coroutine is done, so the file can be read right after. The ASSERT
    // macros need a function that returns void, and they leave just this function: after a failure
    // here the calling test is marked failed but runs on.
    void save()
    {
        const Outcome<PreviewEditor::SaveResult> saved = QCoro::waitFor(editor->save(false));
        ASSERT_TRUE(saved.succeeded());
        ASSERT_EQ(saved.value, PreviewEditor::SaveResult::saved);
    }
};

struct EditCase {
    const char* name;
    QByteArray bytes;
    bool inserts;
    // Byte offset, column, and whether the caret stands on the low digit of the byte.
    HexEditing::Position caret; // where the mouse puts it
    // The end is exclusive: from caret 1 to 4, bytes 1, 2 and 3 are selected. Without a value
    // there is no selection.
    std::optional<qsizetype> selectTo; // then extended here
    std::function<void(HexEditing&)> act;
    QByteArray expected;
    // The caret's byte offset after the act; it may equal the size, which is the place after the
    // last byte.
    qsizetype cursor;
    bool lowNibble;
    // How many times the edit was refused.
    int beeps;
};

// The text is captured by value, because the function runs long after this call and its argument
// are gone.
std::function<void(HexEditing&)> typing(const QString& text)
{
    return [text](HexEditing& editing) { editing.type(text); };
}

const auto backward = [](HexEditing& editing) { editing.deleteBackward(); };
const auto forward = [](HexEditing& editing) { editing.deleteForward(); };

// Each edit changes the buffer as typed, and the save writes exactly those bytes.
class HexEdit : public testing::TestWithParam<EditCase> { };

// The caret is pressed first and the selection extended from it, so the order of these steps is
// that of a user with a mouse. Bytes are compared as hex text, which keeps zero and control bytes
// readable in a failure. Dirty is expected from the contents rather than from the fact of an edit:
// typing 12 over the byte 12 leaves the editor clean.
TEST_P(HexEdit, ChangesTheBytesAndTheSaveWritesThem)
{
    const EditCase& c = GetParam();
    HexEdited edited(c.bytes, c.inserts);
    edited.editing.press(c.caret, false);
    if (c.selectTo)
        edited.editing.move(*c.selectTo, true);
    c.act(edited.editing);
    EXPECT_EQ(edited.editor->bytes().toHex(' '), c.expected.toHex(' '));
    EXPECT_EQ(edited.editing.cursor(), c.cursor);
    EXPECT_EQ(edited.editing.lowNibble(), c.lowNibble);
    EXPECT_EQ(edited.beeps.count(), c.beeps);
    EXPECT_EQ(edited.editor->isDirty(), c.expected != c.bytes);
    edited.save();
    EXPECT_EQ(test::fileContents(edited.path).toHex(' '), c.expected.toHex(' '));
    EXPECT_FALSE(edited.editor->isDirty());
}

constexpr bool inserting = true;
constexpr bool overwriting = false;
constexpr HexEditing::Position at0 {0, Column::hex, false};

// Arrays holding a zero byte are given their length, as a plain literal would end at the zero. The
// literal before "abc" is split because the hex escape would otherwise swallow those letters. One
// digit writes half a byte: inserting 4 gives 40 with the caret on its low digit, and a following
// 1 completes 41 and moves on. With 01 02 03 04 05 and bytes 1 to 3 selected, typing f removes
// them first; inserting then gives 01 f0 05, while overwriting changes the high digit of the 05
// that moved up, giving 01 f5.
INSTANTIATE_TEST_SUITE_P(Cases, HexEdit,
    testing::Values(EditCase {"insertAtEndHighDigit", "", inserting, at0, {}, typing(u"4"_s), "\x40", 0, true, 0},
        EditCase {"insertAtEndWholeByte", "", inserting, at0, {}, typing(u"41"_s), "A", 1, false, 0},
        EditCase {"overwriteHighDigit", "\x12\x34", overwriting, at0, {}, typing(u"a"_s), "\xa2\x34", 0, true, 0},
        EditCase {"overwriteWholeByte", "\x12\x34", overwriting, at0, {}, typing(u"ab"_s), "\xab\x34", 1, false, 0},
        EditCase {"theOldValueTypedBackIsClean", "\x12", overwriting, at0, {}, typing(u"12"_s), "\x12", 1, false, 0},
        EditCase {"overwriteLowDigitFirst", "\x12\x34", overwriting, {1, Column::hex, true}, {}, typing(u"f"_s),
            "\x12\x3f", 2, false, 0},
        EditCase {"overwriteLastByte", QByteArray("ab\0c", 4), overwriting, {3, Column::hex, false}, {},
            typing(u"7A"_s), QByteArray("ab\0z", 4), 4, false, 0},
        EditCase {"digitAfterLastByteAppends", "\x01", overwriting, {1, Column::hex, false}, {}, typing(u"2"_s),
            "\x01\x20", 1, true, 0},
        EditCase {"stopsAtANonDigit", "", inserting, at0, {}, typing(u"4g5"_s), "\x40", 0, true, 1},
        EditCase {"fullWidthDigits", "", inserting, at0, {}, typing(u"\uff14\uff46"_s), "\x4f", 1, false, 0},
        EditCase {"insertInTheMiddle", QByteArray("\0\0\0\0", 4), inserting, {2, Column::hex, false}, {},
            typing(u"ff"_s), QByteArray("\0\0\xff\0\0", 5), 3, false, 0},
        EditCase {"insertOverASelection", "\x01\x02\x03\x04\x05", inserting, {1, Column::hex, false}, 4, typing(u"f"_s),
            "\x01\xf0\x05", 1, true, 0},
        EditCase {"overwriteOverASelection", "\x01\x02\x03\x04\x05", overwriting, {1, Column::hex, false}, 4,
            typing(u"f"_s), "\x01\xf5", 1, true, 0},
        EditCase {
            "backspaceOnALowDigit", "\x12", overwriting, {0, Column::hex, true}, {}, backward, "\x12", 0, false, 0},
        EditCase {"backspaceAtTheStart", "\x12", overwriting, at0, {}, backward, "\x12", 0, false, 1},
        EditCase {"backspaceRemovesTheByteBefore", QByteArray("\x01\0\x03", 3), overwriting, {2, Column::hex, false},
            {}, backward, "\x01\x03", 1, false, 0},
        EditCase {"deleteAtTheEnd", "\x01", overwriting, {1, Column::hex, false}, {}, forward, "\x01", 1, false, 1},
        EditCase {"deleteASelection", "\x01\x02\x03\x04", overwriting, {1, Column::hex, false}, 3, forward, "\x01\x04",
            1, false, 0},
        EditCase {"deleteEverything", QByteArray("\0\0", 2), overwriting, at0, 2, backward, "", 0, false, 0},
        EditCase {"charactersAsUTF8", "", inserting, {0, Column::characters, false}, {}, typing(u"\u00e9"_s),
            "\xc3\xa9", 2, false, 0},
        EditCase {"controlCharacterRefused", "x", inserting, {0, Column::characters, false}, {}, typing(u"\t"_s), "x",
            0, false, 1},
        EditCase {"deleteCharacterRefused", "x", inserting, {0, Column::characters, false}, {}, typing(u"\x7f"_s), "x",
            0, false, 1},
        EditCase {"overwriteReachesPastTheEnd", "\x01\x02\x03", overwriting, {2, Column::characters, false}, {},
            typing(u"abc"_s),
            "\x01\x02"
            "abc",
            5, false, 0},
        EditCase {"emptyFileSavedAsIs", "", overwriting, at0, {}, typing(u""_s), "", 0, false, 0}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Typing over a selection both removes and inserts bytes, yet has to come back with a single undo.
// Clean and dirty are checked along the way, since undoing back to the saved bytes must make the
// editor clean again.
TEST(HexEditing, OneCallIsOneUndoStepNamedTypingAndUndoingAllIsClean)
{
    HexEdited edited("\x01\x02\x03\x04\x05", inserting);
    QUndoStack& undo = edited.editing.undoStack();
    edited.editing.press({1, Column::hex, false}, false);
    edited.editing.move(4, true);
    edited.editing.type(u"f"_s);
    ASSERT_EQ(edited.editor->bytes(), "\x01\xf0\x05");
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), u"Typing"_s);
    undo.undo();
    EXPECT_EQ(edited.editor->bytes(), "\x01\x02\x03\x04\x05");
    // Undo also puts the caret back where it was before the typing, at the end of the selection.
    EXPECT_EQ(edited.editing.cursor(), 4);
    EXPECT_FALSE(edited.editor->isDirty());
    undo.redo();
    EXPECT_EQ(edited.editor->bytes(), "\x01\xf0\x05");
    EXPECT_EQ(edited.editing.cursor(), 1);

    // Separate calls are separate steps; deletions and pastes are "Typing" too.
    edited.editing.type(u"e"_s);
    // Traced from 01 f0 05 with the caret at 1: after the redo it stands on a high digit, so e
    // inserts a new byte, 01 e0 f0 05. The caret stays on that byte, the deletion takes it away
    // again, and the paste puts 99 in its place.
    edited.editing.deleteForward();
    EXPECT_EQ(undo.undoText(), u"Typing"_s);
    QGuiApplication::clipboard()->setText(u"0x99"_s);
    edited.editing.paste();
    EXPECT_EQ(undo.undoText(), u"Typing"_s);
    // The first typing, the e, the deletion and the paste.
    EXPECT_EQ(undo.count(), 4);
    ASSERT_EQ(edited.editor->bytes(), "\x01\x99\xf0\x05");
    while (undo.canUndo())
        undo.undo();
    EXPECT_EQ(edited.editor->bytes(), "\x01\x02\x03\x04\x05");
    EXPECT_FALSE(edited.editor->isDirty());
    edited.save();
    EXPECT_EQ(test::fileContents(edited.path), "\x01\x02\x03\x04\x05");

    // A reload leaves no step behind that would refer to bytes that are gone.
    edited.editing.type(u"1"_s);
    // The reload drops the unsaved byte and reads the file again, so undo steps with offsets into
    // the old buffer must go as well.
    ASSERT_TRUE(QCoro::waitFor(edited.editor->reload()).succeeded());
    EXPECT_EQ(undo.count(), 0);
    EXPECT_EQ(edited.editor->bytes(), "\x01\x02\x03\x04\x05");
}

// The column the caret is in decides the format. The zero byte in the middle shows that character
// copies do not end there, and e9 that a byte becomes one Latin-1 character instead of being
// decoded as UTF-8.
TEST(HexEditing, CopyGivesHexOrLatin1CharactersAndCutRemovesTheSelection)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    HexEdited edited(QByteArray("A\0\xe9", 3));
    edited.editing.selectAll();
    edited.editing.copy();
    EXPECT_EQ(clipboard.text(), u"41 00 e9"_s);
    edited.editing.switchColumn();
    edited.editing.selectAll();
    edited.editing.copy();
    EXPECT_EQ(clipboard.text(), QString::fromLatin1("A\0\xe9", 3));

    // Without a selection the byte at the caret; after the last byte nothing, and the clipboard stays.
    edited.editing.switchColumn();
    // Moving without extending drops the selection made by selectAll.
    edited.editing.move(2, false);
    edited.editing.copy();
    EXPECT_EQ(clipboard.text(), u"e9"_s);
    edited.editing.move(3, false);
    // A known text, so that a copy that wrongly wrote an empty string would show.
    clipboard.setText(u"kept"_s);
    edited.editing.copy();
    EXPECT_EQ(clipboard.text(), u"kept"_s);

    edited.editing.cut(); // nothing selected: nothing cut
    EXPECT_EQ(edited.editor->bytes().size(), 3);
    EXPECT_FALSE(edited.editing.canCut());
    edited.editing.move(0, false);
    // Selects bytes 0 and 1; the byte at the end position, e9, is left out and survives the cut.
    edited.editing.move(2, true);
    ASSERT_TRUE(edited.editing.canCut());
    edited.editing.cut();
    EXPECT_EQ(clipboard.text(), u"41 00"_s);
    EXPECT_EQ(edited.editor->bytes(), "\xe9");
    edited.save();
    EXPECT_EQ(test::fileContents(edited.path), "\xe9");
}

// An empty text parses to no bytes, which differs from nullopt, the answer for text that is not
// hex. An odd number of digits is refused as a whole, and so are full-width digits, although
// typing accepts those.
TEST(HexEditing, PasteParsesHexTextOrWritesTheCharactersAsUTF8)
{
    struct Case {
        QString text;
        std::optional<QByteArray> bytes;
    };
    for (const Case& c : {Case {u"0x41, 0x42"_s, "AB"}, Case {u"41:42"_s, "AB"}, Case {u"41-42"_s, "AB"},
             Case {u"41\n42"_s, "AB"}, Case {u"41\r\n42"_s, "AB"}, Case {u"0X41\t42"_s, "AB"}, Case {u""_s, ""},
             Case {u"414"_s, std::nullopt}, Case {u"zz"_s, std::nullopt}, Case {u"\uff14\uff11"_s, std::nullopt}})
        EXPECT_EQ(HexEditing::parseHex(c.text), c.bytes) << c.text.toStdString();

    QClipboard& clipboard = *QGuiApplication::clipboard();
    HexEdited edited("", inserting);
    clipboard.setText(u"41 42"_s);
    edited.editing.paste();
    // In the hex column this text cannot be parsed: the paste beeps once and leaves AB and the
    // caret as they were, so the next paste appends.
    clipboard.setText(u"zz"_s);
    edited.editing.paste();
    EXPECT_EQ(edited.beeps.count(), 1);
    edited.editing.switchColumn();
    clipboard.setText(u"\u00e9\t"_s); // control characters are pasted as they are
    edited.editing.paste();
    EXPECT_EQ(edited.editor->bytes(), "AB\xc3\xa9\t");
    // Two bytes from the hex paste, two for the accented letter in UTF-8 and one for the tab.
    EXPECT_EQ(edited.editing.cursor(), 5);
    edited.save();
    EXPECT_EQ(test::fileContents(edited.path), "AB\xc3\xa9\t");
}

} // namespace
