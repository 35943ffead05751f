// A tab's remote places against the real sshd, run as quontest: connecting,
// stopping a login, root mode through sudo, and the terminal application.
#include "app/panel/PanelModel.h"
#include "app/remote/AskpassQueue.h"
#include "app/remote/RemotePlaces.h"
#include "app/settings/AppSettings.h"
#include "app/settings/UserDefaults.h"
#include "app/tab/AppModel.h"
#include "core/askpass/SSHAskpass.h"
#include "core/remote/SFTPFileSystem.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/Shell.h"
#include "support/SshdClientTest.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

using namespace quon;
using namespace quon::test;

namespace {

// The path comes from the build, as a macro, so the tests run the helper that was built with them.
const QString askpassProgram = QStringLiteral(QUON_ASKPASS);

// A started tab whose panels show the user's home, and the program's askpass server asking on it.
class RemotePlacesTest : public SshdClientTest {
protected:
    // A fatal failure or a skip inside the base SetUp only leaves that function, so its outcome is
    // checked here before anything is built. On an early return `tab` stays null, which TearDown
    // relies on.
    void SetUp() override
    {
        SshdClientTest::SetUp();
        if (ranAsUser() || HasFailure() || IsSkipped())
            return;
        // Set before the tab and the askpass server exist, so both start with the scratch folder
        // in their environment.
        state = std::make_unique<ScopedEnv>("QUON_STATE_DIR", scratch.mkdir(QStringLiteral("state")).toUtf8());
        // A settings file of this test's own: the recent hosts start empty, which the tests that
        // expect none remembered need.
        defaults = std::make_unique<UserDefaults>(scratch.file(QStringLiteral("Quondeck.json")));
        settings = std::make_unique<AppSettings>(*defaults);
        TabState initial;
        initial.leftHome = home();
        initial.rightHome = home();
        SFTPFileSystem::install();
        tab = new AppModel(initial, settings.get());
        tab->start();
        AskpassQueue::start(askpassProgram, [this] { return tab; });
        ASSERT_TRUE(SSHAskpass::shared());
        // The first listing has to end here, or it could still be moving the panel when a test
        // reads its location or connects.
        ASSERT_TRUE(turnedUntil([this] { return !panel().isNavigating(); }));
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp failed, and then there may be no tab to close.
        if (!tab)
            return;
        // Closing comes first, then the event loop turns until the tab's operations have ended,
        // and only then is the tab deleted. The result of the wait is ignored, so a hanging
        // operation delays the deletion but does not prevent it.
        tab->closeTab();
        turnedUntil([this] { return tab->runningOperations() == 0; });
        delete tab;
    }

    RemoteHost host() const { return RemoteHost(user(), QStringLiteral("127.0.0.1"), port()); }
    PanelModel& panel() const { return tab->left(); }
    // Writes the server's key as the sole known host, replacing what the file held, so that ssh
    // has no host key to ask about and any question left is about the login.
    void trustHost() const
    {
        QFile knownHosts(home() + QStringLiteral("/.ssh/known_hosts"));
        ASSERT_TRUE(knownHosts.open(QIODevice::WriteOnly));
        knownHosts.write((knownHostsLine() + u'\n').toUtf8());
    }
    // The panel shows `place`, listed.
    bool shows(const VirtualPath& place) const
    {
        // The location alone is not enough: callers read the rows right afterwards, so the
        // navigation must be over too. The long limit leaves time for a real ssh login.
        if (turnedUntil([&] { return panel().location() == place && !panel().isNavigating(); },
                std::chrono::seconds(20)))
            return true;
        ADD_FAILURE() << "the panel shows " << panel().location().display().toStdString() << ", error "
                      << panel().errorMessage().value_or(QString()).toStdString() << ", alert "
                      << tab->failure().value_or(QString()).toStdString();
        return false;
    }
    // Waits for a question but leaves it unanswered in the queue, where the caller reads it.
    bool asked() const
    {
        return turnedUntil([this] { return !tab->askpassQueue().questions().isEmpty(); }, std::chrono::seconds(20));
    }
    QStringList rowNames() const
    {
        QStringList names;
        for (const FileEntry& row : panel().entries())
            names << row.name;
        return names;
    }

