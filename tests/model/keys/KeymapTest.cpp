/*
 * Exercises key bindings from press to action and back to storage. Presses are built from a key
 * code, modifiers and the texts the key types; a Keymap over a private settings file resolves them
 * by mode, and rebinding is checked both on the live object and in the stored "keymap" value. The
 * fixture tests share that Keymap and its settings, and restart() destroys and rebuilds both, so
 * nothing taken from the old objects may be used afterwards. The refusal tests need no settings
 * and call static functions. Expected values rest on the built-in action table, so changing a
 * default key there can change results here.
 */
#include "KeymapFixture.h"

#include <QSignalSpy>

using quon::AppMode;
using quon::KeyAction;
using quon::Keymap;
using quon::KeyPress;
using quon::KeyStroke;
using Modifier = KeyStroke::Modifier;
using Modifiers = KeyStroke::Modifiers;
using quon::test::command;
using quon::test::q;
using quon::test::shift;
using quon::test::stroke;
using quon::test::strokes;

namespace {

// Presses as a US keyboard makes them.
KeyPress key(quint16 code, Modifiers modifiers = {})
{
    // Both texts stay empty, so such a press can match a binding through its code alone.
    return KeyPress::fromEvent(code, modifiers, {}, {});
}
KeyPress letter(quint16 code, char base, Modifiers modifiers = {})
{
    // The last argument is what the key types with Shift held. Upper-casing gives that for letters
    // only, which is why signs such as = and ] are spelled out by hand.
    const QString b(QChar::fromLatin1(base));
    return KeyPress::fromEvent(code, modifiers, b, b.toUpper());
}
KeyPress shiftEquals()
{
    // Shift is held and the shifted text is "+", so the press can be found under the plain sign
    // "+", with no Shift in the stroke.
    return KeyPress::fromEvent(24, Modifier::shift, q("="), q("+"));
}
KeyPress keypadPlus(Modifiers modifiers = {})
{
    // The key types "+" with or without Shift, so the code is what tells it from the plus of the
    // main row.
    return KeyPress::fromEvent(69, modifiers, q("+"), q("+"));
}

// The identifier must exist, because the looked-up pointer is dereferenced at once. The reference
// leads into the program's own table, which lets the owner tests compare addresses.
const KeyAction& action(const char* id)
{
    return *KeyAction::byID().value(q(id));
}

// The modifier names follow the stored form and not the keycaps. As the case names below show,
// command is pressed as Ctrl, option as Alt, and control as Super among files but as Ctrl in a
// terminal.
const Modifiers control = Modifier::control;
const Modifiers option = Modifier::option;

// Gives the tests the stored value itself, so they can load content that assign() did not produce
// and see exactly what it wrote.
class KeymapTest : public quon::test::KeymapFixture {
protected:
    // Stores a raw "keymap" value, then starts over it.
    void startWith(const QVariant& stored)
    {
        // The value has to be in place before restart(), which replaces both objects with ones
        // that read the file anew.
        defaults->set(QStringLiteral("keymap"), stored);
        restart();
    }

    // Asks the settings object and not the Keymap, so the result is the stored form: a map from
    // action identifier to a list of stroke texts.
    QVariant stored() const { return defaults->object(QStringLiteral("keymap")); }
};

} // namespace

// The mode is part of the lookup. Key 96 copies among files, edits in sql and belongs to nobody in
// a terminal, where the result is nullopt.
TEST_F(KeymapTest, DefaultsResolvePressesPerMode)
{
    struct Case {
        const char* name;
        KeyPress press;
        AppMode mode;
        std::optional<QString> action;
    };
    // One press offers several candidates: its code, its character and its sign. Shift with keypad
    // plus types the same "+" as Shift with =, yet must reach list.markByMask.folders, so the sign
    // may not win there. Two different presses may also lead to one action, as control+t and key
    // 114 do for list.mark.
    const Case cases[] = {
        {"F5 in files", key(96), AppMode::files, q("ui.copy")},
        {"F5 in sql", key(96), AppMode::sql, q("sql.edit")},
        {"F5 in terminal", key(96), AppMode::terminal, std::nullopt},
        {"shift+= through its sign", shiftEquals(), AppMode::files, q("list.markByMask")},
        {"keypad plus through its code", keypadPlus(), AppMode::files, q("list.markByMask")},
        {"shift+keypad plus", keypadPlus(shift), AppMode::files, q("list.markByMask.folders")},
        {"control+t through its character", letter(17, 't', control), AppMode::files, q("list.mark")},
        {"Insert through its code", key(114), AppMode::files, q("list.mark")},
        {"control+t in sql", letter(17, 't', control), AppMode::sql, q("list.mark")},
        {"command+d in files", letter(2, 'd', command), AppMode::files, q("diff.dirsRec")},
        {"command+d in terminal", letter(2, 'd', command), AppMode::terminal, q("terminal.splitRight")},
        {"shift+command+] by character", KeyPress::fromEvent(30, shift | command, q("]"), q("}")), AppMode::terminal,
            q("tab.next")},
        {"a plain letter", letter(0, 'a'), AppMode::files, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keymap->action(c.press, c.mode), c.action);
    }
}

