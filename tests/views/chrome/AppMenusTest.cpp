/*
 * Checks the menu bar against fake tabs: which items each menu holds, which shortcuts they show,
 * when they are enabled and what triggering them does. A test first calls menus(), which builds
 * tabs, a window and the menus on its menu bar, then compares texts and shortcuts as strings, or
 * triggers items and reads what the fake tabs and the two recording lists took down. Menus whose
 * content depends on hooks are refreshed by emitting aboutToShow by hand. The last test shows a
 * real window and sends key presses, to tell whether the focused widget or the menu takes a key.
 */
#include "views/chrome/AppMenus.h"
#include "ChromeFixture.h"
#include "model/chrome/FakeTabs.h"
#include "model/filelist/ThumbnailGrid.h"
#include "model/keys/KeyStroke.h"
#include "model/update/Website.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/chrome/MenuShortcutGuard.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/ThumbnailGridView.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace quon;
using quon::test::FakeTabs;
using quon::test::menuItem;
using quon::test::menuTexts;

namespace {

class AppMenusTest : public quon::test::ChromeFixture {
protected:
    // Menus over tabs of the given modes, with a files tab's commands.
    AppMenus& menus(QList<AppMode> modes, AppMenus::Hooks hooks = {})
    {
        // A second call in the same test destroys the earlier tabs and window, so a reference to
        // the menus from the first call must not be used after it.
        tabs = std::make_unique<FakeTabs>(modes);
        window = std::make_unique<QMainWindow>();
        // Addresses are recorded instead of opened. The other hooks stay empty unless a test sets
        // them, as an empty hook is itself a case: its items are left out of the menus.
        if (!hooks.openUrl)
            hooks.openUrl = [this](const QUrl& url) { opened.append(url); };
        m_menus = new AppMenus(*window->menuBar(), *tabs, keymap, std::move(hooks));
        return *m_menus;
    }

    static QString shortcut(const QMenu& menu, const char* title)
    {
        // A missing item gives "(no item)" and an item without a key gives an empty string, so a
        // test that expects no shortcut still fails when the item is gone.
        QAction* item = menuItem(menu, QString::fromUtf8(title));
        return item ? item->shortcut().toString() : QStringLiteral("(no item)");
    }

    // Declared before the window so that it is destroyed after it: the menus on the window's menu
    // bar were given a reference to these tabs.
    std::unique_ptr<FakeTabs> tabs;
    std::unique_ptr<QMainWindow> window;
    AppMenus* m_menus = nullptr;
    QList<QUrl> opened;
    // Labels written by commands and list actions in the order they ran, so a test can tell who
    // took a key and whether it ran twice.
    QStringList ran;
};

} // namespace

TEST_F(AppMenusTest, ItemsShowTheKeysOfTheKeyMapAndFollowARebinding)
{
    AppMenus& bar = menus({AppMode::files, AppMode::terminal});
    // Only the kinds of tab the program can show are offered.
    EXPECT_EQ(
        menuTexts(*bar.fileMenu()), "New Tab|New Files Tab|New SQL Tab|New Terminal Tab|-|Close Tab|-|Quit Quondeck");
    EXPECT_EQ(menuTexts(*bar.windowMenu()),
        "Show Next Tab|Show Previous Tab|Go to a Files tab|Go to a SQL tab|Go to a Terminal tab");
    EXPECT_EQ(shortcut(*bar.fileMenu(), "New Tab"), QStringLiteral("Ctrl+T"));
    EXPECT_EQ(shortcut(*bar.fileMenu(), "New Files Tab"), QString());
    EXPECT_EQ(shortcut(*bar.fileMenu(), "Close Tab"), QStringLiteral("Ctrl+W"));
    EXPECT_EQ(shortcut(*bar.fileMenu(), "Quit Quondeck"), QStringLiteral("Ctrl+Q"));
    EXPECT_EQ(shortcut(*bar.windowMenu(), "Show Next Tab"), QStringLiteral("Ctrl+Shift+]"));

    // The item is read again right after the change, with no rebuild in between, so the menus have
    // to follow the key map by themselves. ⌘ comes out as Ctrl and ⌥ as Alt. fromText gives an
    // optional that is dereferenced unchecked, so the text has to be a valid key.
    keymap.set({*KeyStroke::fromText(QStringLiteral("⌥⌘n"))}, QStringLiteral("tab.new"));
    EXPECT_EQ(shortcut(*bar.fileMenu(), "New Tab"), QStringLiteral("Ctrl+Alt+N"));
    // A key without ⌘ can be no menu key; a function key can.
    keymap.set({*KeyStroke::fromText(QStringLiteral("n"))}, QStringLiteral("tab.new"));
    EXPECT_EQ(shortcut(*bar.fileMenu(), "New Tab"), QString());
    keymap.set({*KeyStroke::fromText(QStringLiteral("#122"))}, QStringLiteral("tab.new"));
    EXPECT_EQ(shortcut(*bar.fileMenu(), "New Tab"), QStringLiteral("F1"));

    // In a terminal tab ⌘ is Ctrl+Shift, as the terminal keeps Ctrl.
    tabs->select(tabs->list[1].id);
    // The binding itself has not changed since the check for Ctrl+W above; selecting the other tab
    // is enough to turn it into Ctrl+Shift+W.
    EXPECT_EQ(shortcut(*bar.fileMenu(), "Close Tab"), QStringLiteral("Ctrl+Shift+W"));
}