    // Members are destroyed in reverse order: the settings go before the defaults they refer to,
    // and the scratch folder that holds the file goes last.
    TempDir scratch;
    std::unique_ptr<ScopedEnv> state;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<AppSettings> settings;
    // Owned by the fixture and deleted in TearDown, while the settings it points to still live.
    AppModel* tab = nullptr;
};

TEST_F(RemotePlacesTest, AConnectListsTheFolderAndRemembersTheHost)
{
    if (ranAsUser())
        return;
    trustHost();
    // The apostrophe and the space would break a path that is not quoted properly on its way to
    // the server.
    const QString folder = home() + QStringLiteral("/it's here");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile(folder + QStringLiteral("/a file")).open(QIODevice::WriteOnly);

    tab->remotePlaces().connect(host(), folder);
    // Read without turning the event loop in between, so connect() must set the activity before it
    // returns.
    ASSERT_TRUE(panel().activity());
    EXPECT_EQ(panel().activity()->text, u"Connecting to " + host().authority() + u"…");
    ASSERT_TRUE(shows(VirtualPath(host(), folder)));
    EXPECT_TRUE(rowNames().contains(QStringLiteral("a file"))) << rowNames().join(u',').toStdString();
    EXPECT_EQ(settings->recentRemotes().value(0), host().authority());
    EXPECT_TRUE(tab->askpassQueue().questions().isEmpty());

    // A file is no place to list: the panel stays.
    const QString file = folder + QStringLiteral("/a file");
    tab->remotePlaces().connect(host(), file);
    ASSERT_TRUE(turnedUntil([this] { return tab->failure().has_value(); }, std::chrono::seconds(20)));
    EXPECT_EQ(tab->failure(), u"Not a directory on " + host().authority() + u": " + file);
    EXPECT_EQ(panel().location(), VirtualPath(host(), folder));
    // Cleared so that the last check of this test sees only a failure from the steps below.
    tab->setFailure(std::nullopt);

    // No path: the login folder. Disconnecting goes back to the side's home.
    tab->remotePlaces().connect(host(), std::nullopt);
    ASSERT_TRUE(shows(VirtualPath(host(), home())));
    EXPECT_TRUE(tab->runCommand(QStringLiteral("net.disconnect")));
    EXPECT_TRUE(shows(VirtualPath(home())));
    EXPECT_FALSE(tab->failure().has_value());
}

TEST_F(RemotePlacesTest, StopDuringTheLoginLeavesNoQuestionAndNoAlert)
{
    if (ranAsUser())
        return;
    trustHost();
    // Without the key the login cannot finish silently, so ssh has to ask and there is a question
    // to stop at.
    QFile::remove(home() + QStringLiteral("/.ssh/id_ed25519"));
    const VirtualPath before = panel().location();
    tab->remotePlaces().connect(host(), std::nullopt);
    ASSERT_TRUE(asked());
    EXPECT_EQ(tab->askpassQueue().questions().first().prompt.host, host().authority());
    ASSERT_TRUE(panel().activity() && panel().activity()->stop);
    panel().activity()->stop();
    // Checked straight after the stop: the question must be gone at once, while the activity and
    // the operation may take a few turns to end.
    EXPECT_TRUE(tab->askpassQueue().questions().isEmpty());
    EXPECT_TRUE(turnedUntil([this] { return !panel().activity(); }));
    // The login gives up without asking again.
    EXPECT_TRUE(turnedUntil([this] { return tab->runningOperations() == 0; }, std::chrono::seconds(20)));
    EXPECT_TRUE(tab->askpassQueue().questions().isEmpty());
    EXPECT_FALSE(tab->failure().has_value());
    EXPECT_EQ(panel().location(), before);
    EXPECT_TRUE(settings->recentRemotes().isEmpty());
}

TEST_F(RemotePlacesTest, RootModeAsksSudoAndLeavesForHomeWhereTheUserMayNotRead)
{
    if (ranAsUser())
        return;
    const QString rootOnly = folder() + QStringLiteral("/root-only");
    EXPECT_TRUE(tab->runCommand(QStringLiteral("ui.root")));
    ASSERT_TRUE(asked());
    // A copy, as answering may change the list it came from.
    const AskpassQuestion question = tab->askpassQueue().questions().first();
    EXPECT_EQ(question.prompt.kind, AskpassPrompt::Kind::secret);
    tab->askpassQueue().answer(question.id, password());
    ASSERT_TRUE(shows(VirtualPath(RemoteHost::root(), home())));
    EXPECT_EQ(panel().location().display(), u"root:" + home());
    EXPECT_TRUE(settings->recentRemotes().isEmpty());

    panel().navigate(VirtualPath(RemoteHost::root(), rootOnly));
    ASSERT_TRUE(shows(VirtualPath(RemoteHost::root(), rootOnly)));
    EXPECT_TRUE(rowNames().contains(QStringLiteral("secret"))) << rowNames().join(u',').toStdString();
    // Leaving root mode here cannot keep the same path, since the user may not read this folder,
    // so the panel falls back to home.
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
    // Writes one argument per line to the record. arg() replaces just %1 and leaves the %s of
    // printf alone.
    program.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > %1\n").arg(shellQuote(record)).toUtf8());
    // Closed before it is run: the text must be on disk, and Linux refuses to execute a file still
    // open for writing.
    program.close();
    ASSERT_TRUE(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The fake's folder comes first, so it wins over a real x-terminal-emulator; the old PATH
    // returns when the test ends.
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
    // The record ends in a newline, so "-e\n/path\n" would split into three parts, the last one
    // empty; skipping empty parts leaves the two arguments.
    const QStringList arguments = QString::fromUtf8(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 2) << arguments.join(u',').toStdString();
    EXPECT_EQ(arguments[0], QStringLiteral("-e"));
    // script gives the command a terminal of its own, and the piped line is typed into the remote
    // shell. A terminal echoes that line with $(pwd) unexpanded, so the folder between two @ signs
    // can come only from the shell having run it there.
    const ShellResult run = shell(u"printf '%s\\n' 'echo \"@$(pwd)@\"; exit' | script -qec "
        + shellQuote(arguments[1]) + u" /dev/null");
    EXPECT_TRUE(run.output.contains(u'@' + folder + u'@')) << run.output.toStdString();
    // By the time the session has ended, the script handed to the terminal must have been removed.
    EXPECT_FALSE(QFile::exists(arguments[1]));
    EXPECT_FALSE(tab->failure().has_value());
}

} // namespace
