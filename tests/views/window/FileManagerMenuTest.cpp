/*
 * Checks the context menu of a panel's path header, on a local folder and on one opened as root.
 * The fixture stores a tab, opens it in a container inside a real window and keeps its model for
 * the test to steer. A helper right-clicks a header and passes the open menu to a callback. The
 * failure case points the tab at a private session bus without a file manager, so triggering the
 * entry has to end in an alert.
 */
#include "model/panel/PanelModel.h"
#include "model/program/TabsFixture.h"
#include "model/tab/AppModel.h"
#include "model/tab/DesktopActions.h"
#include "support/HostsOnLocalDisk.h"
#include "support/Screenshot.h"
#include "support/SessionBus.h"
#include "views/window/DualPanelView.h"
#include "views/window/PanelView.h"
#include "views/window/PathHeader.h"
#include "views/window/TabContainer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

class FileManagerMenuTest : public test::TabsFixture {
protected:
    DualPanelView& showTab()
    {
        const TabState state = savedTab(dir.path(), dir.path());
        // The tab is stored before open() because the model and the container are both asked for
        // it by this id further down.
        store({state}, state.id);
        TabsModel& model = open();
        auto* container = new TabContainer(model, settings);
        (new QVBoxLayout(&window))->addWidget(container);
        window.resize(900, 500);
        window.show();
        tab = model.tab(state.id);
        return *container->host(state.id);
    }

    // Right-clicks the header and hands its open menu to `use`.
    static void rightClick(PathHeader& header, const std::function<void(QMenu&)>& use)
    {
        // Queued before the event is sent, since the menu keeps sendEvent from returning until it
        // closes. The timer fires inside the menu's own loop, so what the lambda captures by
        // reference is still alive.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            use(*menu);
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 8), header.mapToGlobal(QPoint(20, 8)));
        QApplication::sendEvent(&header, &event);
    }

    // Destroyed before the members of the base fixture, so the container in it goes while the
    // settings it was given still live.
    QWidget window;
    AppModel* tab = nullptr;
};

TEST_F(FileManagerMenuTest, TheHeaderMenuOpensTheFolderAndAFailureShowsInTheAlert)
{
    test::SessionBus bus; // nobody owns the file manager's name on it
    const QDBusConnection client = QDBusConnection::connectToBus(QString::fromUtf8(bus.address()), u"menu-client"_s);
    DualPanelView& host = showTab();
    tab->desktop().setBus(client);
    PathHeader& header = host.panel(true).header();

    QAction* chosen = nullptr;
    rightClick(header, [&](QMenu& menu) {
        // Then the Quick Access places.
        ASSERT_EQ(menu.actions().size(), 3);
        chosen = menu.actions().front();
        EXPECT_EQ(chosen->text(), u"Show in File Manager"_s);
        EXPECT_TRUE(chosen->isEnabled());
        menu.grab().save(test::screenshotPath(u"path-header-menu"_s));
        chosen->trigger();
    });
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(test::turnedUntil([&] { return window.findChild<QMessageBox*>() != nullptr; }));
    auto* alert = window.findChild<QMessageBox*>();
    EXPECT_EQ(alert->informativeText(), u"No file manager on this desktop answers (org.freedesktop.FileManager1)."_s);
    test::turnedUntil([&] { return alert->isVisible(); });
    alert->grab().save(test::screenshotPath(u"file-manager-failure"_s));
    alert->reject();
    QDBusConnection::disconnectFromBus(u"menu-client"_s);
}

TEST_F(FileManagerMenuTest, ARootPanelOffersTheEntryDisabled)
{
    DualPanelView& host = showTab();
    test::serveHostsFromLocalDisk();
    tab->right().navigate(VirtualPath(RemoteHost::root(), dir.path()));
    // The header follows the panel's change a turn later.
    ASSERT_TRUE(test::turnedUntil([&] {
        return !tab->right().isNavigating() && tab->right().location().isRemote()
            && host.panel(false).header().path() == tab->right().path();
    }));
    // A callback that is never reached would check nothing, so the flag proves that the menu
    // opened.
    bool offered = false;
    rightClick(host.panel(false).header(), [&](QMenu& menu) {
        offered = true;
        EXPECT_FALSE(menu.actions().front()->isEnabled());
    });
    EXPECT_TRUE(offered);
    test::stopServingHosts();
}

} // namespace
} // namespace quon