TEST_F(AppMenusTest, TabItemsActOnTheTabsAndFollowTheirCount)
{
    AppMenus& bar = menus({AppMode::files});
    QAction* next = menuItem(*bar.windowMenu(), QStringLiteral("Show Next Tab"));
    QAction* previous = menuItem(*bar.windowMenu(), QStringLiteral("Show Previous Tab"));
    // With a single tab there is no other one to go to.
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(previous->isEnabled());

    menuItem(*bar.fileMenu(), QStringLiteral("New Files Tab"))->trigger();
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    // The new tab is selected at index 1, so the next one wraps round to index 0, and the previous
    // one from there wraps back to index 1.
    next->trigger();
    EXPECT_EQ(tabs->selection, tabs->list[0].id);
    previous->trigger();
    EXPECT_EQ(tabs->selection, tabs->list[1].id);
    menuItem(*bar.windowMenu(), QStringLiteral("Go to a Files tab"))->trigger();
    menuItem(*bar.fileMenu(), QStringLiteral("Close Tab"))->trigger();
    menuItem(*bar.fileMenu(), QStringLiteral("Quit Quondeck"))->trigger();
    // Holds one entry, from "Go to a Files tab": making a tab and stepping through the tabs do not
    // count as showing a mode.
    EXPECT_EQ(tabs->shown, QList<AppMode>({AppMode::files}));
    EXPECT_EQ(tabs->closedSelected, 1);
    EXPECT_EQ(tabs->quits, 1);
}

TEST_F(AppMenusTest, TheCommandsMenuListsTheSelectedTabsCommands)
{
    // One command for each case: a key the menu can show, a key that belongs to the lists, an
    // action that already has its own item in the File menu, and a disabled command.
    QList<AppCommand> commands {
        {QStringLiteral("ui.copy"), QStringLiteral("Copy"), {}, true, [this] { ran << QStringLiteral("copy"); }},
        {QStringLiteral("ui.size"), QStringLiteral("Compute directory size"), {}, true, {}},
        {QStringLiteral("tab.new"), QStringLiteral("New tab"), {}, true, {}},
        {QStringLiteral("git.pull"), QStringLiteral("Git pull"), {}, false, [this] { ran << QStringLiteral("pull"); }},
    };
    AppMenus::Hooks hooks;
    // Captured by reference, so that the changes made to the list further down are what the menu
    // reads when it next opens.
    hooks.commands = [&commands] { return commands; };
    AppMenus& bar = menus({AppMode::files}, hooks);
    QMenu& menu = *bar.commandsMenu();
    EXPECT_EQ(menuTexts(menu), "Copy|Compute directory size|New tab|Git pull (off)");
    EXPECT_EQ(shortcut(menu, "Copy"), QStringLiteral("F5"));
    EXPECT_EQ(shortcut(menu, "Compute directory size"), QString()); // a list's own key
    // Qt treats a shortcut shared by two enabled actions as ambiguous and triggers neither, so
    // Ctrl+T may stand on the File menu's item alone.
    EXPECT_EQ(shortcut(menu, "New tab"), QString()); // shown on its own item only
    EXPECT_EQ(shortcut(*bar.fileMenu(), "New Tab"), QStringLiteral("Ctrl+T"));
    EXPECT_EQ(shortcut(menu, "Git pull"), QStringLiteral("Ctrl+Shift+P"));

    menuItem(menu, QStringLiteral("Copy"))->trigger();
    EXPECT_EQ(ran, QStringList {QStringLiteral("copy")});

    // The menu follows the tab's list when it opens.
    commands[3].isEnabled = true;
    // Done after enabling "git.pull" by its index: the removal moves that command from 3 to 2.
    commands.removeAt(1);
    emit menu.aboutToShow();
    EXPECT_EQ(menuTexts(menu), "Copy|New tab|Git pull");
}

