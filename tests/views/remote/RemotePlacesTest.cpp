// A tab's remote places against the real sshd, run as quontest: connecting,
// stopping a login, root mode through sudo, the terminal application, and
// copies and deletions driven by keys in the tab's window.
#include "model/remote/RemoteTabFixture.h"

#include "core/askpass/SSHAskpass.h"
#include "core/fs/Scratch.h"
#include "core/remote/RemoteShell.h"
#include "core/remote/SFTPFileSystem.h"
#include "model/ops/OperationCenter.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "model/tab/AskpassQueue.h"
#include "model/tab/RemotePlaces.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/Shell.h"
#include "support/TempDir.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/ops/OverwriteSheet.h"
#include "views/ops/PermanentDeleteSheet.h"
#include "views/window/DualPanelView.h"
#include "views/window/PanelView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <csignal>
#include <memory>
#include <unistd.h>

using namespace quon;
using namespace quon::test;

namespace {

// A started tab whose panels show the user's home, and the program's askpass server asking on it.
class RemotePlacesTest : public RemoteTabFixture {
protected:
    // Order matters here: the tab must exist before the askpass server is started on it, and the
    // first listing must end before a test runs, since tests read the panel's location as their
    // starting point. A failed ASSERT here keeps googletest from running the test body.
    void SetUp() override
    {
        RemoteTabFixture::SetUp();
        // Leaving here keeps `tab` null. A failure or a skip stops the test body by itself, but
        // ranAsUser() does not, so each test asks it again before it touches the tab.
        if (ranAsUser() || HasFailure() || IsSkipped())
            return;
        tab = new AppModel(atHome(), settings.get());
        tab->start();
        startAskpass([this] { return tab; });
        ASSERT_TRUE(turnedUntil([this] { return !panel().isNavigating(); }));
    }
    // Runs after an early return from SetUp() too, so closeTab() can be handed a null `tab`.
    void TearDown() override { closeTab(tab); }

    PanelModel& panel() const { return tab->left(); }
    // The panel, the left one unless named, shows `place`, listed.
    bool shows(const VirtualPath& place, const PanelModel* side = nullptr) const
    {
        // An equal location is not enough: while a listing still runs the place does not count as
        // shown, so callers may read the entries right after this returns true.
        const PanelModel& shown = side ? *side : panel();
        if (turnedUntil([&] { return shown.location() == place && !shown.isNavigating(); }, std::chrono::seconds(20)))
            return true;
        // Reported without ending the test, so callers that cannot go on wrap shows() in
        // ASSERT_TRUE. The count of open questions tells a login that waits for an answer from one
        // that is merely slow.
        ADD_FAILURE() << "the panel shows " << shown.location().display().toStdString() << ", error "
                      << shown.errorMessage().value_or(QString()).toStdString() << ", alert "
                      << tab->failure().value_or(QString()).toStdString() << ", questions "
                      << tab->askpassQueue().questions().size();
        return false;
    }
    // Waits until a question stands in the tab's queue. A timeout only returns false, so the
    // caller has to assert it before taking the first question.
    bool asked() const
    {
        return turnedUntil([this] { return !tab->askpassQueue().questions().isEmpty(); }, std::chrono::seconds(20));
    }
    // The sheet of type T the window shows, if any.
    template<typename T> static T* sheet(const QWidget& window)
    {
        // findChildren() searches the whole tree below the window and also returns hidden widgets.
        // The visibility check passes over a sheet that is closed but not yet destroyed. The
        // pointer stays the window's own.
        for (T* child : window.findChildren<T*>())
            if (child->isVisible())
                return child;
        return nullptr;
    }
    QStringList rowNames() const
    {
        // The entries can include the row for the way up besides the real names, so tests look for
        // a name in this list and do not compare it as a whole.
        QStringList names;
        for (const FileEntry& row : panel().entries())
            names << row.name;
        return names;
    }