// Bad input is judged at two levels. A text that is no stroke costs only itself, while a value of
// the wrong type costs every change, sound entries included: {ui.copy: ["#99", 5], ui.move:
// ["#99"]} loads as no changes at all.
TEST_F(KeymapTest, LoadingKeepsWhatReadsAndDropsTheRest)
{
    struct Case {
        const char* name;
        QVariant stored;
        Keymap::Changes expected;
    };
    const QVariantList copyAsF3 {q("#99")};
    // In the first case "#65536" fails because key codes are quint16 and end at 65535; "#99" and
    // "⇧#97" survive in their stored order. An empty list is a change of its own, meaning no keys,
    // so a list emptied by dropping its texts does not fall back to the defaults.
    const Case cases[] = {
        {"unreadable texts are dropped one by one",
            QVariantMap {{q("ui.move"), QVariantList {q("ab"), q("#99"), q("#65536"), q("⌘##"), q("⇧#97")}},
                {q("ui.copy"), copyAsF3}},
            {{q("ui.move"), strokes({"#99", "⇧#97"})}, {q("ui.copy"), strokes({"#99"})}}},
        {"an empty list stays: the action has no keys", QVariantMap {{q("terminal.open"), QVariantList {}}},
            {{q("terminal.open"), {}}}},
        {"a list of only unreadable texts stays empty", QVariantMap {{q("ui.copy"), QVariantList {q("ab")}}},
            {{q("ui.copy"), {}}}},
        {"aliases and unknown identifiers are dropped",
            QVariantMap {
                {q("preview.find"), QVariantList {q("⌘f")}}, {q("no.such"), copyAsF3}, {q("ui.copy"), copyAsF3}},
            {{q("ui.copy"), strokes({"#99"})}}},
        {"a text where a list belongs loses every change",
            QVariantMap {{q("ui.copy"), q("#99")}, {q("ui.move"), copyAsF3}}, {}},
        {"a number among the texts loses every change",
            QVariantMap {{q("ui.copy"), QVariantList {q("#99"), 5}}, {q("ui.move"), copyAsF3}}, {}},
        {"a text where the dictionary belongs", QVariant(q("ui.copy")), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(c.stored);
        EXPECT_EQ(keymap->changes(), c.expected);
        EXPECT_TRUE(defaults->contains(QStringLiteral("keymap"))) << "loading writes nothing back";
        // Key 97 is the default of ui.move. It resolves to nothing where the loaded change
        // replaced that list, since "⇧#97" is another stroke than "#97"; in the other cases the
        // default must still work.
        EXPECT_EQ(keymap->action(key(97), AppMode::files),
            c.expected.contains(q("ui.move")) ? std::nullopt : std::optional(q("ui.move")));
    }
}

// Here the stored map gives key 96 to ui.move without emptying ui.copy, as assign() would have
// done. Both actions then hold "#96": the lookup prefers the changed one, while strokes() goes on
// listing the default of the other.
TEST_F(KeymapTest, AChangedActionWinsAStrokeOverAStaleDefault)
{
    startWith(QVariantMap {{q("ui.move"), QVariantList {q("#96")}}});
    EXPECT_EQ(keymap->action(key(96), AppMode::files), q("ui.move"));
    EXPECT_EQ(keymap->strokes(q("ui.copy")), strokes({"#96"}));
}

TEST_F(KeymapTest, RebindingTakesTheKeyFromItsOwnerAndSurvivesARestart)
{
    // The spy watches this one Keymap, so its count is read before restart() destroys the object.
    // One assign() changes two actions here, and the test accepts more than one signal for it.
    QSignalSpy changed(keymap.get(), &Keymap::changesChanged);
    keymap->assign(key(96), q("ui.move"));
    EXPECT_GE(changed.count(), 1);

    // The former owner gets an explicit empty list, and the new one keeps its default "#97" with
    // "#96" appended.
    const Keymap::Changes expected {{q("ui.copy"), {}}, {q("ui.move"), strokes({"#97", "#96"})}};
    EXPECT_EQ(keymap->changes(), expected);
    EXPECT_EQ(keymap->action(key(96), AppMode::files), q("ui.move"));
    // sql.edit has the same key in sql mode and must not lose it to ui.move.
    EXPECT_EQ(keymap->action(key(96), AppMode::sql), q("sql.edit"));
    // The empty list has to be stored as well. Were ui.copy left out, it would have its default
    // "#96" again after the next start.
    EXPECT_EQ(stored(),
        QVariant(QVariantMap {{q("ui.copy"), QVariantList {}}, {q("ui.move"), QVariantList {q("#97"), q("#96")}}}));

    restart();
    EXPECT_EQ(keymap->changes(), expected);
    EXPECT_EQ(keymap->action(key(96), AppMode::files), q("ui.move"));
    EXPECT_EQ(keymap->strokes(q("ui.copy")), QList<KeyStroke> {});
    // The added stroke goes to the end of the list, so the menu goes on showing the first one.
    EXPECT_EQ(keymap->menuStroke(q("ui.move")), stroke("#97"));
}

TEST_F(KeymapTest, RebindingTakesEveryCandidateFromTheOwner)
{
    // "+" binds list.markByMask by its sign; pressing shift+= for another action
    // takes it away even though the press also has a code and a character.
    keymap->assign(shiftEquals(), q("ui.zoomIn"));
    EXPECT_EQ(keymap->strokes(q("list.markByMask")), strokes({"#69"}));
    // The press is kept as the sign "+", not as a code or as Shift with "=", and follows the
    // default "⌘+".
    EXPECT_EQ(keymap->strokes(q("ui.zoomIn")), strokes({"⌘+", "+"}));
    EXPECT_EQ(keymap->action(shiftEquals(), AppMode::files), q("ui.zoomIn"));
}

TEST_F(KeymapTest, AssignReplacesAppendsAndNormalises)
{
    struct Case {
        const char* name;
        KeyPress press;
        std::optional<KeyStroke> replacing;
        QList<KeyStroke> expected;
    };
    // The starting list is #100, #117, ⌘#51. Putting #100 in place of #117 would hold #100 twice,
    // so the slot of #117 disappears and #100, ⌘#51 remain. A stroke to replace that is not in the
    // list, such as #96, removes nothing, and the new one goes to the end.
    const Case cases[] = {
        {"a stroke it already has is not added twice", key(100), std::nullopt, strokes({"#100", "#117", "⌘#51"})},
        {"replacing a stroke it has, in place", key(101), stroke("#117"), strokes({"#100", "#101", "⌘#51"})},
        {"replacing a stroke it lacks appends", key(101), stroke("#96"), strokes({"#100", "#117", "⌘#51", "#101"})},
        {"replacing with one it has drops the copy", key(100), stroke("#117"), strokes({"#100", "⌘#51"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one Keymap; without this, each would start from the list the previous
        // one left.
        keymap->resetAll();
        keymap->assign(c.press, q("ui.delete"), c.replacing);
        EXPECT_EQ(keymap->strokes(q("ui.delete")), c.expected);
        // A list equal to the defaults counts as no change, so the first case must leave no entry
        // for ui.delete.
        EXPECT_EQ(keymap->changes().contains(q("ui.delete")), c.expected != action("ui.delete").defaults);
    }
}

TEST_F(KeymapTest, BackToTheDefaultsRemovesTheStoredValue)
{
    // Removing the only stroke leaves an empty list as the change, and with no stroke there is no
    // menu key either.
    keymap->remove(stroke("#97"), q("ui.move"));
    EXPECT_EQ(keymap->changes(), (Keymap::Changes {{q("ui.move"), {}}}));
    EXPECT_EQ(keymap->strokes(q("ui.move")), QList<KeyStroke> {});
    EXPECT_EQ(keymap->menuStroke(q("ui.move")), std::nullopt);
    EXPECT_TRUE(defaults->contains(q("keymap")));

    // This makes the list equal to the defaults again. The entry goes, and since it was the last
    // one, the whole stored value goes with it.
    keymap->assign(key(97), q("ui.move"));
    EXPECT_TRUE(keymap->changes().isEmpty());
    EXPECT_FALSE(defaults->contains(q("keymap")));

    keymap->assign(key(96), q("ui.move"));
    // reset() restores the named action only. Key 96 was taken from ui.copy by the assign() above,
    // and that empty list stays until resetAll().
    keymap->reset(q("ui.move"));
    EXPECT_EQ(keymap->changes(), (Keymap::Changes {{q("ui.copy"), {}}}));
    keymap->resetAll();
    EXPECT_TRUE(keymap->changes().isEmpty());
    EXPECT_FALSE(defaults->contains(q("keymap")));
    // A new start shows that nothing of the changes was left behind in the settings.
    restart();
    EXPECT_EQ(keymap->action(key(96), AppMode::files), q("ui.copy"));
}

// Changing calls ignore both an unknown identifier and the alias preview.find, without a signal or
// a stored value. Reading differs: the alias still reports its stroke, the unknown one an empty
// list.
TEST_F(KeymapTest, UnknownIdentifiersChangeNothing)
{
    QSignalSpy changed(keymap.get(), &Keymap::changesChanged);
    keymap->assign(key(96), q("no.such"));
    keymap->set(strokes({"#96"}), q("no.such"));
    keymap->remove(stroke("⌘f"), q("preview.find"));
    keymap->assign(key(96), q("preview.find"));
    // Setting the changes already in force is no change, so this too must stay silent.
    keymap->setChanges({});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(keymap->changes().isEmpty());
    EXPECT_FALSE(defaults->contains(q("keymap")));
    EXPECT_EQ(keymap->strokes(q("preview.find")), strokes({"⌘f"}));
    EXPECT_EQ(keymap->strokes(q("no.such")), QList<KeyStroke> {});
}

TEST_F(KeymapTest, MenuStrokeIsTheFirstThatCanBeAMenuKey)
{
    struct Case {
        const char* id;
        std::optional<KeyStroke> stroke;
    };
    // Having keys is not enough: list.mark answers to control+t and key 114, as the first test
    // shows, yet neither can serve in a menu. ui.delete has three strokes and gives the first.
    const Case cases[] = {
        {"ui.delete", stroke("#100")},
        {"ui.size", std::nullopt},
        {"editor.open", stroke("#118")},
        {"tab.files", stroke("⌘1")},
        {"list.mark", std::nullopt},
        {"preview.find", stroke("⌘f")},
        {"terminal.open", stroke("⌥⌘t")},
        {"no.such", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(keymap->menuStroke(q(c.id)), c.stroke);
    }
}

// The last argument names the action being rebound, which is passed over in the search. Command+d
// belongs to diff.dirsRec among files and to terminal.splitRight in a terminal, so the answer
// depends on the modes given and on who is asking.
TEST_F(KeymapTest, OwnerTriesFilesThenSqlThenTerminal)
{
    const KeyPress commandD = letter(2, 'd', command);
    const QSet<AppMode> all = KeyAction::everywhere();
    EXPECT_EQ(keymap->owner(commandD, all, q("files.find")), &action("diff.dirsRec"));
    EXPECT_EQ(keymap->owner(commandD, {AppMode::terminal}, q("files.find")), &action("terminal.splitRight"));
    // With the owner among files passed over, the search goes on to the terminal.
    EXPECT_EQ(keymap->owner(commandD, all, q("diff.dirsRec")), &action("terminal.splitRight"));
    EXPECT_EQ(keymap->owner(letter(0, 'a', command | option), all, q("files.find")), nullptr);
}

// A refusal depends on the action as well as the press, because the action decides in which modes
// the key would be used. Control+t is refused for terminal.closePane but accepted for ui.zoomIn,
// which does not live in the terminal alone.
TEST(KeymapRefusal, KeepsNavigationSystemAndProgramKeys)
{
    using R = Keymap::Refusal;
    struct Case {
        const char* name;
        KeyPress press;
        const char* action;
        std::optional<R> refusal;
    };
    // Close neighbours mark the borders: Shift+Down is refused but Option+Down is not, and Alt+F4
    // is refused but Alt+F12 is not. Control+l is refused for two reasons: as a system key for
    // ui.copy, and as a key without command for terminal.closePane.
    const Case cases[] = {
        {"command+q", letter(12, 'q', command), "ui.copy", R::systemKey},
        {"command+c", letter(8, 'c', command), "ui.copy", std::nullopt},
        {"shift+down", key(125, shift), "ui.copy", R::navigationKey},
        {"option+down", key(125, option), "ui.copy", std::nullopt},
        {"home", key(115), "ui.copy", R::navigationKey},
        {"control+tab", key(48, control), "ui.copy", R::navigationKey},
        {"control+shift+tab", key(48, control | shift), "ui.copy", R::navigationKey},
        {"shift+tab", key(48, shift), "ui.copy", std::nullopt},
        {"command+escape", key(53, command), "ui.copy", R::navigationKey},
        {"an unnamed key that types nothing", key(10), "ui.copy", R::noCharacter},
        {"shift+command+z", letter(6, 'z', shift | command), "ui.copy", R::systemKey},
        {"command+h is no Linux key", letter(4, 'h', command), "ui.copy", std::nullopt},
        {"control+t in a terminal", letter(17, 't', control), "terminal.closePane", R::terminalWithoutCommand},
        {"command+t in a terminal", letter(17, 't', command), "terminal.closePane", std::nullopt},
        {"F5 in a terminal", key(96), "terminal.closePane", R::terminalWithoutCommand},
        {"control+t everywhere", letter(17, 't', control), "ui.zoomIn", std::nullopt},
        // The Linux desktop's keys, as pressed in the action's modes.
        {"Alt+F4", key(118, option), "ui.copy", R::systemKey},
        {"Alt+Tab", key(48, option), "ui.copy", R::systemKey},
        {"Alt+Shift+Tab", key(48, option | shift), "tab.next", R::systemKey},
        {"Ctrl+Alt+F3", key(99, option | command), "ui.copy", R::systemKey},
        {"Ctrl+Alt+Delete", key(117, option | command), "ui.copy", R::systemKey},
        {"Super+L in files", letter(37, 'l', control), "ui.copy", R::systemKey},
        {"control+l in a terminal is Ctrl+L", letter(37, 'l', control), "terminal.closePane",
            R::terminalWithoutCommand},
        {"Super+D reaches sql through ui.menu", letter(2, 'd', control), "ui.menu", R::systemKey},
        {"Alt+F12", key(111, option), "ui.copy", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Keymap::refusal(c.press, action(c.action)), c.refusal);
    }
    EXPECT_EQ(Keymap::message(R::terminalWithoutCommand),
        q("In a terminal tab only what is pressed with Ctrl+Shift reaches the app: the rest is the program's."));
    // This refusal has no text, so whoever shows the messages must expect an empty string.
    EXPECT_TRUE(Keymap::message(R::noCharacter).isEmpty());
}

TEST(KeymapRefusal, NoDefaultKeyIsReserved)
{
    for (const KeyAction& keyAction : KeyAction::all())
        for (const KeyStroke& defaultStroke : keyAction.defaults) {
            // A stroke holds either a code or a character. The character pointer is dereferenced
            // below only when there is no code.
            const quint16* code = defaultStroke.keyCode();
            const QString* character = defaultStroke.keyCharacter();
            // Rebuilds a press from the stored stroke. A character stroke has no code to offer, so
            // 0 fills its place.
            const KeyPress press = code ? KeyPress::fromEvent(*code, defaultStroke.modifiers, {}, {})
                                        : KeyPress::fromEvent(0, defaultStroke.modifiers, *character, {});
            const auto refusal = Keymap::refusal(press, keyAction);
            // Only systemKey is ruled out for a default; an accepted key and any other refusal
            // both pass.
            EXPECT_NE(refusal, Keymap::Refusal::systemKey)
                << keyAction.id.toStdString() << " " << defaultStroke.text().toStdString();
        }
}

TEST_F(KeymapTest, ATerminalKeyMayNotMeetItsTwinOfAnotherCommand)
{
    // ⇧⌘d splits top and bottom; ⌥⌘d is pressed with the same keys in a terminal tab.
    const KeyAction& other = *KeyAction::byID().value(q("terminal.otherPane"));
    const KeyAction& splitDown = *KeyAction::byID().value(q("terminal.splitDown"));
    const KeyPress optionD
        = KeyPress::fromEvent(2, KeyStroke::Modifier::option | KeyStroke::Modifier::command, q("d"), q("D"));
    // The question is asked for terminal.otherPane, and the twin stroke belongs to
    // terminal.splitDown, so the two would meet.
    EXPECT_EQ(keymap->clash(optionD, other), Keymap::Refusal::sharedChord);
    // An action's own stroke does not count against it, so splitDown may take the twin of its own
    // key.
    EXPECT_EQ(keymap->clash(optionD, splitDown), std::nullopt);
    const KeyPress optionE
        = KeyPress::fromEvent(14, KeyStroke::Modifier::option | KeyStroke::Modifier::command, q("e"), q("E"));
    // The same modifiers on another letter meet no command, so the modifiers alone are no clash.
    EXPECT_EQ(keymap->clash(optionE, other), std::nullopt);
    EXPECT_EQ(Keymap::message(Keymap::Refusal::sharedChord),
        q("In a terminal tab that key is pressed as Ctrl+Alt+Shift, which another command already has."));
}
