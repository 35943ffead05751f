/*
 * Feeds key presses straight into KeyboardEditing and checks what they do to the keymap and to the
 * notes under the commands. An edit starts with startRecording(), and pressed() then binds the
 * key, refuses it with a note, raises a conflict, or goes on waiting. A conflict stays open until
 * reassign() or dismissConflict() answers it. The tests read the same Keymap that the editing
 * writes to, so one step's outcome is the next step's starting point unless resetAll() comes
 * between.
 */
#include "model/settingswindow/KeyboardEditing.h"
#include "KeyboardFixture.h"
#include "model/keys/KeyCode.h"
#include "support/PrintQString.h"

#include <QSignalSpy>

namespace quon {
namespace {

using namespace Qt::StringLiterals;
using test::pressOf;

// pressOf reads a press as a files tab does, so Qt::ControlModifier arrives as this modifier and
// Qt::MetaModifier as the one written ⌃.
const KeyStroke::Modifiers command = KeyStroke::Modifier::command;
// A stroke made from a key code and not from a character, so its text is the number after a hash,
// “#111”.
const KeyStroke f12 = KeyStroke::code(111);

QStringList texts(const QList<KeyStroke>& strokes)
{
    QStringList out;
    for (const KeyStroke& stroke : strokes)
        out.append(stroke.text());
    return out;
}

class KeyboardEditingTest : public ::testing::Test {
protected:
    Keymap& keymap() { return file.keymap(); }

    // Records `press` for command `id`, adding a key or replacing `replacing`.
    void record(const QString& id, const KeyPress& press, std::optional<KeyStroke> replacing = std::nullopt)
    {
        // The press is handed over directly, without a KeyRecorder delivering it. A failed
        // ASSERT_TRUE returns from this helper alone: the press is then not delivered, but the
        // calling test goes on.
        editing.startRecording(id, replacing);
        ASSERT_TRUE(editing.isListening());
        editing.pressed(press);
    }