TEST_F(AppMenusTest, HelpOpensTheWebsiteAndMissingPartsStayOutOfTheMenus)
{
    AppMenus& bare = menus({AppMode::files});
    EXPECT_EQ(menuTexts(*bare.helpMenu()),
        "Quondeck Help|Frequently Asked Questions|-|Privacy and Warranty|Quondeck Website");
    // The menu object exists even without a commands hook, so it can be asked for; only its entry
    // in the bar is hidden.
    EXPECT_FALSE(bare.commandsMenu()->menuAction()->isVisible());
    // Nothing to find and no settings yet: no Edit menu at all.
    EXPECT_TRUE(bare.editMenu()->isEmpty());
    EXPECT_FALSE(bare.editMenu()->menuAction()->isVisible());
    // The separator is triggered too and must add nothing: five actions, four addresses, in menu
    // order.
    for (QAction* item : bare.helpMenu()->actions())
        item->trigger();
    const QString base = Website::base().toString();
    EXPECT_EQ(opened,
        (QList<QUrl>({QUrl(base + QStringLiteral("doc/?lang=en")), QUrl(base + QStringLiteral("faq/?lang=en")),
            QUrl(base + QStringLiteral("privacy/?lang=en")), QUrl(base + QStringLiteral("?lang=en"))})));

    int found = 0;
    // Read through canFindNext, which decides for both Find Next and Find Previous. Changing it
    // has no effect on the items until the menu is about to show.
    bool searching = false;
    AppMenus::Hooks hooks;
    hooks.about = [] {};
    hooks.checkForUpdates = [] {};
    hooks.settings = [] {};
    hooks.find = [&found] { ++found; };
    hooks.canFindNext = [&searching] { return searching; };
    hooks.findNext = [] {};
    hooks.findPrevious = [] {};
    // Replaces the window and tabs behind "bare", which is not used from here on.
    AppMenus& full = menus({AppMode::files}, hooks);
    EXPECT_EQ(menuTexts(*full.editMenu()), "Find…|Find Next (off)|Find Previous (off)|-|Settings…");
    EXPECT_EQ(shortcut(*full.editMenu(), "Settings…"), QStringLiteral("Ctrl+,"));
    EXPECT_EQ(shortcut(*full.editMenu(), "Find…"), QStringLiteral("Ctrl+F"));
    EXPECT_TRUE(menuTexts(*full.helpMenu()).ends_with("|-|Check for Updates…|About Quondeck"));
    searching = true;
    emit full.editMenu()->aboutToShow();
    EXPECT_EQ(menuTexts(*full.editMenu()), "Find…|Find Next|Find Previous|-|Settings…");
    menuItem(*full.editMenu(), QStringLiteral("Find…"))->trigger();
    EXPECT_EQ(found, 1);

    window->resize(500, 300);
    window->show();
    EXPECT_TRUE(quon::test::saveScreenshots(window.get(), QStringLiteral("menus-bar")));
    // popup() returns at once, where exec() would wait for a choice, so the open menu can be
    // captured here and has to be hidden by hand.
    full.fileMenu()->popup(window->mapToGlobal(QPoint(0, 24)));
    EXPECT_TRUE(quon::test::saveScreenshots(full.fileMenu(), QStringLiteral("menus-file")));
    full.fileMenu()->hide();
}

TEST_F(AppMenusTest, FileListsKeepTheirFunctionKeysAndTyping)
{
    QList<AppCommand> commands {
        {QStringLiteral("ui.copy"), QStringLiteral("Copy"), {}, true, [this] { ran << QStringLiteral("menu copy"); }},
    };
    AppMenus::Hooks hooks;
    hooks.commands = [&commands] { return commands; };
    menus({AppMode::files}, hooks);
    // Stays alive to the end of the test and so covers each key click below.
    MenuShortcutGuard guard;

    // A table and a grid whose actions say what reached them.
    FileTableActions actions;
    // The label differs from the command's "menu copy", so the record shows which side took F5.
    actions.copy = [this] { ran << QStringLiteral("list copy"); };
    actions.typed = [this](const QString& text) { ran << u"typed " + text; };
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* table = new FileListTableView;
    auto* grid = new ThumbnailGridView;
    auto* field = new QLineEdit;
    for (QWidget* list : {static_cast<QWidget*>(table), static_cast<QWidget*>(grid), static_cast<QWidget*>(field)})
        layout->addWidget(list);
    table->setKeymap(&keymap);
    table->setActions(actions);
    grid->setKeymap(&keymap);
    ThumbnailGrid shown;
    // The grid gets its actions as part of the content it is told to show, while the table takes
    // them through a setter.
    shown.rows.actions = actions;
    grid->apply(shown);
    window->setCentralWidget(central);
    window->show();
    // Keyboard focus and window shortcuts work only in the active window, so without this the key
    // clicks below would prove nothing.
    QApplication::setActiveWindow(window.get());

    for (QWidget* list : {static_cast<QWidget*>(table), static_cast<QWidget*>(grid)}) {
        ran.clear();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F5);
        QTest::keyClick(list, Qt::Key_A);
        // The whole record is compared, so F5 that ran both the list's action and the menu's
        // command would fail here.
        EXPECT_EQ(ran, QStringList({QStringLiteral("list copy"), QStringLiteral("typed a")}));
    }
    // Keys the menus own still reach them.
    QTest::keyClick(table, Qt::Key_T, Qt::ControlModifier);
    // This is the fake tabs' own record of new tabs, not the fixture's list of addresses.
    EXPECT_EQ(tabs->opened.size(), 1);

    ran.clear();
    // A line edit has no use for F5, so here the same key goes on to the menu's command.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F5);
    EXPECT_EQ(ran, QStringList {QStringLiteral("menu copy")});
}
