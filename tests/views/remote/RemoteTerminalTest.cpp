// Terminal tabs of remote and root places in the program's window, against the
// real sshd as its user: the tab key of a files tab whose panel shows the host
// opens an ssh login there, and in root mode a root shell through sudo; typed
// commands run, their output shows, and `exit` ends the pane and its tab.
#include "model/remote/RemoteTabFixture.h"

#include "model/panel/PanelModel.h"
#include "model/program/TabsFixture.h"
#include "model/program/TabsModel.h"
#include "model/tab/AppModel.h"
#include "model/tab/RemotePlaces.h"
#include "model/tab/TerminalPanes.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/filelist/FileListTableView.h"
#include "views/terminal/PaneText.h"
#include "views/window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QTest>

using namespace quon;
using namespace quon::test;
using namespace std::chrono_literals;

namespace {

// The program's window over one files tab on the user's home, its askpass server asking on the selected tab.
class RemoteTerminalTest : public RemoteTabFixture, public PaneText {
protected:
    void SetUp() override
    {
        RemoteTabFixture::SetUp();
        if (ranAsUser() || HasFailure() || IsSkipped())
            return;
        defaults->setJson(QStringLiteral("tabs"), QJsonArray {atHome().toJson()});
        tabs = std::make_unique<TabsModel>(*defaults, *settings);
        tabs->refuse = [](const QString&, const QString&) {};
        tabs->confirmClose = [](const QString&, const QString&, std::function<void()>) {};
        startAskpass([this] { return &tabs->selected(); });
        window = std::make_unique<MainWindow>(*tabs, *settings);
        window->resize(900, 560);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(turnedUntil([this] { return !files().left().isNavigating(); }));
    }
    void TearDown() override
    {
        window.reset();
        closeTabs(tabs);
    }

    AppModel& files() const { return *tabs->tabs().first(); }
    bool shows(const VirtualPath& place) const
    {
        return turnedUntil([&] { return files().left().location() == place && !files().left().isNavigating(); }, 20s);
    }
    // The tab key of the files tab (⌘3, Ctrl+3 there), pressed on its focused list:
    // the new terminal tab's pane, once its program runs.
    TerminalSession* openTerminalByKey()
    {
        QWidget* list = window->findChild<FileListTableView*>();
        EXPECT_TRUE(list);
        if (!list)
            return nullptr;
        list->setFocus();
        QTest::keyClick(list, Qt::Key_3, Qt::ControlModifier);
        if (tabs->selected().mode() != AppMode::terminal || !tabs->selected().terminals().current())
            return nullptr;
        TerminalSession* pane = tabs->selected().terminals().current();
        EXPECT_TRUE(turnedUntil([pane] { return pane->isRunning(); }));
        return pane;
    }
    static bool showsSoon(TerminalSession& pane, const QString& text)
    {
        if (screenShows(pane, text, 20s))
            return true;
        ADD_FAILURE() << "the pane shows:\n" << screenText(pane).toStdString();
        return false;
    }
    // The shell's prompt, ending in `sign`, stands before the cursor.
    static bool prompts(TerminalSession& pane, QChar sign)
    {
        if (turnedUntil([&] { return pane.screen().rowText(pane.screen().cursorRow()).endsWith(sign); }, 20s))
            return true;
        ADD_FAILURE() << "no prompt; the pane shows:\n" << screenText(pane).toStdString();
        return false;
    }
    // `exit` in the pane ends its program, and the pane's tab with it.
    void exitEndsTheTab(TerminalSession& pane)
    {
        typeLine(pane, QStringLiteral("exit"));
        EXPECT_TRUE(turnedUntil([this] { return tabs->tabs().size() == 1; }, 20s)) << screenText(pane).toStdString();
        EXPECT_EQ(tabs->selected().mode(), AppMode::files);
    }

    std::unique_ptr<TabsModel> tabs;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(RemoteTerminalTest, TheTabKeyOnAHostOpensAnSshLoginInItsFolder)
{
    if (ranAsUser())
        return;
    trustHost();
    const RemoteHost host = this->host();
    const QString folder = home() + QStringLiteral("/it's a dir");
    ASSERT_TRUE(QDir().mkpath(folder));
    files().remotePlaces().connect(host, folder);
    ASSERT_TRUE(shows(VirtualPath(host, folder)));

    // The panel's own ssh connection stays; the pane's goes with it.
    const QList<pid_t> panelsOwn = children(QStringLiteral("ssh"));
    TerminalSession* pane = openTerminalByKey();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->launch().executable, QStringLiteral("/usr/bin/ssh"));
    EXPECT_EQ(pane->title(), host.authority() + u':' + folder);
    EXPECT_EQ(pane->launch().directory, QDir::homePath());
    ASSERT_TRUE(prompts(*pane, u'$'));
    EXPECT_EQ(pane->busyProgram(), QStringLiteral("ssh"));
    typeLine(*pane, QStringLiteral("echo \"@$(pwd)@$((6 * 7))@$(id -un)\""));
    EXPECT_TRUE(showsSoon(*pane, u'@' + folder + u"@42@" + user()));
    EXPECT_TRUE(saveScreenshots(window.get(), QStringLiteral("terminal-ssh-pane")));

    exitEndsTheTab(*pane);
    EXPECT_TRUE(turnedUntil([&] { return children(QStringLiteral("ssh")) == panelsOwn; }));
}

TEST_F(RemoteTerminalTest, TheTabKeyInRootModeOpensARootShellThatAsksForThePasswordInThePane)
{
    if (ranAsUser())
        return;
    // Root mode itself asks through the askpass helper.
    EXPECT_TRUE(files().runCommand(QStringLiteral("ui.root")));
    ASSERT_TRUE(turnedUntil([this] { return !files().askpassQueue().questions().isEmpty(); }, 20s));
    files().askpassQueue().answer(files().askpassQueue().questions().first().id, password());
    ASSERT_TRUE(shows(VirtualPath(RemoteHost::root(), home())));

    const QList<pid_t> panelsOwn = children(QStringLiteral("sudo"));
    TerminalSession* pane = openTerminalByKey();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->launch().executable, QStringLiteral("/usr/bin/sudo"));
    EXPECT_EQ(pane->launch().arguments, QStringList {QStringLiteral("-s")});
    EXPECT_EQ(pane->title(), u"root: " + home());
    // sudo asks on the pane's own terminal; the password is typed there and not shown.
    ASSERT_TRUE(showsSoon(*pane, QStringLiteral("password for ") + user()));
    typeLine(*pane, password());
    // sudo runs the shell on a terminal of its own: what is typed before its prompt is lost.
    ASSERT_TRUE(prompts(*pane, u'#'));
    typeLine(*pane, QStringLiteral("echo \"@$(pwd)@$(id -u)@\""));
    EXPECT_TRUE(showsSoon(*pane, u'@' + home() + u"@0@"));
    EXPECT_FALSE(screenText(*pane).contains(password()));
    EXPECT_EQ(pane->busyProgram(), QStringLiteral("sudo"));

    exitEndsTheTab(*pane);
    EXPECT_TRUE(turnedUntil([&] { return children(QStringLiteral("sudo")) == panelsOwn; }));
}
