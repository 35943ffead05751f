#include "core/sftp/SFTPConnections.h"
#include "model/program/TabsFixture.h"
#include "support/HostsOnLocalDisk.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/chrome/AppMenus.h"
#include "views/chrome/NewTabControl.h"
#include "views/chrome/RootToggle.h"
#include "views/chrome/TabButton.h"
#include "views/chrome/TabStrip.h"
#include "views/window/MainWindow.h"
#include "widgets/SymbolButton.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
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

    ~MainWindowChromeTest() override { window.reset(); }

    template<typename T> T* visible()
    {
        QCoreApplication::processEvents();
        for (T* child : window->findChildren<T*>())
            if (child->isVisible())
                return child;
        return nullptr;
    }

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

// The update check is in the Help menu exactly when the program is built with it.
TEST_F(MainWindowChromeTest, HelpOffersTheUpdateCheckOnlyWhenItIsBuilt)
{
    EXPECT_EQ(item(QStringLiteral("Help"), QStringLiteral("Check for Updates…")) != nullptr, bool(QUON_UPDATE_CHECK));
    EXPECT_TRUE(item(QStringLiteral("Help"), QStringLiteral("Quondeck Website")));
}

} // namespace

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
    QTRY_VERIFY(visible<QMessageBox>() != nullptr);
    EXPECT_EQ(visible<QMessageBox>()->informativeText(), QStringLiteral("Cannot rename entries inside archives."));

    // Away and back: the alert goes without an answer and comes back.
    tabs->select(second.id());
    EXPECT_EQ(visible<QMessageBox>(), nullptr);
    EXPECT_TRUE(first.failure().has_value());
    tabs->select(first.id());
    QTRY_VERIFY(visible<QMessageBox>() != nullptr);
    QTest::keyClick(visible<QMessageBox>(), Qt::Key_Return);
    EXPECT_EQ(first.failure(), std::nullopt);
    QTRY_COMPARE(visible<QMessageBox>(), nullptr);
}

TEST_F(MainWindowChromeTest, MenusAndTheStripActOnTheTabs)
{
    QAction* next = item(QStringLiteral("Window"), QStringLiteral("Show Next Tab"));
    QAction* newTab = item(QStringLiteral("File"), QStringLiteral("New Tab"));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(newTab, nullptr);
    EXPECT_EQ(newTab->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_FALSE(next->isEnabled());

    TabStrip* strip = visible<TabStrip>();
    ASSERT_NE(strip, nullptr);
    QTest::mouseClick(strip->newTabControl()->plusButton(), Qt::LeftButton);
    ASSERT_EQ(tabs->tabs().size(), 2);
    settle(tabs->selected());
    EXPECT_TRUE(next->isEnabled());
    next->trigger();
    EXPECT_EQ(tabs->selectedID(), tabs->tabs().first()->id());

    // The strip of the tab now shown closes the other tab with a middle click.
    strip = visible<TabStrip>();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->buttons().size(), 2);
    QTest::mouseClick(strip->buttons()[1], Qt::MiddleButton, {}, QPoint(30, 16));
    EXPECT_EQ(tabs->tabs().size(), 1);
    EXPECT_FALSE(next->isEnabled());
}

// The root toggle as the strip shows it in the window: while files show, red
// over a panel in root mode, which a click takes back to its folder, and a
// click over a plain panel starts root mode there.
TEST_F(MainWindowChromeTest, TheRootToggleShowsRootModeAndAClickTogglesIt)
{
    quon::test::serveHostsFromLocalDisk();
    const auto stopServing = qScopeGuard([] { quon::test::stopServingHosts(); });
    AppModel& tab = tabs->selected();
    PanelModel& panel = tab.activePanel();
    const QString folder = panel.location().real;
    TabStrip* strip = visible<TabStrip>();
    ASSERT_NE(strip, nullptr);
    RootToggle* toggle = strip->rootToggle();
    EXPECT_TRUE(toggle->isVisible());
    EXPECT_FALSE(toggle->rootMode());

    panel.navigate(VirtualPath(RemoteHost::root(), folder));
    settle(tab);
    // The strip follows the panel's change an event later.
    EXPECT_TRUE(quon::test::turnedUntil([&] { return toggle->rootMode(); }));
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Leave root mode (Ctrl+Alt+R)"));
    EXPECT_TRUE(quon::test::saveScreenshots(window.get(), QStringLiteral("root-toggle-on")));
    QTest::mouseClick(toggle, Qt::LeftButton);
    settle(tab);
    EXPECT_EQ(panel.location(), VirtualPath(folder));
    EXPECT_TRUE(quon::test::turnedUntil([&] { return !toggle->rootMode(); }));

    // Into root mode: the panel logs in at its folder; stopped here, as the test has no password to give.
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(panel.activity());
    EXPECT_EQ(panel.activity()->text, QStringLiteral("Connecting to root…"));
    panel.activity()->stop();
    EXPECT_TRUE(quon::test::turnedUntil([&] { return tab.runningOperations() == 0 && !panel.activity(); }));
    SFTPConnections::shared().drop(RemoteHost::root());
    EXPECT_EQ(panel.location(), VirtualPath(folder));

    // A terminal tab has no root mode to offer.
    tab.setMode(AppMode::terminal);
    EXPECT_TRUE(quon::test::turnedUntil([&] { return toggle->isHidden(); }));
}
