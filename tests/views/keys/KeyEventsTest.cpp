/*
 * Sends Qt key events through KeyEvents to the keymap and turns keymap strokes back into Qt key
 * sequences through KeySequences, checking both directions in the modes of the program. Events
 * come from QTest clicks on a KeyTarget, which records presses and actions, or are built by hand
 * where a scan code or text matters. One test joins the directions by turning each default stroke
 * into a sequence and reading that back as an event. The last one rebinds a key, restarts the
 * keymap and looks at the menu again. The keymap comes from the fixture, and restart() stands
 * between what was assigned and what was stored.
 */
#include "model/keys/KeyEvents.h"
#include "model/keys/KeySequences.h"
#include "model/keys/KeymapFixture.h"
#include "support/GuiApplication.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>

using quon::AppMode;
using quon::KeyAction;
using quon::Keymap;
using quon::KeyPress;
using quon::KeyStroke;
using Modifier = KeyStroke::Modifier;
namespace KeyEvents = quon::KeyEvents;
namespace KeySequences = quon::KeySequences;

using quon::test::q;
using quon::test::stroke;

namespace {

// A widget that asks the keymap about every key it gets, as a file list does.
class KeyTarget : public QWidget {
public:
    // The keymap is held by reference and must outlive the widget.
    KeyTarget(const Keymap& keymap, AppMode mode) : m_keymap(keymap), m_mode(mode) { }
    QStringList actions; // "-" for none
    // One entry for each key event that gave a press, in step with actions. An entry holds several
    // presses when the same keys can be read in more than one way.
    QList<QList<KeyPress>> presses;

protected:
    // QTest also presses the modifier keys on their own; those give no press.
    void keyPressEvent(QKeyEvent* event) override
    {
        const QList<KeyPress> made = KeyEvents::presses(*event, m_mode);
        // Returning before both appends keeps the two lists at equal length, so an index means the
        // same event in each.
        if (made.isEmpty())
            return;
        presses.append(made);
        actions.append(KeyEvents::action(*event, m_mode, m_keymap).value_or(QStringLiteral("-")));
    }

private:
    const Keymap& m_keymap;
    AppMode m_mode;
};

class KeyEventsTest : public quon::test::KeymapFixture {
protected:
    // Widgets can only be made once the application object exists.
    KeyEventsTest() { quon::test::guiApplication(); }

    // The action a real event with these parts means.
    std::optional<QString> actionOf(
        AppMode mode, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}, quint32 scanCode = 0)
    {
        // The two zeros are the native key and native modifiers. A scan code of 0 leaves the Qt
        // key to decide.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
        return KeyEvents::action(event, mode, *keymap);
    }
};

// Writes each press as its stroke, the character of the key and the character with shift, joined
// by " | ". A key without characters, such as F5, gives "#96" and two blanks, since both fields
// are empty.
std::string show(const QList<KeyPress>& presses)
{
    std::string out;
    for (const KeyPress& press : presses)
        out += (out.empty() ? "" : " | ") + KeyStroke::code(press.keyCode, press.modifiers).text().toStdString() + " "
            + press.base.toStdString() + " " + press.shifted.toStdString();
    return out;
}

} // namespace

TEST_F(KeyEventsTest, OffscreenKeyClicksReachTheirCommands)
{
    KeyTarget files(*keymap, AppMode::files);
    files.show();
    QTest::keyClick(&files, Qt::Key_F5);
    // This click and the two after it are three ways to type a plus, and all of them must reach
    // the same command.
    QTest::keyClick(&files, '=', Qt::ShiftModifier);
    QTest::keyClick(&files, Qt::Key_Plus, Qt::ShiftModifier); // as X11 reports shift+=
    QTest::keyClick(&files, Qt::Key_Plus, Qt::KeypadModifier);
    // Outside the terminal, Meta stands for ⌃ and Ctrl for ⌘, so the same letter marks an item
    // here and opens a tab on the next line.
    QTest::keyClick(&files, 't', Qt::MetaModifier);
    QTest::keyClick(&files, 't', Qt::ControlModifier);
    QTest::keyClick(&files, Qt::Key_Backtab, Qt::ShiftModifier);
    // Shift alone gives no press, so these eight clicks leave seven actions.
    QTest::keyClick(&files, Qt::Key_Shift);
    EXPECT_EQ(files.actions.join(u' '),
        q("ui.copy list.markByMask list.markByMask list.markByMask list.mark "
          "tab.new list.otherPanel"));
    EXPECT_EQ(show(files.presses[0]), "#96  ");
    EXPECT_EQ(show(files.presses[1]), "⇧#24 = +");

    KeyTarget terminal(*keymap, AppMode::terminal);
    terminal.show();
    // The terminal needs F5 and plain Ctrl keys for its own programs, so this click and the next
    // find no command. ⌘ is typed as Ctrl+Shift there.
    QTest::keyClick(&terminal, Qt::Key_F5);
    QTest::keyClick(&terminal, 't', Qt::ControlModifier);
    QTest::keyClick(&terminal, 't', Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&terminal, 'd', Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&terminal, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&terminal, '[', Qt::ControlModifier | Qt::ShiftModifier);
    // With Ctrl+Shift already used up for ⌘, these three keys stand for both ⇧⌘ and ⌥⌘, and the
    // binding decides which is meant: D finds the split downwards, W closes the pane.
    const auto chord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    QTest::keyClick(&terminal, 'd', chord);
    QTest::keyClick(&terminal, 'w', Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&terminal, 'w', chord);
    QTest::keyClick(&terminal, ']', Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&terminal, ']', chord);
    EXPECT_EQ(terminal.actions.join(u' '),
        q("- - tab.new terminal.splitRight ui.zoomIn tab.previous terminal.splitDown tab.close terminal.closePane "
          "terminal.otherPane tab.next"));
    // Ctrl+Shift+T may mean ⌘T or ⇧⌘T, so both are offered, in this order.
    EXPECT_EQ(show(terminal.presses[2]), "⌘#17 t T | ⇧⌘#17 t T");
    EXPECT_EQ(show(terminal.presses[6]), "⇧⌘#2 d D | ⌥⌘#2 d D");
}