    // Has to stay above editing, which is built with this file's keymap: members are constructed
    // in the order of their declaration and destroyed in reverse.
    test::KeymapOnFile file;
    KeyboardEditing editing {file.keymap(), nullptr};
};

// Keys that may not be bound end the recording with the reason under the command
// and change nothing; keys that may be bound get past the refusals.
TEST_F(KeyboardEditingTest, RefusedKeysLeaveANoteAndChangeNothing)
{
    const QString cursor = Keymap::message(Keymap::Refusal::navigationKey);
    const QString desktop = Keymap::message(Keymap::Refusal::systemKey);
    const QString terminal = Keymap::message(Keymap::Refusal::terminalWithoutCommand);
    struct Case {
        const char* name;
        const char* id;
        KeyPress press;
        QString refusal; // empty: bound
    };
    // Shift does not make a navigation key bindable, but Alt or Ctrl does: Shift+End is refused,
    // while Alt+Up and Ctrl+Home are bound. The terminal refusal depends on the command as well as
    // the key: terminal.splitRight may not have a plain K but takes Ctrl+J, and
    // ABoundKeySaysWhereItWorks gives a plain J to tab.new. Plain Escape is not in the table
    // because it cancels without a note.
    const Case cases[] = {
        {"up", "tab.new", pressOf(Qt::Key_Up), cursor},
        {"shift page down", "tab.new", pressOf(Qt::Key_PageDown, Qt::ShiftModifier), cursor},
        {"shift end", "tab.new", pressOf(Qt::Key_End, Qt::ShiftModifier), cursor},
        {"escape with a modifier", "tab.new", pressOf(Qt::Key_Escape, Qt::ShiftModifier), cursor},
        {"ctrl shift tab", "tab.new", pressOf(Qt::Key_Tab, Qt::MetaModifier | Qt::ShiftModifier), cursor},
        {"quit", "tab.new", pressOf(Qt::Key_Q, Qt::ControlModifier), desktop},
        {"paste", "tab.new", pressOf(Qt::Key_V, Qt::ControlModifier), desktop},
        {"redo", "tab.new", pressOf(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), desktop},
        {"f5 for a terminal command", "terminal.splitRight", pressOf(Qt::Key_F5), terminal},
        {"a letter for a terminal command", "terminal.splitRight", pressOf(Qt::Key_K), terminal},
        {"alt up", "tab.new", pressOf(Qt::Key_Up, Qt::AltModifier), {}},
        {"ctrl home", "tab.new", pressOf(Qt::Key_Home, Qt::ControlModifier), {}},
        {"ctrl j for a terminal command", "terminal.splitRight", pressOf(Qt::Key_J, Qt::ControlModifier), {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const QString id = QString::fromLatin1(each.id);
        // Back to the defaults before each case, so that an empty changes() speaks for this press
        // alone and a bound key is counted on top of the default ones.
        keymap().resetAll();
        record(id, each.press);
        EXPECT_FALSE(editing.recording());
        EXPECT_FALSE(editing.isListening());
        EXPECT_FALSE(editing.conflict());
        if (each.refusal.isEmpty()) {
            // A bound key may leave a note of its own about where it works, so an empty note
            // cannot be demanded here, only that it is none of the three refusals.
            EXPECT_FALSE(QStringList({cursor, desktop, terminal}).contains(editing.note(id)));
            EXPECT_EQ(keymap().strokes(id).size(), KeyAction::named(id)->defaults.size() + 1);
        } else {
            EXPECT_EQ(editing.note(id), each.refusal);
            EXPECT_TRUE(keymap().changes().isEmpty());
        }
    }
}

// A press that is no key keeps the recording; plain Escape ends it untouched.
TEST_F(KeyboardEditingTest, OnlyAKeyOrEscapeEndsTheWait)
{
    editing.startRecording(u"tab.new"_s, std::nullopt);
    editing.pressed(KeyPress::fromEvent(KeyEvents::unknownKeyCode, {}, {}, {}));
    EXPECT_EQ(editing.recording(), KeyboardEditing::Recording({u"tab.new"_s, std::nullopt}));
    EXPECT_TRUE(editing.isListening());
    editing.pressed(pressOf(Qt::Key_Escape));
    EXPECT_FALSE(editing.recording());
    EXPECT_FALSE(editing.isListening());
    EXPECT_TRUE(keymap().changes().isEmpty());
    EXPECT_EQ(editing.note(u"tab.new"_s), QString());
}

TEST_F(KeyboardEditingTest, ABoundKeySaysWhereItWorks)
{
    // The same stroke as the default key of tab.new. Cases that list it under before and again as
    // replacing swap it out; those with an empty replacing add a key next to it.
    const KeyStroke menuKey = KeyStroke::character(u"t"_s, command);
    struct Case {
        const char* name;
        const char* id;
        QList<KeyStroke> before;
        KeyPress press;
        std::optional<KeyStroke> replacing;
        QStringList after;
        QString note;
    };
    // Whether there is a note depends on the keys the command ends up with, not just on the press.
    // Ctrl+J added after ⌘T is noted as working only while a list has the keys, but the same
    // Ctrl+J replacing ⌘T, or given to a command without keys, gets no note. In the last case F12
    // is already bound further on: ⌘T goes and F12 stays once, so the two strokes become one.
    const Case cases[] = {
        {"a plain letter", "tab.new", {menuKey}, pressOf(Qt::Key_J), {}, {u"⌘t"_s, u"j"_s},
            u"J no longer types in the lists' quick filter, and works while a list has the keys."_s},
        {"a plain letter for a list command", "list.rename", {}, pressOf(Qt::Key_J), {}, {u"j"_s},
            u"J no longer types in the lists' quick filter, and works while a list has the keys."_s},
        {"shift and equals is the plus sign", "list.markByMask", {}, pressOf(Qt::Key_Equal, Qt::ShiftModifier, u"+"_s),
            {}, {u"+"_s}, u"+ no longer types in the lists' quick filter, and works while a list has the keys."_s},
        {"shift and a letter stays shifted", "tab.new", {menuKey}, pressOf(Qt::Key_J, Qt::ShiftModifier), menuKey,
            {u"⇧j"_s}, u"Shift+J no longer types in the lists' quick filter, and works while a list has the keys."_s},
        {"a second command key", "tab.new", {menuKey}, pressOf(Qt::Key_J, Qt::ControlModifier), {}, {u"⌘t"_s, u"⌘j"_s},
            u"Ctrl+J works while a list has the keys."_s},
        {"the control key", "tab.new", {menuKey}, pressOf(Qt::Key_K, Qt::MetaModifier), {}, {u"⌘t"_s, u"⌃k"_s},
            u"Meta+K works while a list has the keys."_s},
        {"the menu key replaced", "tab.new", {menuKey}, pressOf(Qt::Key_J, Qt::ControlModifier), menuKey, {u"⌘j"_s},
            {}},
        {"the first command key", "tab.new", {}, pressOf(Qt::Key_J, Qt::ControlModifier), {}, {u"⌘j"_s}, {}},
        {"a command key of a list command", "list.rename", {}, pressOf(Qt::Key_J, Qt::ControlModifier), {}, {u"⌘j"_s},
            {}},
        {"a key it has already", "tab.new", {menuKey}, pressOf(Qt::Key_T, Qt::ControlModifier), {}, {u"⌘t"_s}, {}},
        {"a key it has further on", "tab.new", {menuKey, f12}, pressOf(Qt::Key_F12), menuKey, {u"#111"_s}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const QString id = QString::fromLatin1(each.id);
        keymap().resetAll();
        keymap().set(each.before, id);
        // Guards the table itself: if another command held the key in these modes, the press would
        // raise a conflict and the case would test something else. The id in the last argument
        // leaves the command itself out, which the ⌘T case needs, as tab.new owns that key
        // already.
        ASSERT_EQ(keymap().owner(each.press, KeyAction::named(id)->modes, id), nullptr);
        record(id, each.press, each.replacing);
        EXPECT_FALSE(editing.conflict());
        EXPECT_EQ(texts(keymap().strokes(id)), each.after);
        EXPECT_EQ(editing.note(id), each.note);
    }
}

// ⌘R is both the files tab's and the SQL tab's: reassigning it to a command of
// every tab takes it from both, and nothing moves before the answer.
TEST_F(KeyboardEditingTest, AnotherCommandsKeyIsTakenOnlyAfterTheQuestion)
{
    // Counts the questions over the whole test: one for each of the two attempts to give ⌘R to
    // tab.new, and none for the last recording.
    QSignalSpy questions(&editing, &KeyboardEditing::conflictRaised);
    const KeyPress press = pressOf(Qt::Key_R, Qt::ControlModifier);
    record(u"tab.new"_s, press, KeyStroke::character(u"t"_s, command));
    ASSERT_EQ(questions.count(), 1);
    ASSERT_TRUE(editing.conflict());
    EXPECT_FALSE(editing.recording());
    // The title names a single command, although reassign() below takes the key from two.
    EXPECT_EQ(editing.conflict()->title(), u"Ctrl+R is the key of “Reread directory”."_s);
    EXPECT_EQ(editing.conflict()->message(), u"Give it to “New tab” instead?"_s);
    EXPECT_TRUE(keymap().changes().isEmpty());

    editing.dismissConflict();
    EXPECT_FALSE(editing.conflict());
    EXPECT_TRUE(keymap().changes().isEmpty());

    // Dismissing forgets the press, so the key has to be recorded again before reassign() has
    // anything to answer.
    record(u"tab.new"_s, press, KeyStroke::character(u"t"_s, command));
    editing.reassign();
    EXPECT_FALSE(editing.conflict());
    // The recording was replacing ⌘T, and that survives the question: the new key takes its place
    // and is not added after it.
    EXPECT_EQ(texts(keymap().strokes(u"tab.new"_s)), QStringList({u"⌘r"_s}));
    EXPECT_EQ(keymap().strokes(u"ui.reread"_s), QList<KeyStroke>());
    EXPECT_EQ(keymap().strokes(u"sql.reload"_s), QList<KeyStroke>());
    EXPECT_EQ(editing.note(u"ui.reread"_s), QString());

    // Commands of no common tab never meet: ⌘] is a terminal command's.
    record(u"ui.shortSizes"_s, pressOf(Qt::Key_BracketRight, Qt::ControlModifier));
    // Still two: this key was bound without asking, and both commands now hold it.
    EXPECT_EQ(questions.count(), 2);
    EXPECT_EQ(texts(keymap().strokes(u"ui.shortSizes"_s)), QStringList({u"⌘b"_s, u"⌘]"_s}));
    EXPECT_EQ(texts(keymap().strokes(u"terminal.otherPane"_s)), QStringList({u"⌘]"_s}));
}

TEST_F(KeyboardEditingTest, RemovingRestoringAndRestoringAll)
{
    record(u"tab.new"_s, pressOf(Qt::Key_Up)); // a note to clear
    editing.startRecording(u"tab.close"_s, std::nullopt);
    // The recording under way is for tab.close, yet removing a key of tab.new ends it, and the
    // refusal note under tab.new goes as well.
    editing.removeKey(KeyStroke::character(u"t"_s, command), u"tab.new"_s);
    EXPECT_FALSE(editing.recording());
    EXPECT_FALSE(editing.isListening());
    EXPECT_EQ(editing.note(u"tab.new"_s), QString());
    // The last key gone, the command has none, which is a change of its own.
    ASSERT_TRUE(keymap().changes().contains(u"tab.new"_s));
    // value() gives an empty list for an absent id too, so it takes the contains() check above to
    // tell a command stripped of its keys from an untouched one.
    EXPECT_EQ(keymap().changes().value(u"tab.new"_s), QList<KeyStroke>());
    editing.reset(u"tab.new"_s);
    EXPECT_TRUE(keymap().changes().isEmpty());
    EXPECT_EQ(texts(keymap().strokes(u"tab.new"_s)), QStringList({u"⌘t"_s}));

    // Leaves something of each kind for restoreDefaults() to clear: a changed key, a refusal note
    // under another command, and a recording of a third.
    record(u"tab.new"_s, pressOf(Qt::Key_J, Qt::ControlModifier));
    record(u"tab.close"_s, pressOf(Qt::Key_Up));
    editing.startRecording(u"ui.quit"_s, std::nullopt);
    editing.restoreDefaults();
    EXPECT_FALSE(editing.recording());
    EXPECT_TRUE(keymap().changes().isEmpty());
    EXPECT_EQ(editing.note(u"tab.new"_s), QString());
    EXPECT_EQ(editing.note(u"tab.close"_s), QString());
    // Restoring removes the whole entry from the settings, and does not leave an empty one behind.
    EXPECT_FALSE(file.defaults().object(u"keymap"_s).isValid());
}

// A stored change for a command this program no longer has is dropped on
// reading, and a recording for such a command ends without a trace.
TEST(KeyboardEditing, ACommandThatIsGoneIsNeverEdited)
{
    test::KeymapOnFile file(R"({"keymap": {"files.gone": ["⌘k"], "tab.new": ["#101"]}})");
    KeyboardEditing editing(file.keymap(), nullptr);
    EXPECT_EQ(file.keymap().changes().keys(), QStringList({u"tab.new"_s}));
    // Called directly and not through record(), which belongs to the fixture and insists that the
    // editing is listening.
    editing.startRecording(u"files.gone"_s, std::nullopt);
    editing.pressed(pressOf(Qt::Key_K, Qt::ControlModifier));
    EXPECT_FALSE(editing.recording());
    EXPECT_FALSE(editing.conflict());
    EXPECT_EQ(editing.note(u"files.gone"_s), QString());
    EXPECT_EQ(file.keymap().changes().keys(), QStringList({u"tab.new"_s}));
    editing.restoreDefaults();
    EXPECT_FALSE(file.defaults().object(u"keymap"_s).isValid());
}

} // namespace
} // namespace quon
