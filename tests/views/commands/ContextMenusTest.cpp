// Menus built from entry lists: enabled states, keys, literal titles, and that
// a disabled entry never runs.
#include "views/commands/ContextMenus.h"
#include "support/PrintQString.h"

#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

using Entry = ContextMenuEntry;

// Turns lists of entries into real QMenu objects and checks the actions Qt then holds. Each test
// describes its entries, passes them through this function, and reads or triggers the resulting
// actions by position. The mode matters only to the test of shown keys; the others take the files
// default.
std::unique_ptr<QMenu> built(const QList<Entry>& entries, AppMode mode = AppMode::files)
{
    // The caller owns the menu, which must outlive the action pointers a test takes from it.
    return std::unique_ptr<QMenu>(ContextMenus::build(entries, mode));
}

TEST(ContextMenusTest, AnEmptyListGivesAnEmptyMenu)
{
    EXPECT_TRUE(built({})->actions().isEmpty());
}

TEST(ContextMenusTest, ASubmenuIsEnabledByAnyEnabledItemInsideIt)
{
    const auto off = Entry::item(u"off"_s, false, [] {});
    const auto on = Entry::item(u"on"_s, true, [] {});
    struct Case {
        const char* name;
        QList<Entry> inside;
        bool enabled;
    };
    const QList<Case> cases {
        {"no entries", {}, false},
        {"disabled items and separators", {off, Entry::separator(), off}, false},
        {"a disabled submenu", {Entry::submenu(u"deeper"_s, {off})}, false},
        {"an item two levels down", {off, Entry::submenu(u"deeper"_s, {off, on})}, true},
        {"an item of its own", {Entry::separator(), on}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entry submenu = Entry::submenu(u"Sub"_s, c.inside);
        // The rule is checked twice, on the entry itself and below on the action built from it, so
        // the two cannot drift apart.
        EXPECT_EQ(submenu.isEnabled(), c.enabled);
        const auto menu = built({submenu});
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().first()->isEnabled(), c.enabled);
        // Disabled items and separators each get an action too. For the item two levels down, the
        // submenu holds two: the disabled item and the deeper submenu.
        EXPECT_EQ(menu->actions().first()->menu()->actions().size(), c.inside.size());
    }
}

TEST(ContextMenusTest, ADisabledItemNeverRunsHoweverTheChoiceArrives)
{
    int runs = 0;
    const auto menu = built({Entry::item(u"Never"_s, false, [&runs] { ++runs; })});
    QAction* item = menu->actions().first();
    EXPECT_FALSE(item->isEnabled());
    // QAction itself ignores trigger while it is disabled, so this call alone would not prove that
    // the entry refuses to run.
    item->trigger();
    // Even when something enables the item behind the menu's back.
    item->setEnabled(true);
    item->trigger();
    // Emitting the signal directly skips QAction's own enabled check, so only the entry's state
    // can hold the action back.
    emit item->triggered(false);
    EXPECT_EQ(runs, 0);
}

TEST(ContextMenusTest, ItemsShowTheirKeysAsMenusWriteThem)
{
    using M = KeyStroke::Modifier;
    struct Case {
        const char* name;
        KeyStroke stroke;
        AppMode mode;
        QString shown;
    };
    // The same stroke is shown by mode: "b" with the command key reads Ctrl+B in a files tab and
    // Ctrl+Shift+B in a terminal tab. A key that menus cannot write leaves the shortcut empty.
    const QList<Case> cases {
        {"a bare character", KeyStroke::character(u"x"_s), AppMode::files, u"X"_s},
        {"the command key in a files tab", KeyStroke::character(u"b"_s, M::command), AppMode::files, u"Ctrl+B"_s},
        {"the command key in a terminal tab", KeyStroke::character(u"b"_s, M::command), AppMode::terminal,
            u"Ctrl+Shift+B"_s},
        {"a function key", KeyStroke::code(96, M::shift), AppMode::files, u"Shift+F5"_s},
        {"a key without a menu character", KeyStroke::code(69), AppMode::files, QString()},
        {"a code no key has", KeyStroke::code(250, M::command), AppMode::files, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto menu = built({Entry::item(
                                    u"Item"_s, true, [] {}, c.stroke)},
            c.mode);
        // PortableText gives the same string on every platform and in every language.
        EXPECT_EQ(menu->actions().first()->shortcut().toString(QKeySequence::PortableText), c.shown);
    }
}

TEST(ContextMenusTest, EqualTitlesRunTheirOwnActionsAndAmpersandsStayLiteral)
{
    QStringList ran;
    const auto menu = built({Entry::item(u"Tom & Jerry"_s, true, [&ran] { ran << u"first"_s; }), Entry::separator(),
        Entry::item(u"Tom & Jerry"_s, true, [&ran] { ran << u"second"_s; })});
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[0]->text(), u"Tom && Jerry"_s); // drawn as "Tom & Jerry", no mnemonic
    // Triggering in reverse order tells the two apart: if actions were looked up by title, both
    // would run the same one.
    items[2]->trigger();
    items[0]->trigger();
    EXPECT_EQ(ran, QStringList({u"second"_s, u"first"_s}));
}

} // namespace
} // namespace quon::test
