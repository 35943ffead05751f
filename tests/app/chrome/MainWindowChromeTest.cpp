/*
 * Runs the main window over real tabs and works it as a user would, through the tab strip, the
 * menus and message boxes. The fixture stores one saved tab over two directories, opens it, shows
 * the window and settles the tab before a test body starts. The tests find widgets through
 * visible() and actions through item(), then compare what the window shows with the state of the
 * tabs.
 */
#include "app/chrome/AppMenus.h"
#include "app/chrome/NewTabControl.h"
#include "app/chrome/SymbolButton.h"
#include "app/chrome/TabButton.h"
#include "app/chrome/TabStrip.h"
#include "app/shell/TabsFixture.h"
#include "app/window/MainWindow.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

using namespace quon;

namespace {

// The program's window over real tabs: the strip, the menus and each tab's
// dialogs as the window puts them together.
class MainWindowChromeTest : public quon::test::TabsFixture {
protected:
    MainWindowChromeTest()
    {
        store({savedTab(dir.mkdir(QStringLiteral("a")), dir.mkdir(QStringLiteral("b")))});
        open();
        window = std::make_unique<MainWindow>(*tabs, settings);
        window->resize(1000, 560);
        window->show();
        settle(tabs->selected());
    }

    // The window was built on the fixture's tabs and settings, so it has to go before they do.
    ~MainWindowChromeTest() override { window.reset(); }

    // Pending events run first, so that widgets shown or hidden by queued work are counted
    // rightly. Returns the first visible match in the window's whole tree, dialogs included, or
    // null if there is none.
    template<typename T> T* visible()
    {
        QCoreApplication::processEvents();
        for (T* child : window->findChildren<T*>())
            if (child->isVisible())
                return child;
        return nullptr;
    }

    // The menu's title is compared without its mnemonic mark, so "&File" matches "File", while the
    // item's text must match exactly. Returns null when nothing matches.
    QAction* item(const QString& menu, const QString& title)
    {
        for (QAction* top : window->menuBar()->actions())
            if (top->text().remove(u'&') == menu)
                for (QAction* action : top->menu()->actions())
                    if (action->text() == title)
                        return action;
        return nullptr;
    }

    std::unique_ptr<MainWindow> window;
};

} // namespace

// A failure on a tab in the background must not raise its dialog over the selected tab. The tab's
// button asks for attention instead, and the dialog follows once the tab is selected.
TEST_F(MainWindowChromeTest, ATabsDialogWaitsUntilTheTabIsSelected)
{
    AppModel& first = tabs->selected();
    tabs->newTab(AppMode::files);
    AppModel& second = tabs->selected();
    settle(second);
    first.setFailure(QStringLiteral("Cannot rename entries inside archives."));
    EXPECT_EQ(visible<QMessageBox>(), nullptr);
    TabStrip* strip = visible<TabStrip>();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->button(first.id())->tab().needsAttention);
    EXPECT_TRUE(quon::test::saveScreenshots(window.get(), QStringLiteral("main-window-strip")));

    QTest::mouseClick(strip->button(first.id()), Qt::LeftButton, {}, QPoint(30, 16));
    EXPECT_EQ(tabs->selectedID(), first.id());
    // The alert may come on a later turn of the event loop, so the check is repeated until it
    // appears or times out.
    QTRY_VERIFY(visible<QMessageBox>() != nullptr);
    EXPECT_EQ(visible<QMessageBox>()->informativeText(), QStringLiteral("Cannot rename entries inside archives."));

    // Away and back: the alert goes without an answer and comes back.
    tabs->select(second.id());
    EXPECT_EQ(visible<QMessageBox>(), nullptr);
    // Leaving the tab takes down the alert but must keep the failure, or there would be nothing to
    // show on the way back.
    EXPECT_TRUE(first.failure().has_value());
    tabs->select(first.id());
    QTRY_VERIFY(visible<QMessageBox>() != nullptr);
    // Return presses the alert's default button; only this answer clears the failure.
    QTest::keyClick(visible<QMessageBox>(), Qt::Key_Return);
    EXPECT_EQ(first.failure(), std::nullopt);
    QTRY_COMPARE(visible<QMessageBox>(), nullptr);
}

// Goes from one tab to two and back to one. The same action objects are checked throughout, so
// their enabled state has to be kept up to date in place.
TEST_F(MainWindowChromeTest, MenusAndTheStripActOnTheTabs)
{
    QAction* next = item(QStringLiteral("Window"), QStringLiteral("Show Next Tab"));
    QAction* newTab = item(QStringLiteral("File"), QStringLiteral("New Tab"));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(newTab, nullptr);
    EXPECT_EQ(newTab->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    // With a single tab there is no next one to show.
    EXPECT_FALSE(next->isEnabled());

    TabStrip* strip = visible<TabStrip>();
    ASSERT_NE(strip, nullptr);
    QTest::mouseClick(strip->newTabControl()->plusButton(), Qt::LeftButton);
    ASSERT_EQ(tabs->tabs().size(), 2);
    settle(tabs->selected());
    EXPECT_TRUE(next->isEnabled());
    next->trigger();
    // Landing on the first tab shows that the new tab had been selected and that the step wrapped
    // round from the last one.
    EXPECT_EQ(tabs->selectedID(), tabs->tabs().first()->id());

    // The strip of the tab now shown closes the other tab with a middle click.
    strip = visible<TabStrip>();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->buttons().size(), 2);
    // The first tab is selected at this point, so the button at index 1 belongs to the tab in the
    // background.
    QTest::mouseClick(strip->buttons()[1], Qt::MiddleButton, {}, QPoint(30, 16));
    EXPECT_EQ(tabs->tabs().size(), 1);
    EXPECT_FALSE(next->isEnabled());
}
