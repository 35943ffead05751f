// How remote places look in the window: a host's panel with its banner, the
// root-mode header, and an askpass question over the window. Hosts are served
// from the local disk; no ssh takes part.
#include "model/panel/PanelModel.h"
#include "model/program/TabsFixture.h"
#include "model/settings/Appearance.h"
#include "model/tab/AppModel.h"
#include "model/tab/AskpassQueue.h"
#include "support/HostsOnLocalDisk.h"
#include "support/Screenshot.h"
#include "views/window/TabContainer.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QVBoxLayout>

namespace quon {
namespace {

// The window is a member of this class, so it and the TabContainer inside it are destroyed before
// the members of the base fixture.
class RemoteWindowTest : public test::TabsFixture {
protected:
    // Serving stops here and not at the end of the test body, because a failed ASSERT leaves that
    // body early.
    ~RemoteWindowTest() override { test::stopServingHosts(); }

    AppModel& showTab()
    {
        test::serveHostsFromLocalDisk();
        dir.write(QStringLiteral("notes.txt"), "notes");
        dir.mkdir(QStringLiteral("projects"));
        const TabState state = savedTab(dir.path(), dir.path());
        // The tab is stored before open(), and its id then finds it again in the model.
        store({state}, state.id);
        TabsModel& model = open();
        auto* container = new TabContainer(model, settings);
        (new QVBoxLayout(&window))->addWidget(container);
        window.resize(900, 420);
        window.show();
        return *model.tab(state.id);
    }

    // The window with its open sheet drawn where it shows, as a person sees both.
    QPixmap withSheet(QDialog& sheet)
    {
        QPixmap picture = window.grab();
        QPainter painter(&picture);
        // grab() renders the window and its child widgets but not a dialog, which is a window of
        // its own, so the sheet is painted on at its place. Its corner goes through screen
        // coordinates: a sheet at (250, 180) over a window at (100, 100) lands at (150, 80).
        painter.drawPixmap(window.mapFromGlobal(sheet.mapToGlobal(QPoint(0, 0))), sheet.grab());
        return picture;
    }

    QWidget window;
};

TEST_F(RemoteWindowTest, HostPanelsRootModeAndQuestionsAsTheUserSeesThem)
{
    AppModel& tab = showTab();
    settle(tab);
    const RemoteHost host(QStringLiteral("ann"), QStringLiteral("example.org"), 2222);
    tab.left().navigate(VirtualPath(host, dir.path()));
    tab.right().navigate(VirtualPath(RemoteHost::root(), dir.path()));
    settle(tab);
    ASSERT_EQ(tab.right().location().display(), u"root:" + dir.path());
    tab.left().begin(QStringLiteral("Connecting to ann@example.org:2222…"), [] {});
    // The banner shows only for work that lasts.
    test::turnFor(std::chrono::milliseconds(1200));
    EXPECT_TRUE(test::saveScreenshots(&window, QStringLiteral("remote-panels")));
    tab.left().finish(tab.left().activity()->id);

    std::optional<QString> answered;
    // A cancelled question arrives as nullopt, the same value `answered` starts with. The callback
    // turns it into a text, so the wait below can tell a cancellation from an answer that has not
    // come yet.
    tab.askpassQueue().add({QUuid::createUuid(),
        {host.authority(), QStringLiteral("ann@example.org's password: "), AskpassPrompt::Kind::secret},
        [&](std::optional<QString> answer) { answered = answer.value_or(QStringLiteral("(cancelled)")); }});
    QDialog* sheet = nullptr;
    ASSERT_TRUE(test::turnedUntil([&] { return (sheet = window.findChild<QDialog*>()) && sheet->isVisible(); }));
    QApplication::processEvents();
    window.setPalette(Appearance::lightPalette());
    EXPECT_TRUE(withSheet(*sheet).save(test::screenshotPath(QStringLiteral("askpass-over-window-light"))));
    window.setPalette(Appearance::darkPalette());
    // A dialog does not by default inherit its parent's palette, so it is given the dark one
    // itself.
    sheet->setPalette(Appearance::darkPalette());
    EXPECT_TRUE(withSheet(*sheet).save(test::screenshotPath(QStringLiteral("askpass-over-window-dark"))));
    window.setPalette(QPalette());
    sheet->reject();
    ASSERT_TRUE(test::turnedUntil([&] { return answered.has_value(); }));
    EXPECT_EQ(answered, QStringLiteral("(cancelled)"));
    EXPECT_TRUE(tab.askpassQueue().questions().isEmpty());
}

} // namespace
} // namespace quon
