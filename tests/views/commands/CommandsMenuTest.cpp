// The Commands menu and the keys of the tab's commands in the program's window.
#include "WindowFixture.h"
#include "core/fs/ArchiveFileSystem.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "support/ArchiveFixtures.h"
#include "support/PrintQString.h"
#include "views/chrome/AppMenus.h"

#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

class CommandsMenuTest : public WindowFixture {
protected:
    QMenu& commandsMenu()
    {
        for (QAction* top : window->menuBar()->actions())
            if (top->text().remove(u'&') == u"Commands") {
                emit top->menu()->aboutToShow();
                return *top->menu();
            }
        throw std::runtime_error("no Commands menu");
    }

    static QAction* item(QMenu& menu, const QString& title)
    {
        for (QAction* action : menu.actions())
            if (action->text() == title)
                return action;
        return nullptr;
    }
};

TEST_F(CommandsMenuTest, TheMenuListsTheSelectedTabsCommandsWithTheirKeysAndStates)
{
    ArchiveFileSystem::install();
    writeSampleTree(dir.file(u"tree"_s));
    bsdtar({u"-a"_s, u"-cf"_s, dir.file(u"sample.zip"_s), u"docs"_s}, dir.file(u"tree"_s));

    QMenu& menu = commandsMenu();
    EXPECT_EQ(menu.actions().size(), 36);
    EXPECT_EQ(item(menu, u"Copy"_s)->shortcut(), QKeySequence(u"F5"_s));
    EXPECT_EQ(item(menu, u"Show short sizes"_s)->shortcut(), QKeySequence(u"Ctrl+B"_s));
    EXPECT_TRUE(item(menu, u"Move"_s)->isEnabled());
    EXPECT_FALSE(item(menu, u"Diff file"_s)->isEnabled());
    // Find files has an item of its own elsewhere, which carries the key.
    EXPECT_TRUE(item(menu, u"Find files"_s)->shortcut().isEmpty());

    // A second tab whose other panel shows an archive: the menu follows it.
    const QUuid first = tab().id();
    tabs->newTab(AppMode::files);
    settle(tab());
    tab().right().navigate(VirtualPath(dir.file(u"sample.zip"_s), QString()));
    settle(tab());
    EXPECT_FALSE(item(commandsMenu(), u"Move"_s)->isEnabled());
    tabs->select(first);
    EXPECT_TRUE(item(commandsMenu(), u"Move"_s)->isEnabled());
}

TEST_F(CommandsMenuTest, ABoundKeySwapsTheSizeColumnsOnceWhetherTheListOrTheMenuTakesIt)
{
    settings.setShortSizes(false);
    FileListTableView* list = focusedList();
    ASSERT_TRUE(list);
    QTest::keyClick(list, Qt::Key_B, Qt::ControlModifier);
    turnFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(settings.shortSizes());

    // With no list holding the keyboard, the menu item takes the key.
    commandsMenu();
    list->clearFocus();
    window->setFocus();
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
    turnFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(settings.shortSizes());
}

} // namespace
} // namespace quon::test