TEST_F(KeyEventsTest, ReadsKeysByScanCodeThenByQtKey)
{
    // A scan code, where there is one, names the place of the key, while the characters follow the
    // layout. The German Z has code 21 + 8 = 29, the place of the US Y, so it gives #16 with the
    // characters z and Z. With code 0 the Qt key is looked up, and shifted signs lead back to
    // their key: % gives #23 with 5 as its base. A key found neither way gets #65535.
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        quint32 scanCode;
        const char* press;
    };
    // X11 and Wayland scan codes are evdev codes plus 8.
    const Case cases[] = {
        {"shift+= by scan code", Qt::Key_Plus, Qt::ShiftModifier, "+", 13 + 8, "⇧#24 = +"},
        {"a German Z on the US Y key", Qt::Key_Z, Qt::NoModifier, "z", 21 + 8, "#16 z Z"},
        {"a Russian letter on the A key", 0x0424, Qt::NoModifier, "ф", 30 + 8, "#0 ф Ф"},
        {"ctrl+d types a control code", Qt::Key_D, Qt::ControlModifier, "\x04", 32 + 8, "⌘#2 d D"},
        {"keypad 5 by scan code", Qt::Key_5, Qt::KeypadModifier, "5", 76 + 8, "#87 5 "},
        {"keypad 5 by Qt key", Qt::Key_5, Qt::KeypadModifier, "5", 0, "#87 5 "},
        {"digit 5 by Qt key", Qt::Key_5, Qt::NoModifier, "5", 0, "#23 5 %"},
        {"shift+5 by Qt key", Qt::Key_Percent, Qt::ShiftModifier, "%", 0, "⇧#23 5 %"},
        {"alt+F4", Qt::Key_F4, Qt::AltModifier, "", 0, "⌥#118  "},
        {"meta+alt+return", Qt::Key_Return, Qt::MetaModifier | Qt::AltModifier, "\r", 0, "⌃⌥#36  "},
        {"forward delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", 0, "#117  "},
        {"a key the table lacks", Qt::Key_LaunchMail, Qt::NoModifier, "", 0, "#65535  "},
        {"a letter the table lacks", Qt::Key_Odiaeresis, Qt::ShiftModifier, "Ö", 0, "⇧#65535 ö Ö"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0, q(c.text));
        // In this mode each of the cases has a single reading, so no expected value contains a " |
        // ".
        EXPECT_EQ(show(KeyEvents::presses(event, AppMode::files)), c.press);
    }
}

TEST_F(KeyEventsTest, StrokesBecomeKeySequencesPerMode)
{
    // The sequence for a menu is either the same as the plain one or empty, where the menu is to
    // show no key.
    struct Case {
        const char* stroke;
        AppMode mode;
        const char* keys;
        const char* menuKeys;
    };
    // ⌘T is Ctrl+T in the files and Ctrl+Shift+T in the terminal, where Ctrl+T is what ⌃T becomes.
    // There ⇧⌘D and ⌥⌘D fall together on one sequence, so going back from it is ambiguous. The
    // last stroke has no Qt key, and both results are empty.
    const Case cases[] = {
        {"⌘t", AppMode::files, "Ctrl+T", "Ctrl+T"},
        {"⌘t", AppMode::terminal, "Ctrl+Shift+T", "Ctrl+Shift+T"},
        {"⇧⌘d", AppMode::terminal, "Ctrl+Alt+Shift+D", "Ctrl+Alt+Shift+D"},
        {"⌥⌘d", AppMode::terminal, "Ctrl+Alt+Shift+D", "Ctrl+Alt+Shift+D"},
        {"⌥⌘t", AppMode::files, "Ctrl+Alt+T", "Ctrl+Alt+T"},
        {"⌃t", AppMode::files, "Meta+T", ""},
        {"⌃t", AppMode::terminal, "Ctrl+T", ""},
        {"#96", AppMode::files, "F5", "F5"},
        {"⇧#99", AppMode::sql, "Shift+F3", "Shift+F3"},
        {"#69", AppMode::files, "Num++", ""},
        {"⇧⌘#51", AppMode::files, "Ctrl+Shift+Backspace", ""},
        {"#114", AppMode::files, "Ins", ""},
        {"⌘,", AppMode::files, "Ctrl+,", "Ctrl+,"},
        {"+", AppMode::files, "+", ""},
        {"#10", AppMode::files, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stroke) + " in " + quon::rawValue(c.mode).toStdString());
        EXPECT_EQ(KeySequences::forStroke(stroke(c.stroke), c.mode).toString(), q(c.keys));
        EXPECT_EQ(KeySequences::forMenu(stroke(c.stroke), c.mode).toString(), q(c.menuKeys));
    }
}

