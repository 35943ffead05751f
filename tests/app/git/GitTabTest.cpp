// Pull, commit and push from a tab, in real repositories with a real origin.
#include "GitFixture.h"
#include "app/chrome/TabDialogs.h"
#include "app/chrome/TabModals.h"
#include "app/git/GitCommitSheet.h"
#include "core/base/FileName.h"
#include "core/git/GitTrust.h"
#include "core/tools/ToolRun.h"
#include "support/Screenshot.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QElapsedTimer>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace quon::test {
namespace {

// Adds nothing to GitFixture; the name of its own groups these tests as one suite.
class GitTabTest : public GitFixture { };

// A process that still runs (a zombie has ended).
bool alive(const QString& pid)
{
    // Linux keeps a stat file under /proc for as long as a process has an entry, so a file that
    // does not open means the process has ended and been reaped.
    QFile stat(u"/proc/"_s + pid + u"/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    // The program name stands in parentheses and may hold spaces or a ')' itself, so the search
    // runs from the end. In "42 (sh) S 1" the last ')' is at index 6 and the state letter at 8,
    // hence close + 2. An empty read gives -1 and counts as ended.
    const qsizetype close = fields.lastIndexOf(')');
    return close >= 0 && fields.mid(close + 2, 1) != "Z";
}

TEST_F(GitTabTest, CommitAndPushTwoOfThreeChangesThroughTheSheet)
{
    // A staged rename, an edit and an untracked file. Git reports the rename as one change, not as
    // a deletion and an addition, which makes three in all.
    git({u"mv"_s, u"a.txt"_s, u"renamed.txt"_s});
    dir.write(u"repo/b.txt"_s, "changed\n");
    dir.write(u"repo/u.txt"_s, "untracked\n");
    AppModel& tab = repositoryTab(true);
    // The status arrives from another process, so the test has to turn the event loop before the
    // sheet can be opened on it.
    ASSERT_TRUE(turnedUntil([&] { return tab.left().gitStatus() && tab.left().gitStatus()->changes.size() == 3; }));

    QWidget window;
    window.resize(900, 600);
    window.show();
    TabModals modals(window);
    TabDialogs::install(modals, tab);
    modals.setActive(true);
    EXPECT_TRUE(tab.runCommand(u"git.commit"_s));
    ASSERT_TRUE(turnedUntil([&] { return qobject_cast<GitCommitSheet*>(modals.shown()) != nullptr; }));
    auto* sheet = qobject_cast<GitCommitSheet*>(modals.shown());
    // The sheet opens with the three changes picked. The click below takes u.txt out again; its
    // checkbox is found by the path, which serves as object name.
    EXPECT_EQ(sheet->picked().size(), 3);
    sheet->findChild<QCheckBox*>(u"u.txt"_s)->click();
    auto* commitAndPush = sheet->findChild<QPushButton*>(u"commitAndPush"_s);
    EXPECT_FALSE(commitAndPush->isEnabled()) << "no message yet";
    QTest::keyClicks(sheet->findChild<QPlainTextEdit*>(u"message"_s), u"Move a"_s);
    ASSERT_TRUE(commitAndPush->isEnabled());
    EXPECT_TRUE(saveScreenshots(sheet, u"git-commit-sheet"_s));
    commitAndPush->click();
    // Checked before the event loop turns again: the click itself has to clear the request and
    // register the run, so that a second commit cannot be answered from the same request.
    EXPECT_FALSE(tab.git().gitCommit());
    EXPECT_EQ(tab.left().gitRun()->command, u"git add · git commit · git push"_s);
    ended(tab.left());

    const GitRun run = *tab.left().gitRun();
    ASSERT_EQ(run.state.kind, GitRun::State::Kind::done) << run.text().toStdString();
    EXPECT_EQ(run.state.output.status, 0) << run.text().toStdString();
    // The empty format drops the commit header and leaves the name lines. They are sorted so that
    // git's own order does not matter. R100 is a rename whose content is 100% the same.
    QStringList committed = git({u"log"_s, u"-1"_s, u"--name-status"_s, u"--format="_s}).split(u'\n', Qt::SkipEmptyParts);
    committed.sort();
    EXPECT_EQ(committed, (QStringList {u"M\tb.txt"_s, u"R100\ta.txt\trenamed.txt"_s}));
    EXPECT_EQ(git({u"status"_s, u"--porcelain"_s}), u"?? u.txt\n"_s);
    // The branch had no upstream before, so this name exists because the first push was made with
    // -u.
    EXPECT_EQ(git({u"rev-parse"_s, u"--abbrev-ref"_s, u"main@{upstream}"_s}), u"origin/main\n"_s);
    const QString transcript = run.state.output.output;
    // Two picked changes give three paths, as the rename needs its new and its old name. Without
    // a.txt after the "--", the commit would add renamed.txt and leave the deletion of a.txt
    // behind in the index.
    for (const QString& header : {u"$ git add -A -- …\n"_s, u"$ git commit -m Move a -- b.txt renamed.txt a.txt\n"_s, u"$ git push -u origin HEAD\n"_s})
        EXPECT_TRUE(transcript.contains(header)) << transcript.toStdString();
    EXPECT_TRUE(turnedUntil([&] { return tab.left().gitStatus() && tab.left().gitStatus()->upstream; }))
        << "listed again, with the new status";
}

TEST_F(GitTabTest, APullListsThePanelsOfTheRepositoryAgainAndLeavesOthersAlone)
{
    // The push gives main an upstream to pull from, and gives the clone made next a branch to
    // start with.
    git({u"push"_s, u"-q"_s, u"-u"_s, u"origin"_s, u"main"_s});
    const QString other = dir.file(u"other"_s);
    git({u"clone"_s, u"-q"_s, origin, other}, dir.path());
    // Commits from a second clone, which puts origin one commit ahead of the repository under
    // test. That repository learns of it by pulling.
    const auto pushFromOther = [&](const QString& name) {
        dir.write(u"other/sub/"_s + name, "new\n");
        git({u"add"_s, u"-A"_s}, other);
        git({u"commit"_s, u"-q"_s, u"-m"_s, name}, other);
        git({u"push"_s, u"-q"_s}, other);
    };
    pushFromOther(u"new.txt"_s);

    // The pull starts in the left panel, but the new file lands in sub, which the right panel
    // shows. A refresh of the starting panel alone would therefore fail the test.
    AppModel& tab = repositoryTab(true, root + u"/sub"_s);
    // Both cursors are moved to known files first, so that a listing which puts them back to the
    // top would be noticed.
    pick(tab.left(), u"c.txt"_s);
    pick(tab.right(), u"s.txt"_s);
    tab.git().runGit(GitAction::pull, tab.left());
    ended(tab.left());
    EXPECT_FALSE(tab.left().gitRun()->isTroubled()) << tab.left().gitRun()->text().toStdString();
    EXPECT_EQ(tab.left().gitRun()->summary(), u"1 file changed, 1 insertion(+)"_s);
    ASSERT_TRUE(turnedUntil([&] { return names(tab.right()).contains(u"new.txt"_s); }));
    EXPECT_EQ(cursorName(tab.left()), u"c.txt"_s);
    EXPECT_EQ(cursorName(tab.right()), u"s.txt"_s);

    // A panel outside the repository is not listed again.
    tab.right().navigate(dir.path());
    settle();
    // The generation is compared before and after the pull. The check for later.txt on disk proves
    // that the pull brought something, so an unchanged number cannot come from a pull that did
    // nothing.
    const int generation = tab.right().generation();
    pushFromOther(u"later.txt"_s);
    tab.git().runGit(GitAction::pull, tab.left());
    ended(tab.left());
    EXPECT_TRUE(QFile::exists(root + u"/sub/later.txt"_s));
    EXPECT_EQ(tab.right().generation(), generation);
}

TEST_F(GitTabTest, StoppingEndsTheHookAndTheRun)
{
    // The shell writes its process id and then becomes sleep through exec, so the id in the file
    // is that of the sleeping process. Sleeping for 30 seconds outlasts the 5 second wait below;
    // an end within that time comes from the stop.
    hook(u"pre-push"_s, QStringLiteral("echo $$ > '%1'\nexec sleep 30\n").arg(dir.file(u"hook.pid"_s)).toUtf8());
    AppModel& tab = repositoryTab(true);
    tab.git().runGit(GitAction::push, tab.left());
    EXPECT_TRUE(tab.left().gitRunning());
    // The redirection creates the file before echo fills it, so the test waits for a size above
    // zero. Waiting for mere existence could read an empty id.
    ASSERT_TRUE(turnedUntil([&] { return QFileInfo(dir.file(u"hook.pid"_s)).size() > 0; }));
    const QString pid = QString::fromLatin1(contents(dir.file(u"hook.pid"_s))).trimmed();
    ASSERT_TRUE(alive(pid));
    tab.left().stopGit();
    ended(tab.left());
    EXPECT_EQ(tab.left().gitRun()->state.kind, GitRun::State::Kind::stopped);
    EXPECT_EQ(tab.left().gitRun()->summary(), u"Stopped"_s);
    EXPECT_TRUE(tab.left().gitRun()->isTroubled());
    EXPECT_TRUE(turnedUntil([&] { return !alive(pid); }, 5s)) << "the hook was stopped with git";

    // A tab that goes takes its runs with it.
    QFile::remove(dir.file(u"hook.pid"_s));
    tab.git().runGit(GitAction::push, tab.left());
    // The old file was removed beforehand; otherwise this wait would pass at once and yield the id
    // of the first hook, which is already dead.
    ASSERT_TRUE(turnedUntil([&] { return QFileInfo(dir.file(u"hook.pid"_s)).size() > 0; }));
    const QString again = QString::fromLatin1(contents(dir.file(u"hook.pid"_s))).trimmed();
    dispose();
    EXPECT_TRUE(turnedUntil([&] { return !alive(again); }, 5s));
}

TEST_F(GitTabTest, AnUntrustedRepositoryRunsNothingOfItsOwn)
{
    // The hooks and the setting below touch the same file, so its absence at the end shows that
    // none of them ran.
    const QString marker = dir.file(u"marker"_s);
    for (const QString& name : {u"pre-push"_s, u"pre-commit"_s, u"post-merge"_s, u"post-checkout"_s})
        hook(name, QStringLiteral("touch '%1'\n").arg(marker).toUtf8());
    // Git runs the value of this setting as a command when it looks for changed files, so even
    // reading the status could create the marker.
    git({u"config"_s, u"core.fsmonitor"_s, QStringLiteral("touch '%1'; false").arg(marker)});
    dir.write(u"repo/b.txt"_s, "changed\n");

    AppModel& tab = repositoryTab(false);
    PanelModel& panel = tab.left();
    ASSERT_TRUE(panel.repository());
    EXPECT_FALSE(panel.repositoryTrusted());
    // The refusal is tried by three routes: the named commands, the panel and the tab's git
    // object. Each has to stop before a request or a run comes into being.
    for (const QString& command : {u"git.pull"_s, u"git.commit"_s, u"git.push"_s})
        tab.runCommand(command);
    panel.runGit(GitAction::pull);
    tab.git().runGit(GitAction::push, std::nullopt, panel);
    EXPECT_FALSE(tab.git().gitCommit());
    EXPECT_FALSE(panel.gitRun());

    // Trust withdrawn while the sheet is open: its answer runs nothing.
    tab.git().setRepositoryTrusted(true, panel);
    // The trusted status must have arrived before the marker is removed, or its own commands could
    // create the marker again afterwards.
    ASSERT_TRUE(turnedUntil([&] { return panel.gitStatus() && !panel.gitStatus()->isClean(); }));
    QFile::remove(marker); // a trusted status may run the repository's own commands
    tab.git().runGit(GitAction::commit, panel);
    ASSERT_TRUE(tab.git().gitCommit());
    // Trust is taken away in the shared store, behind the back of the open request. The commit
    // call therefore has to ask for trust again and cannot rely on the check made when the request
    // was opened.
    GitTrust::shared().stopTrusting(*panel.repository());
    tab.git().commit(tab.git().gitCommit()->status.changes, u"m"_s, true);
    EXPECT_FALSE(tab.git().gitCommit());
    EXPECT_EQ(tab.failure(), u"Pull, commit and push are off until you trust this repository"_s);
    EXPECT_FALSE(panel.gitRun());
    // Time for a wrongly started process to reach its touch; checking at once could pass before
    // the marker appears.
    turnFor(300ms);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(GitTabTest, ACommitWhoseRepositoryWasReplacedRunsNothing)
{
    dir.write(u"repo/b.txt"_s, "changed\n");
    AppModel& tab = repositoryTab(true);
    tab.git().runGit(GitAction::commit, tab.left());
    ASSERT_TRUE(tab.git().gitCommit());
    // The panel moves to another repository at a place of its own.
    const QString elsewhere = dir.file(u"elsewhere"_s);
    // The new place is a valid repository too, so committing there would be possible. The request
    // has to be compared with the panel's present repository, not just with the presence of one.
    sandbox.makeRepository(elsewhere, {u"x.txt"_s});
    tab.left().navigate(elsewhere);
    settle();
    tab.git().commit(tab.git().gitCommit()->status.changes, u"m"_s, false);
    EXPECT_EQ(tab.failure(), u"The panel has left the repository; nothing was committed."_s);
    EXPECT_FALSE(tab.left().gitRun());
    // The count is still that of the first commit, so the answer did not reach the old repository
    // either.
    EXPECT_EQ(git({u"rev-list"_s, u"--count"_s, u"HEAD"_s}), u"1\n"_s);
}

TEST_F(GitTabTest, ACommitAfterTheGitFolderWasReplacedRunsNothing)
{
    dir.write(u"repo/b.txt"_s, "changed\n");
    AppModel& tab = repositoryTab(true);
    tab.git().runGit(GitAction::commit, tab.left());
    ASSERT_TRUE(tab.git().gitCommit());
    // Another repository in the same place: trust was given to the one before.
    ASSERT_TRUE(QDir(root + u"/.git"_s).removeRecursively());
    // The path is the same as before but the repository is new. Trust held by path alone would
    // still let the commit through.
    git({u"init"_s, u"-q"_s, u"-b"_s, u"main"_s});
    tab.git().commit(tab.git().gitCommit()->status.changes, u"m"_s, false);
    EXPECT_EQ(tab.failure(), u"Pull, commit and push are off until you trust this repository"_s);
    EXPECT_FALSE(tab.left().gitRun());
    EXPECT_EQ(git({u"status"_s, u"--porcelain"_s, u"b.txt"_s}), u"?? b.txt\n"_s) << "nothing was committed";
}

TEST_F(GitTabTest, NamesThatLookLikeOptionsOrPatternsAreCommittedAsThemselves)
{
    // In order: looks like an option, matches every name as a pattern, is pathspec syntax for the
    // top folder, holds a line break, and is not valid UTF-8.
    const QList<QByteArray> names {"-rf", "*", ":(top)", "new\nline", "bad\xff"};
    for (const QByteArray& name : names) {
        // The file is created from raw bytes with the system call, so that the byte 0xff reaches
        // the disk unchanged.
        const int fd = ::open(FileName::encode(root).append('/').append(name).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0) << name.toStdString();
        ::close(fd);
    }
    AppModel& tab = repositoryTab(true);
    PanelModel& panel = tab.left();
    for (const QByteArray& name : names) {
        // One name is committed per turn, so changes remain until the last of the five and the
        // status is not clean at the start of any turn.
        ASSERT_TRUE(turnedUntil([&] { return panel.gitStatus() && !panel.gitStatus()->isClean(); }));
        const QList<GitChange> all = panel.gitStatus()->changes;
        const auto chosen = std::find_if(all.begin(), all.end(), [&](const GitChange& c) { return c.path == FileName::decode(name); });
        ASSERT_NE(chosen, all.end()) << name.toStdString();
        tab.git().runGit(GitAction::commit,
            GitActions::commitSteps({*chosen}, all, u"add one"_s, false, panel.gitStatus()), panel);
        ended(panel);
        ASSERT_EQ(panel.gitRun()->state.output.status, 0) << panel.gitRun()->text().toStdString();
        // With -z git prints names unquoted, each ended by a null byte, so line breaks and odd
        // bytes can be compared exactly. Had "*" worked as a pattern, the other names still
        // waiting would be listed here too.
        const ToolOutput shown = ToolRun::runBlocking(
            {u"/usr/bin/git"_s, {u"show"_s, u"--name-only"_s, u"-z"_s, u"--format="_s, u"HEAD"_s}, root, sandbox.environment()},
            1 << 20);
        EXPECT_EQ(shown.bytes, name + '\0');
    }
    EXPECT_EQ(git({u"status"_s, u"--porcelain"_s}), QString());
}

TEST_F(GitTabTest, RunsThatFailPrintNothingOrTooMuch)
{
    AppModel& tab = repositoryTab(true);
    PanelModel& panel = tab.left();

    // The runner is replaced by a program that does not exist. Failing to start must still end the
    // run, with the system's reason in the summary.
    panel.runGit(GitAction::pull, std::nullopt, GitRunner {u"/nonexistent/git"_s, sandbox.environment()});
    ended(panel);
    EXPECT_EQ(panel.gitRun()->summary(), u"Could not run /nonexistent/git: No such file or directory"_s);

    // Steps passed in take the place of the usual commit. A status of an unchanged repository
    // succeeds without output, which is the case the placeholder text covers.
    tab.git().runGit(GitAction::commit, GitSteps {{u"status"_s, u"--porcelain"_s}}, panel);
    ended(panel);
    EXPECT_EQ(panel.gitRun()->summary(), u"Done"_s);
    EXPECT_EQ(panel.gitRun()->text(), u"(nothing printed)"_s);

    // The hook prints 5,242,880 bytes, which is 1,048,576 over the limit of 4,194,304. The zero
    // bytes are turned into x to make it plain text.
    hook(u"pre-commit"_s, "head -c 5242880 /dev/zero | tr '\\0' x\n");
    dir.write(u"repo/b.txt"_s, "changed\n");
    tab.git().runGit(GitAction::commit, GitSteps {{u"commit"_s, u"-qam"_s, u"big"_s}}, panel);
    ended(panel);
    EXPECT_TRUE(panel.gitRun()->state.output.truncated);
    EXPECT_EQ(panel.gitRun()->summary(), u"Output truncated at 4,194,304 bytes"_s);
    // A cut output counts as trouble, so the run is not presented like an ordinary success.
    EXPECT_TRUE(panel.gitRun()->isTroubled());

    panel.dismissGitRun();
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel.gitRun());
}

TEST_F(GitTabTest, AMessageIsTakenAsItIs)
{
    dir.write(u"repo/b.txt"_s, "changed\n");
    AppModel& tab = repositoryTab(true);
    tab.git().runGit(GitAction::commit, tab.left());
    ASSERT_TRUE(tab.git().gitCommit());
    // The sheet is built straight from the request, without the tab's dialogs, so its answer goes
    // nowhere until the connection further down is made.
    GitCommitSheet sheet(*tab.git().gitCommit());
    auto* editor = sheet.findChild<QPlainTextEdit*>(u"message"_s);
    auto* commit = sheet.findChild<QPushButton*>(u"commit"_s);
    // White space alone counts as no message, so the button stays off. In the next case the blanks
    // at both ends are cut off, while the one between the words stays.
    editor->setPlainText(u"  \n\t \n"_s);
    EXPECT_FALSE(commit->isEnabled());
    editor->setPlainText(u"  Fix parser\n\n"_s);
    EXPECT_EQ(sheet.message(), u"Fix parser"_s);
    // As a loose argument this text would make git rewrite the last commit. It has to reach git as
    // the value of -m.
    editor->setPlainText(u"--amend"_s);
    QObject::connect(&sheet, &GitCommitSheet::committed, &tab,
        [&tab](const QList<GitChange>& changes, const QString& message, bool push) {
            tab.git().commit(changes, message, push);
        });
    commit->click();
    ended(tab.left());
    EXPECT_EQ(git({u"log"_s, u"-1"_s, u"--format=%s"_s}), u"--amend\n"_s);
    EXPECT_EQ(git({u"rev-list"_s, u"--count"_s, u"HEAD"_s}), u"2\n"_s) << "a new commit, not an amended one";
}

// An HTTP server that wants a password for everything.
class AskingServer {
public:
    AskingServer()
    {
        // No port is given, so the system picks a free one. url() reads it back and is therefore
        // valid only once the server listens.
        server.listen(QHostAddress::LocalHost);
        // One signal may stand for several waiting connections, so the loop takes them until none
        // is left.
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // The socket is also the context of the connection, so the handler goes away with
                // it.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    // Whatever was asked, the answer is 401 with an empty body. The length of 0
                    // tells the client not to wait for more.
                    socket->write("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"x\"\r\n"
                                  "Content-Length: 0\r\nConnection: close\r\n\r\n");
                    // Closes after the pending bytes are written, so the answer is not cut off.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url() const { return u"http://127.0.0.1:%1/repo.git"_s.arg(server.serverPort()); }
    QTcpServer server;
};

TEST_F(GitTabTest, ARemoteThatAsksForAPasswordEndsTheRunWithoutWaiting)
{
    AskingServer remote;
    git({u"remote"_s, u"set-url"_s, u"origin"_s, remote.url()});
    AppModel& tab = repositoryTab(true);
    QElapsedTimer clock;
    clock.start();
    // The server lives on this thread and answers while the event loop turns; a blocking wait for
    // git here would leave both sides waiting.
    tab.git().runGit(GitAction::pull, tab.left());
    ended(tab.left());
    // A password prompt would wait for typing without end, so ten seconds is a wide bound that
    // still tells a refusal from a hang.
    EXPECT_LT(clock.elapsed(), 10000);
    const GitRun run = *tab.left().gitRun();
    EXPECT_TRUE(run.isTroubled());
    // Git words the failure by how far it got: it had no way to ask for a password, or one was
    // offered and refused. Either is accepted.
    EXPECT_TRUE(run.text().contains(u"terminal prompts disabled"_s) || run.text().contains(u"Authentication failed"_s))
        << run.text().toStdString();
}

} // namespace
} // namespace quon::test