    // Made with new in SetUp() and handed to closeTab() in TearDown(). Null when SetUp() left
    // early.
    AppModel* tab = nullptr;
};

TEST_F(RemotePlacesTest, AConnectListsTheFolderAndRemembersTheHost)
{
    if (ranAsUser())
        return;
    trustHost();
    // The apostrophe and the space would split or end a word in a shell command, so this name
    // shows that the path gets through the connection unchanged.
    const QString folder = home() + QStringLiteral("/it's here");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Opening for writing is enough to create the empty file; the temporary QFile closes it at the
    // end of the statement.
    QFile(folder + QStringLiteral("/a file")).open(QIODevice::WriteOnly);

    tab->remotePlaces().connect(host(), folder);
    // Checked without turning the event loop, so connect() has to set the activity before it
    // returns. It is an ASSERT because the next line dereferences it.
    ASSERT_TRUE(panel().activity());
    EXPECT_EQ(panel().activity()->text, u"Connecting to " + host().authority() + u"…");
    ASSERT_TRUE(shows(VirtualPath(host(), folder)));
    EXPECT_TRUE(rowNames().contains(QStringLiteral("a file"))) << rowNames().join(u',').toStdString();
    // value(0) gives an empty string when the list is empty, so a host that was not remembered
    // fails the comparison and does not crash the test.
    EXPECT_EQ(settings->recentRemotes().value(0), host().authority());
    EXPECT_TRUE(tab->askpassQueue().questions().isEmpty());

    // A file is no place to list: the panel stays.
    const QString file = folder + QStringLiteral("/a file");
    tab->remotePlaces().connect(host(), file);
    ASSERT_TRUE(turnedUntil([this] { return tab->failure().has_value(); }, std::chrono::seconds(20)));
    EXPECT_EQ(tab->failure(), u"Not a directory on " + host().authority() + u": " + file);
    EXPECT_EQ(panel().location(), VirtualPath(host(), folder));
    // The alert stays until it is cleared. Left in place, it would make the check at the end of
    // this test fail although the later steps worked.
    tab->setFailure(std::nullopt);

    // No path: the login folder. Disconnecting goes back to the side's home.
    tab->remotePlaces().connect(host(), std::nullopt);
    ASSERT_TRUE(shows(VirtualPath(host(), home())));
    EXPECT_TRUE(tab->runCommand(QStringLiteral("net.disconnect")));
    EXPECT_TRUE(shows(VirtualPath(home())));
    EXPECT_FALSE(tab->failure().has_value());
}

TEST_F(RemotePlacesTest, DisconnectKeepsTheSessionWhileAnyPanelOfAnyTabShowsTheHost)
{
    if (ranAsUser())
        return;
    trustHost();
    TabState initial;
    initial.leftHome = home();
    initial.rightHome = home();
    AppModel other(initial, settings.get());
    // What the tab list installs: each tab sees both.
    for (AppModel* each : {tab, &other})
        each->remotePlaces().everyTab = [&] { return QList<const TabPanels*> {tab, &other}; };
    other.start();
    ASSERT_TRUE(turnedUntil([&] { return !other.left().isNavigating(); }));
    const VirtualPath remoteHome(host(), home());
    tab->remotePlaces().connect(host(), home());
    ASSERT_TRUE(shows(remoteHome));
    // Asked for only after the left panel shows the host, so the connection is already open when
    // this navigation begins.
    tab->right().navigate(remoteHome);
    other.remotePlaces().connect(host(), home());
    ASSERT_TRUE(shows(remoteHome, &tab->right()));
    ASSERT_TRUE(shows(remoteHome, &other.left()));
    // Taken once three panels in two tabs show the host. Comparing process ids later proves that
    // the same ssh processes still serve it, which isConnected() alone would not tell from a quick
    // reconnect.
    const QList<pid_t> serving = children(QStringLiteral("ssh"));

    // Each panel counts while it is on its way back: the first to arrive finds the other still there.
    tab->remotePlaces().disconnect(tab->left());
    tab->remotePlaces().disconnect(tab->right());
    ASSERT_TRUE(shows(VirtualPath(home())));
    ASSERT_TRUE(shows(VirtualPath(home()), &tab->right()));
    // The other tab still shows the host.
    EXPECT_TRUE(SFTPConnections::shared().isConnected(host()));
    // A reload has to go through the session, so it shows that the connection still works and is
    // not just listed as open.
    other.left().reload();
    EXPECT_TRUE(turnedUntil([&] { return !other.left().isNavigating(); }, std::chrono::seconds(20)));
    // googletest evaluates the streamed text only when the check fails, and then the optional
    // holds a value, so the dereference is valid.
    EXPECT_FALSE(other.left().errorMessage().has_value()) << other.left().errorMessage()->toStdString();
    EXPECT_EQ(children(QStringLiteral("ssh")), serving) << "the other tab keeps working on the open session";

    // The last panel on the host lets it go once it is back.
    other.remotePlaces().disconnect(other.left());
    EXPECT_TRUE(turnedUntil([&] { return !SFTPConnections::shared().isConnected(host()); }, std::chrono::seconds(20)));
    EXPECT_EQ(other.left().location(), VirtualPath(home()));
    // `other` lives on the stack and is not covered by TearDown(). It is closed here, and its
    // operations are waited for, before it goes out of scope.
    other.closeTab();
    EXPECT_TRUE(turnedUntil([&] { return other.runningOperations() == 0; }));
}

TEST_F(RemotePlacesTest, StopDuringTheLoginLeavesNoQuestionAndNoAlert)
{
    if (ranAsUser())
        return;
    trustHost();
    // Without its key the login has to ask for a secret, and that holds it at a point where it can
    // be stopped.
    QFile::remove(home() + QStringLiteral("/.ssh/id_ed25519"));
    const VirtualPath before = panel().location();
    tab->remotePlaces().connect(host(), std::nullopt);
    ASSERT_TRUE(asked());
    EXPECT_EQ(tab->askpassQueue().questions().first().prompt.host, host().authority());
    ASSERT_TRUE(panel().activity() && panel().activity()->stop);
    // The next check follows without turning the event loop, so stop() must withdraw the question
    // at once. The activity and the login itself may take longer to end and are waited for
    // separately.
    panel().activity()->stop();
    EXPECT_TRUE(tab->askpassQueue().questions().isEmpty());
    EXPECT_TRUE(turnedUntil([this] { return !panel().activity(); }));
    // The login gives up without asking again.
    EXPECT_TRUE(turnedUntil([this] { return tab->runningOperations() == 0; }, std::chrono::seconds(20)));
    EXPECT_TRUE(tab->askpassQueue().questions().isEmpty());
    EXPECT_FALSE(tab->failure().has_value());
    EXPECT_EQ(panel().location(), before);
    // A host enters the recent list only through a login that succeeded; a stopped one leaves no
    // trace there.
    EXPECT_TRUE(settings->recentRemotes().isEmpty());
}

TEST_F(RemotePlacesTest, RootModeAsksSudoAndLeavesForHomeWhereTheUserMayNotRead)
{
    if (ranAsUser())
        return;
    const QString rootOnly = folder() + QStringLiteral("/root-only");
    EXPECT_TRUE(tab->runCommand(QStringLiteral("ui.root")));
    ASSERT_TRUE(asked());
    // Copied out of the queue, because answering changes the list that first() refers into. The id
    // then tells the queue which question the password belongs to.
    const AskpassQuestion question = tab->askpassQueue().questions().first();
    EXPECT_EQ(question.prompt.kind, AskpassPrompt::Kind::secret);
    tab->askpassQueue().answer(question.id, password());
    ASSERT_TRUE(shows(VirtualPath(RemoteHost::root(), home())));
    EXPECT_EQ(panel().location().display(), u"root:" + home());
    // Root mode is a place of its own but not a remote host to remember, so the recent list stays
    // empty.
    EXPECT_TRUE(settings->recentRemotes().isEmpty());

    panel().navigate(VirtualPath(RemoteHost::root(), rootOnly));
    ASSERT_TRUE(shows(VirtualPath(RemoteHost::root(), rootOnly)));
    EXPECT_TRUE(rowNames().contains(QStringLiteral("secret"))) << rowNames().join(u',').toStdString();

    // The root-mode header beside a panel on the host, as the user sees them.
    trustHost();
    DualPanelView window(*tab, true, *settings);
    window.resize(1000, 460);
    window.show();
    tab->right().navigate(VirtualPath(host(), home()));
    ASSERT_TRUE(shows(VirtualPath(host(), home()), &tab->right()));
    turnFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(saveScreenshots(&window, QStringLiteral("root-mode-beside-sshd")));

    // The panel stands in root-only at this moment. Leaving root mode would normally keep the
    // path, but the user may not read this folder, so the panel ends up at home.
    tab->remotePlaces().toggleRoot();
    EXPECT_TRUE(shows(VirtualPath(home())));
}

TEST_F(RemotePlacesTest, TheTerminalGetsAScriptThatOpensTheRemoteFolder)
{
    if (ranAsUser())
        return;
    trustHost();
    const QString bin = scratch.mkdir(QStringLiteral("bin"));
    const QString record = scratch.file(QStringLiteral("arguments"));
    const QString fake = bin + QStringLiteral("/x-terminal-emulator");
    QFile program(fake);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // The fake terminal writes each argument on a line of its own, so the number of lines in the
    // record is the number of arguments it was given. The path of the record is quoted for the
    // shell.
    program.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > %1\n").arg(shellQuote(record)).toUtf8());
    program.close();
    ASSERT_TRUE(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The folder with the fake comes first, so it is found ahead of a real x-terminal-emulator.
    // The terminal named in the settings does not exist, which makes the program turn to this one.
    const ScopedEnv path("PATH", (bin + u':' + qEnvironmentVariable("PATH")).toUtf8());
    settings->setTerminalApp(QStringLiteral("no-such-terminal"));

    const QString folder = home() + QStringLiteral("/term dir");
    ASSERT_TRUE(QDir().mkpath(folder));
    tab->remotePlaces().connect(host(), folder);
    ASSERT_TRUE(shows(VirtualPath(host(), folder)));
    EXPECT_TRUE(tab->runCommand(QStringLiteral("terminal.open")));
    // The fake terminal writes its arguments in a process of its own.
    ASSERT_TRUE(turnedUntil([&] { return QFileInfo(record).size() > 0; }, std::chrono::seconds(10)));
    QFile recorded(record);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QStringList arguments = QString::fromUtf8(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 2) << arguments.join(u',').toStdString();
    EXPECT_EQ(arguments[0], QStringLiteral("-e"));
    // script(1) gives the login a terminal, and the piped line is typed into it. The terminal also
    // echoes that line, but with `$(pwd)` unexpanded, so only the real output can hold the folder
    // between two @ signs.
    const ShellResult run
        = shell(u"printf '%s\\n' 'echo \"@$(pwd)@\"; exit' | script -qec " + shellQuote(arguments[1]) + u" /dev/null");
    EXPECT_TRUE(run.output.contains(u'@' + folder + u'@')) << run.output.toStdString();
    // The script opens one login and is gone once it has run.
    EXPECT_FALSE(QFile::exists(arguments[1]));
    EXPECT_FALSE(tab->failure().has_value());

    // A terminal that cannot start leaves no script behind.
    const auto scripts = [] {
        // QDir::System adds entries that are no regular files, such as pipes and sockets, so a
        // leftover of that kind would be counted too.
        return QDir(Scratch::temporary())
            .entryList({QString::fromUtf16(RemoteShell::scriptPrefix) + u'*'}, QDir::Files | QDir::System);
    };
    const QStringList before = scripts();
    // Writing over the file keeps its permissions, so it is still found on the PATH as an
    // executable. Only the start fails, since its interpreter does not exist.
    ASSERT_TRUE(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
    program.write("#!/nonexistent/interpreter\n");
    program.close();
    EXPECT_TRUE(tab->runCommand(QStringLiteral("terminal.open")));
    EXPECT_EQ(tab->failure(), u"Could not start " + fake + u'.');
    EXPECT_EQ(scripts(), before);
}

TEST_F(RemotePlacesTest, CopiesAskAboutClashesAndPauseAndDeletionsNameTheHostInTheWindow)
{
    if (ranAsUser())
        return;
    trustHost();
    // With confirmations off, F5 starts the copy without a sheet. The permanent deletion further
    // down shows its sheet all the same.
    settings->setConfirmOperations(false);
    // The host is this same machine, so both folders lie on the local disk and the test can
    // prepare and read the remote files directly.
    const QString local = home() + QStringLiteral("/outgoing");
    const QString remote = home() + QStringLiteral("/incoming");
    ASSERT_TRUE(QDir().mkpath(local) && QDir().mkpath(remote));
    // A failed ASSERT inside the lambda returns only from the lambda; the test goes on with the
    // failure recorded.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(local + QStringLiteral("/kept"), "new kept");
    write(local + QStringLiteral("/replaced"), "new replaced");
    write(remote + QStringLiteral("/kept"), "old kept");
    write(remote + QStringLiteral("/replaced"), "old replaced");
    // 48 << 20 is 50331648 bytes, or 12288 blocks of 4096. Each block starts with its number
    // modulo 256: block 1 with 1, block 255 with 255, block 256 with 0 again. A lost or swapped
    // neighbouring block therefore shows in the final comparison.
    QByteArray big(48 << 20, '\0');
    for (qsizetype i = 0; i < big.size(); i += 4096)
        big[i] = char(i / 4096);
    write(local + QStringLiteral("/big"), big);

    DualPanelView window(*tab, true, *settings);
    window.resize(1000, 500);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    panel().navigate(VirtualPath(local));
    tab->right().navigate(VirtualPath(host(), remote));
    ASSERT_TRUE(shows(VirtualPath(local)));
    ASSERT_TRUE(
        turnedUntil([&] { return rowOf(tab->right(), QStringLiteral("kept")) >= 0; }, std::chrono::seconds(20)));
    QWidget* leftList = window.panel(true).table().view();
    QWidget* rightList = window.panel(false).table().view();
    // Focus decides the active side, and F5 copies from the active panel to the other one. The
    // wait makes sure the key does not arrive before the tab knows which side is active.
    leftList->setFocus();
    ASSERT_TRUE(turnedUntil([&] { return tab->activeIsLeft(); }));

    // F5 onto two names that exist on the host: skip the first, overwrite the second.
    panel().toggleMark(rowOf(panel(), QStringLiteral("kept")));
    panel().toggleMark(rowOf(panel(), QStringLiteral("replaced")));
    QTest::keyClick(leftList, Qt::Key_F5);
    const auto asks = [&](const QString& name) {
        OverwriteSheet* shown = nullptr;
        // The name is compared as well, so the wait does not end on the sheet that still asks
        // about the previous file.
        turnedUntil(
            [&] {
                shown = sheet<OverwriteSheet>(window);
                return shown && shown->question().conflict.target.name() == name;
            },
            std::chrono::seconds(20));
        EXPECT_TRUE(shown) << name.toStdString();
        return shown;
    };
    OverwriteSheet* question = asks(QStringLiteral("kept"));
    ASSERT_TRUE(question);
    QTest::keyClick(question, Qt::Key_S);
    question = asks(QStringLiteral("replaced"));
    ASSERT_TRUE(question);
    QTest::keyClick(question, Qt::Key_Return);
    ASSERT_TRUE(turnedUntil([&] { return tab->runningOperations() == 0; }, std::chrono::seconds(20)));
    EXPECT_EQ(contents(remote + QStringLiteral("/kept")), "old kept");
    EXPECT_EQ(contents(remote + QStringLiteral("/replaced")), "new replaced");
    EXPECT_FALSE(tab->failure().has_value()) << tab->failure()->toStdString();

    // A paused copy holds still until it is resumed, then finishes whole.
    std::shared_ptr<OperationControl> control;
    // Connected only after the first copy is done, so that one is not paused. Pausing inside the
    // signal stops the big copy before the test's own wait returns, and the check on `control`
    // makes it happen once. The lambda refers to locals, so it is disconnected as soon as it has
    // done its work.
    const QMetaObject::Connection pauseAtStart
        = QObject::connect(&OperationCenter::shared(), &OperationCenter::runningChanged, [&] {
              if (!control && !OperationCenter::shared().running().isEmpty()) {
                  control = OperationCenter::shared().running().first()->control();
                  control->pause();
              }
          });
    EXPECT_TRUE(panel().marked().isEmpty()) << "a finished copy lets go of its marks";
    // With no marks left, F5 works on the selected row, which is the big file.
    panel().reportSelection(rowOf(panel(), QStringLiteral("big")), {});
    QTest::keyClick(leftList, Qt::Key_F5);
    ASSERT_TRUE(turnedUntil([&] { return control != nullptr; }));
    QObject::disconnect(pauseAtStart);
    // A block already under way when the pause was set may still be counted, so the number is read
    // only after this time. The second wait then has to leave it unchanged.
    turnFor(std::chrono::milliseconds(1500));
    const int64_t heldAt = control->snapshot().bytesDone;
    turnFor(std::chrono::milliseconds(1000));
    EXPECT_EQ(control->snapshot().bytesDone, heldAt) << "nothing moves while paused";
    EXPECT_LT(heldAt, big.size());
    // A paused copy still counts as running, so waiting for zero operations also means waiting for
    // it to be resumed.
    EXPECT_EQ(tab->runningOperations(), 1);
    control->resume();
    ASSERT_TRUE(turnedUntil([&] { return tab->runningOperations() == 0; }, std::chrono::seconds(60)));
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both 48 MiB arrays on a mismatch.
    EXPECT_TRUE(contents(remote + QStringLiteral("/big")) == big);

    // F8 on the host deletes for good: the sheet names the host, and the rows follow.
    QTest::keyClick(leftList, Qt::Key_Tab);
    ASSERT_TRUE(turnedUntil([&] { return !tab->activeIsLeft(); }));
    tab->right().reportSelection(rowOf(tab->right(), QStringLiteral("kept")), {});
    QTest::keyClick(rightList, Qt::Key_F8);
    PermanentDeleteSheet* confirmation = nullptr;
    // The assignment inside the condition keeps the sheet that ended the wait for use afterwards.
    ASSERT_TRUE(turnedUntil(
        [&] { return (confirmation = sheet<PermanentDeleteSheet>(window)) != nullptr; }, std::chrono::seconds(20)));
    QStringList texts;
    for (const QLabel* label : confirmation->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(u"kept will be deleted from " + host().authority() + u". This cannot be undone."))
        << texts.join(u'|').toStdString();
    QTest::keyClick(confirmation, Qt::Key_Return);
    // rowOf() gives a negative number for a name that is not listed. The row has to vanish without
    // a reload by the test; the next line then checks the disk itself.
    ASSERT_TRUE(turnedUntil([&] { return rowOf(tab->right(), QStringLiteral("kept")) < 0; }, std::chrono::seconds(20)));
    EXPECT_FALSE(QFileInfo::exists(remote + QStringLiteral("/kept")));
    EXPECT_GE(rowOf(tab->right(), QStringLiteral("replaced")), 0);
    EXPECT_GE(rowOf(tab->right(), QStringLiteral("big")), 0);
    EXPECT_EQ(contents(local + QStringLiteral("/kept")), "new kept");
    EXPECT_FALSE(tab->failure().has_value()) << tab->failure()->toStdString();
}

TEST_F(RemotePlacesTest, AListingWhoseSshIsKilledReconnects)
{
    if (ranAsUser())
        return;
    trustHost();
    const QString many = home() + QStringLiteral("/many");
    ASSERT_TRUE(QDir().mkpath(many));
    // Makes 5000 empty files named 1 to 5000, enough that the listing is still under way when its
    // ssh is killed.
    ASSERT_EQ(shell(u"cd " + shellQuote(many) + u" && seq 5000 | xargs touch").status, 0);
    tab->remotePlaces().connect(host(), home());
    ASSERT_TRUE(shows(VirtualPath(host(), home())));
    // Noted before the navigation, since these are the processes to kill and the ones that must
    // not reappear afterwards.
    const QList<pid_t> before = children(QStringLiteral("ssh"));
    ASSERT_FALSE(before.isEmpty());

    panel().navigate(VirtualPath(host(), many));
    // The event loop does not turn between this check and the kills, so the panel is still waiting
    // for its listing when the processes die.
    ASSERT_TRUE(panel().isNavigating());
    for (const pid_t pid : before)
        ::kill(pid, SIGKILL);
    ASSERT_TRUE(shows(VirtualPath(host(), many)));
    // The exact count also rules out names listed twice, once from the broken listing and once
    // from the repeated one.
    EXPECT_EQ(panel().entries().size(), 5000 + 1) << "every name, and the way up";
    EXPECT_FALSE(tab->failure().has_value()) << tab->failure()->toStdString();
    const QList<pid_t> after = children(QStringLiteral("ssh"));
    EXPECT_FALSE(after.isEmpty());
    for (const pid_t pid : after)
        EXPECT_FALSE(before.contains(pid)) << "a new ssh serves the host";

    // The new connection serves the next listing too.
    panel().navigate(VirtualPath(host(), home()));
    EXPECT_TRUE(shows(VirtualPath(host(), home())));
}

TEST_F(RemotePlacesTest, AHostWithoutSftpSaysSoAndNothingHangs)
{
    if (ranAsUser())
        return;
    // A second sshd of quontest's own, with no sftp subsystem.
    const QString server = scratch.mkdir(QStringLiteral("plain-sshd"));
    ASSERT_EQ(shell(u"ssh-keygen -q -t ed25519 -N '' -f " + shellQuote(server + u"/host_key")).status, 0);
    // Binding to port 0 lets the system choose a free port, which is printed and released when
    // python ends. Output that is no number becomes 0 in toInt() and is caught by the check below.
    const int plainPort = shell(QStringLiteral("/usr/bin/python3 -c 'import socket; s = socket.socket(); "
                                               "s.bind((\"127.0.0.1\", 0)); print(s.getsockname()[1])'"))
                              .output.trimmed()
                              .toInt();
    ASSERT_GT(plainPort, 0);
    QFile config(server + QStringLiteral("/sshd_config"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // No Subsystem line is written, so this server refuses the sftp request after a login that
    // succeeds. The first arg() fills %1 with the port; the second fills %2 and %3 with the
    // server's folder and the fixture's folder in one pass.
    config.write(QStringLiteral("ListenAddress 127.0.0.1\nPort %1\nHostKey %2/host_key\nPidFile %2/sshd.pid\n"
                                "AuthorizedKeysFile %3/authorized_keys\nUsePAM no\nPasswordAuthentication no\n"
                                "KbdInteractiveAuthentication no\nStrictModes no\n")
                     .arg(plainPort)
                     .arg(server, folder())
                     .toUtf8());
    config.close();
    // sshd insists on being started by its absolute path. It puts itself in the background, so the
    // shell returns here and the server has to be stopped through its pid file.
    const ShellResult started = shell(u"/usr/sbin/sshd -f " + shellQuote(config.fileName()) + u" 2>&1");
    ASSERT_EQ(started.status, 0) << started.output.toStdString();
    // A failed ASSERT returns from the test body, and the guard then still stops the server.
    const auto stop = qScopeGuard([&] { shell(u"kill $(cat " + shellQuote(server + u"/sshd.pid") + u")"); });
    QFile key(server + QStringLiteral("/host_key.pub"));
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    QFile knownHosts(home() + QStringLiteral("/.ssh/known_hosts"));
    ASSERT_TRUE(knownHosts.open(QIODevice::WriteOnly));
    knownHosts.write(QStringLiteral("[127.0.0.1]:%1 ").arg(plainPort).toUtf8() + key.readAll());
    knownHosts.close();

    const VirtualPath before = panel().location();
    const RemoteHost plain(user(), QStringLiteral("127.0.0.1"), plainPort);
    tab->remotePlaces().connect(plain, home());
    ASSERT_TRUE(turnedUntil([this] { return tab->failure().has_value(); }, std::chrono::seconds(20)));
    // The alert carries ssh's own reason.
    EXPECT_EQ(tab->failure(), QStringLiteral("Could not connect.\nsubsystem request failed on channel 0"));
    // The alert may come before the login has wound up, so the end of the operation and of the
    // panel's activity is waited for separately.
    EXPECT_TRUE(turnedUntil([this] { return tab->runningOperations() == 0 && !panel().activity(); }));
    EXPECT_EQ(panel().location(), before);
    EXPECT_TRUE(tab->askpassQueue().questions().isEmpty());
}

} // namespace