// Every default key, pressed as a US keyboard sends it, reaches its command in
// each of its modes, terminal tabs included.
TEST_F(KeyEventsTest, EveryDefaultKeyRoundTripsThroughItsKeySequence)
{
    for (const KeyAction& action : KeyAction::all())
        for (const KeyStroke& key : action.defaults)
            for (AppMode mode : quon::allAppModes) {
                // A default key is promised only in the modes its action lists.
                if (!action.modes.contains(mode))
                    continue;
                const QKeyCombination combination = KeySequences::forStroke(key, mode)[0];
                Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
                QString text;
                // A stroke bound by key code has no character and is sent with empty text, as
                // function keys are.
                if (const QString* character = key.keyCharacter()) {
                    text = *character;
                    // A US keyboard types these signs with shift.
                    if (QStringLiteral("+*!@#$%^&()_{}|:\"<>?~").contains(*character))
                        modifiers |= Qt::ShiftModifier;
                }
                SCOPED_TRACE(action.id.toStdString() + " " + key.text().toStdString() + " in "
                    + quon::rawValue(mode).toStdString());
                // No scan code is passed, so this goes through the lookup by Qt key. Where a
                // sequence has two readings, as in the terminal, the action found must still be
                // the one the key came from.
                const std::optional<QString> found = actionOf(mode, combination.key(), modifiers, text);
                EXPECT_EQ(found, action.id);
            }
}

TEST_F(KeyEventsTest, AMenuActionShowsTheReboundKeyAfterARestart)
{
    QMenu menu;
    QAction* copy = menu.addAction(KeyAction::byID().value(q("ui.copy"))->title());
    QAction* find = menu.addAction(KeyAction::byID().value(q("files.find"))->title());
    KeySequences::applyMenuShortcut(*copy, *keymap, q("ui.copy"), AppMode::files);
    KeySequences::applyMenuShortcut(*find, *keymap, q("preview.find"), AppMode::terminal);
    EXPECT_EQ(copy->shortcut().toString(), q("F5"));
    EXPECT_EQ(find->shortcut().toString(), q("Ctrl+Shift+F"));
    // The object name is noted because it has to change together with the shortcut, which is
    // checked after the restart.
    const QString before = copy->objectName();

    KeyTarget recorder(*keymap, AppMode::files);
    QTest::keyClick(&recorder, Qt::Key_F9, Qt::ShiftModifier);
    // QTest presses Shift on its own first, but that is not recorded, so the first entry is
    // Shift+F9 itself. The recorder refers to the keymap from before the restart and is not used
    // after it.
    const KeyPress press = recorder.presses.front().front();
    ASSERT_EQ(Keymap::refusal(press, *KeyAction::byID().value(q("ui.copy"))), std::nullopt);
    // The last argument is the stroke being replaced, F5. Afterwards Shift+F9 copies and F5 means
    // nothing, as the checks below show.
    keymap->assign(press, q("ui.copy"), stroke("#96"));

    restart();
    // The action in the menu is the same object as before the restart, so the shortcut has to be
    // applied again.
    KeySequences::applyMenuShortcut(*copy, *keymap, q("ui.copy"), AppMode::files);
    EXPECT_EQ(copy->shortcut().toString(), q("Shift+F9"));
    EXPECT_NE(copy->objectName(), before);
    // The menu as a user sees it, beside the test program.
    menu.adjustSize();
    // grab() draws the menu without it being shown on a screen.
    EXPECT_TRUE(menu.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/keys-menu.png")));
    EXPECT_EQ(actionOf(AppMode::files, Qt::Key_F9, Qt::ShiftModifier), q("ui.copy"));
    EXPECT_EQ(actionOf(AppMode::files, Qt::Key_F5, Qt::NoModifier), std::nullopt);

    // A clash is taken from its owner; a reserved key is refused.
    QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(
        Keymap::refusal(KeyEvents::presses(altF4, AppMode::files).front(), *KeyAction::byID().value(q("ui.copy"))),
        Keymap::Refusal::systemKey);
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    const KeyPress pressF6 = KeyEvents::presses(f6, AppMode::files).front();
    // This only looks up who holds F6. Nothing is assigned, so the key stays with ui.move.
    EXPECT_EQ(keymap->owner(pressF6, {AppMode::files}, q("ui.copy")), KeyAction::byID().value(q("ui.move")));
}
