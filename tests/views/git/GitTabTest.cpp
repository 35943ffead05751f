// Pull, commit and push from a tab, in real repositories with a real origin.
#include "GitFixture.h"
#include "core/base/FileName.h"
#include "core/git/GitRunner.h"
#include "core/git/GitTrust.h"
#include "core/tools/ToolRun.h"
#include "support/Screenshot.h"
#include "views/chrome/TabDialogs.h"
#include "views/chrome/TabModals.h"
#include "views/git/GitCommitSheet.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace quon::test {
namespace {

// The tests below share one pattern: change the repository with the real git, let the tab start a
// run, wait with ended(), then ask git itself what happened. The fixture builds the repository and
// its origin anew for each test, so commit counts start at one.
class GitTabTest : public GitFixture { };

// A process that still runs (a zombie has ended).
bool alive(const QString& pid)
{
    // On Linux this file reads like "812 (sleep) S 1 ...", with the state letter after the name in
    // brackets.
    QFile stat(u"/proc/"_s + pid + u"/stat"_s);
    // No such file means the process has ended and has been collected by its parent.
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    // The name in brackets may itself hold spaces or brackets, so the last ")" is the one that
    // ends it. In "812 (sleep) S" it stands at 10, and the letter at 10 + 2 = 12 is "S", which
    // counts as alive.
    const qsizetype close = fields.lastIndexOf(')');
    return close >= 0 && fields.mid(close + 2, 1) != "Z";
}

TEST_F(GitTabTest, CommitAndPushTwoOfThreeChangesThroughTheSheet)
{
    // Three kinds of change: a rename that git has staged, an edit that is not staged and a file
    // git does not know. The rename counts as one change, which is why three are awaited below and
    // not four.
    git({u"mv"_s, u"a.txt"_s, u"renamed.txt"_s});
    dir.write(u"repo/b.txt"_s, "changed\n");
    dir.write(u"repo/u.txt"_s, "untracked\n");
    AppModel& tab = repositoryTab(true);
    // repositoryTab() returns at the first status it sees, so the count is awaited on its own.
    ASSERT_TRUE(turnedUntil([&] { return tab.left().gitStatus() && tab.left().gitStatus()->changes.size() == 3; }));

    QWidget window;
    window.resize(900, 600);
    window.show();
    TabModals modals(window);
    // This joins the tab's commit request to the modals, so that the command below ends in a sheet
    // on the window.
    TabDialogs::install(modals, tab);
    modals.setActive(true);
    EXPECT_TRUE(tab.runCommand(u"git.commit"_s));
    ASSERT_TRUE(turnedUntil([&] { return qobject_cast<GitCommitSheet*>(modals.shown()) != nullptr; }));
    auto* sheet = qobject_cast<GitCommitSheet*>(modals.shown());
    // The sheet opens with every change picked; the click on the box named after u.txt then takes
    // that one out.
    EXPECT_EQ(sheet->picked().size(), 3);
    sheet->findChild<QCheckBox*>(u"u.txt"_s)->click();
    auto* commitAndPush = sheet->findChild<QPushButton*>(u"commitAndPush"_s);
    EXPECT_FALSE(commitAndPush->isEnabled()) << "no message yet";
    QTest::keyClicks(sheet->findChild<QPlainTextEdit*>(u"message"_s), u"Move a"_s);
    ASSERT_TRUE(commitAndPush->isEnabled());
    EXPECT_TRUE(saveScreenshots(sheet, u"git-commit-sheet"_s));
    commitAndPush->click();
    // The click is answered at once: the request is gone and the run already carries its full
    // command before any event is turned.
    EXPECT_FALSE(tab.git().gitCommit());
    EXPECT_EQ(tab.left().gitRun()->command, u"git add · git commit · git push"_s);
    ended(tab.left());

    const GitRun run = *tab.left().gitRun();
    ASSERT_EQ(run.state.kind, GitRun::State::Kind::done) << run.text().toStdString();
    EXPECT_EQ(run.state.output.status, 0) << run.text().toStdString();
    // R100 is git's mark for a rename with unchanged content. The lines are sorted so that the
    // comparison does not hang on the order git prints them in.
    QStringList committed
        = git({u"log"_s, u"-1"_s, u"--name-status"_s, u"--format="_s}).split(u'\n', Qt::SkipEmptyParts);
    committed.sort();
    EXPECT_EQ(committed, (QStringList {u"M\tb.txt"_s, u"R100\ta.txt\trenamed.txt"_s}));
    // The file that was unticked is still untracked, so the add step did not sweep it in.
    EXPECT_EQ(git({u"status"_s, u"--porcelain"_s}), u"?? u.txt\n"_s);
    EXPECT_EQ(git({u"rev-parse"_s, u"--abbrev-ref"_s, u"main@{upstream}"_s}), u"origin/main\n"_s);
    // The commit names both ends of the rename. With renamed.txt alone, git would commit the new
    // file and leave the deletion of a.txt staged.
    const QString transcript = run.state.output.output;
    for (const QString& header : {u"$ git add -A -- …\n"_s, u"$ git commit -m Move a -- b.txt renamed.txt a.txt\n"_s,
             u"$ git push -u origin HEAD\n"_s})
        EXPECT_TRUE(transcript.contains(header)) << transcript.toStdString();
    // The push gave the branch an upstream, which the status read before the run could not have.
    // Seeing it here proves a fresh read.
    EXPECT_TRUE(turnedUntil([&] { return tab.left().gitStatus() && tab.left().gitStatus()->upstream; }))
        << "listed again, with the new status";
}

TEST_F(GitTabTest, APullListsThePanelsOfTheRepositoryAgainAndLeavesOthersAlone)
{
    // The branch needs an upstream before a pull has something to follow, and the clone below
    // needs a commit to start from.
    git({u"push"_s, u"-q"_s, u"-u"_s, u"origin"_s, u"main"_s});
    const QString other = dir.file(u"other"_s);
    git({u"clone"_s, u"-q"_s, origin, other}, dir.path());
    // Adds a file of one line in a second clone and pushes it, so that origin is ahead of the
    // tab's repository by one commit. One line in one file is also what the pull's summary counts.
    const auto pushFromOther = [&](const QString& name) {
        dir.write(u"other/sub/"_s + name, "new\n");
        git({u"add"_s, u"-A"_s}, other);
        git({u"commit"_s, u"-q"_s, u"-m"_s, name}, other);
        git({u"push"_s, u"-q"_s}, other);
    };
    pushFromOther(u"new.txt"_s);

    // The right panel stands in a folder of the same repository, so a pull started from the left
    // one has to refresh it as well.
    AppModel& tab = repositoryTab(true, root + u"/sub"_s);
    // The cursors are put on known names, since a new listing may move rows: new.txt appears
    // beside s.txt, and the cursor must stay with its name.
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
    // The navigation must have finished listing before the generation is noted, or its own late
    // listing would look like one caused by the pull.
    settle();
    const int generation = tab.right().generation();
    pushFromOther(u"later.txt"_s);
    tab.git().runGit(GitAction::pull, tab.left());
    ended(tab.left());
    // The file proves that the pull did bring something, without which an unchanged generation
    // would mean little.
    EXPECT_TRUE(QFile::exists(root + u"/sub/later.txt"_s));
    EXPECT_EQ(tab.right().generation(), generation);
}

TEST_F(GitTabTest, StoppingEndsTheHookAndTheRun)
{
    // "exec" puts sleep in the place of the shell under the same process id, so the id in the file
    // is the one to watch. Thirty seconds is well beyond the five allowed below, so an early end
    // comes from the stop and not from the sleep running out.
    hook(u"pre-push"_s, QStringLiteral("echo $$ > '%1'\nexec sleep 30\n").arg(dir.file(u"hook.pid"_s)).toUtf8());
    AppModel& tab = repositoryTab(true);
    tab.git().runGit(GitAction::push, tab.left());
    EXPECT_TRUE(tab.left().gitRunning());
    // The shell creates the file before echo writes to it, so its size is awaited and not its mere
    // existence.
    ASSERT_TRUE(turnedUntil([&] { return QFileInfo(dir.file(u"hook.pid"_s)).size() > 0; }));
    const QString pid = QString::fromLatin1(contents(dir.file(u"hook.pid"_s))).trimmed();
    // Without this, a hook that had already ended by itself would pass the check after the stop.
    ASSERT_TRUE(alive(pid));
    tab.left().stopGit();
    ended(tab.left());
    EXPECT_EQ(tab.left().gitRun()->state.kind, GitRun::State::Kind::stopped);
    EXPECT_EQ(tab.left().gitRun()->summary(), u"Stopped"_s);
    EXPECT_TRUE(tab.left().gitRun()->isTroubled());
    // The process may take a moment longer to go than the run takes to report its end, hence a
    // second wait.
    EXPECT_TRUE(turnedUntil([&] { return !alive(pid); }, 5s)) << "the hook was stopped with git";

    // A tab that goes takes its runs with it.
    QFile::remove(dir.file(u"hook.pid"_s));
    tab.git().runGit(GitAction::push, tab.left());
    ASSERT_TRUE(turnedUntil([&] { return QFileInfo(dir.file(u"hook.pid"_s)).size() > 0; }));
    const QString again = QString::fromLatin1(contents(dir.file(u"hook.pid"_s))).trimmed();
    // From here on the tab is not used; what is left of it is the process id read above.
    dispose();
    EXPECT_TRUE(turnedUntil([&] { return !alive(again); }, 5s));
}

TEST_F(GitTabTest, AnUntrustedRepositoryRunsNothingOfItsOwn)
{
    // One file stands witness for the four hooks and the configured command: whichever of them
    // runs creates it.
    const QString marker = dir.file(u"marker"_s);
    for (const QString& name : {u"pre-push"_s, u"pre-commit"_s, u"post-merge"_s, u"post-checkout"_s})
        hook(name, QStringLiteral("touch '%1'\n").arg(marker).toUtf8());
    // core.fsmonitor can name a command that git starts during a plain status, so even reading the
    // status of this repository could run code from it.
    git({u"config"_s, u"core.fsmonitor"_s, QStringLiteral("touch '%1'; false").arg(marker)});
    dir.write(u"repo/b.txt"_s, "changed\n");

    AppModel& tab = repositoryTab(false);
    PanelModel& panel = tab.left();
    // The panel knows the repository without trusting it. Both facts matter, as a panel with no
    // repository would also refuse to run, for another reason.
    ASSERT_TRUE(panel.repository());
    EXPECT_FALSE(panel.repositoryTrusted());
    // Three ways in are tried: the commands of the tab, the panel's own runGit and the tab's
    // runGit with no steps given. None may leave a run or an open commit request behind.
    for (const QString& command : {u"git.pull"_s, u"git.commit"_s, u"git.push"_s})
        tab.runCommand(command);
    panel.runGit(GitAction::pull);
    tab.git().runGit(GitAction::push, std::nullopt, panel);
    EXPECT_FALSE(tab.git().gitCommit());
    EXPECT_FALSE(panel.gitRun());

    // Trust withdrawn while the sheet is open: its answer runs nothing.
    tab.git().setRepositoryTrusted(true, panel);
    // A commit request takes its changes from the status, so the edit of b.txt must have been read
    // before one is asked for.
    ASSERT_TRUE(turnedUntil([&] { return panel.gitStatus() && !panel.gitStatus()->isClean(); }));
    QFile::remove(marker); // a trusted status may run the repository's own commands
    tab.git().runGit(GitAction::commit, panel);
    ASSERT_TRUE(tab.git().gitCommit());
    // The request was made while trust held. Trust is therefore looked up again when the answer
    // comes, and not remembered from the opening of the sheet.
    GitTrust::shared().stopTrusting(*panel.repository());
    tab.git().commit(tab.git().gitCommit()->status.changes, u"m"_s, true);
    EXPECT_FALSE(tab.git().gitCommit());
    EXPECT_EQ(tab.failure(), u"Pull, commit and push are off until you trust this repository"_s);
    EXPECT_FALSE(panel.gitRun());
    // A process started by mistake would need a moment to touch the marker, so events are turned
    // for a while before its absence counts.
    turnFor(300ms);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(GitTabTest, ACommitWhoseRepositoryWasReplacedRunsNothing)
{
    // The commit request needs a change to offer, and this one belongs to the first repository.
    dir.write(u"repo/b.txt"_s, "changed\n");
    AppModel& tab = repositoryTab(true);
    tab.git().runGit(GitAction::commit, tab.left());
    ASSERT_TRUE(tab.git().gitCommit());
    // The panel moves to another repository at a place of its own.
    const QString elsewhere = dir.file(u"elsewhere"_s);
    sandbox.makeRepository(elsewhere, {u"x.txt"_s});
    tab.left().navigate(elsewhere);
    settle();
    // The request outlives the move and still lists the paths of the first repository. Run where
    // the panel now stands, the answer would apply them to the wrong one, so the place is compared
    // when the answer arrives.
    tab.git().commit(tab.git().gitCommit()->status.changes, u"m"_s, false);
    EXPECT_EQ(tab.failure(), u"The panel has left the repository; nothing was committed."_s);
    EXPECT_FALSE(tab.left().gitRun());
    // The count is taken in the first repository: one commit, the one it was made with.
    EXPECT_EQ(git({u"rev-list"_s, u"--count"_s, u"HEAD"_s}), u"1\n"_s);
}

TEST_F(GitTabTest, ACommitAfterTheGitFolderWasReplacedRunsNothing)
{
    // Here the panel stays where it is and the path of the repository stays the same, so comparing
    // paths could not tell the two apart. The failure expected below speaks of trust, not of
    // having left.
    dir.write(u"repo/b.txt"_s, "changed\n");
    AppModel& tab = repositoryTab(true);
    tab.git().runGit(GitAction::commit, tab.left());
    ASSERT_TRUE(tab.git().gitCommit());
    // Another repository in the same place: trust was given to the one before.
    ASSERT_TRUE(QDir(root + u"/.git"_s).removeRecursively());
    git({u"init"_s, u"-q"_s, u"-b"_s, u"main"_s});
    tab.git().commit(tab.git().gitCommit()->status.changes, u"m"_s, false);
    EXPECT_EQ(tab.failure(), u"Pull, commit and push are off until you trust this repository"_s);
    EXPECT_FALSE(tab.left().gitRun());
    // The new repository has no commits and an empty index, so b.txt is untracked until something
    // is committed.
    EXPECT_EQ(git({u"status"_s, u"--porcelain"_s, u"b.txt"_s}), u"?? b.txt\n"_s) << "nothing was committed";
}

TEST_F(GitTabTest, NamesThatLookLikeOptionsOrPatternsAreCommittedAsThemselves)
{
    // In turn: an option, a wildcard, git's pathspec magic, a name over two lines and a byte that
    // is not valid UTF-8.
    const QList<QByteArray> names {"-rf", "*", ":(top)", "new\nline", "bad\xff"};
    for (const QByteArray& name : names) {
        // The names go to the system as bytes, since the last one would not survive as ordinary
        // Unicode text.
        const int fd = ::open(FileName::encode(root).append('/').append(name).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0) << name.toStdString();
        ::close(fd);
    }
    AppModel& tab = repositoryTab(true);
    PanelModel& panel = tab.left();
    // One file is committed per round, so the others show up a name read as a pattern. When "*"
    // has its turn, three later names are still untracked and a wildcard would take them along.
    for (const QByteArray& name : names) {
        ASSERT_TRUE(turnedUntil([&] { return panel.gitStatus() && !panel.gitStatus()->isClean(); }));
        const QList<GitChange> all = panel.gitStatus()->changes;
        // The panel holds decoded names, so the bytes are put through the same decoding before
        // they are compared.
        const auto chosen = std::find_if(
            all.begin(), all.end(), [&](const GitChange& c) { return c.path == FileName::decode(name); });
        ASSERT_NE(chosen, all.end()) << name.toStdString();
        tab.git().runGit(
            GitAction::commit, GitActions::commitSteps({*chosen}, all, u"add one"_s, false, panel.gitStatus()), panel);
        ended(panel);
        ASSERT_EQ(panel.gitRun()->state.output.status, 0) << panel.gitRun()->text().toStdString();
        // The output is compared as bytes, and -z makes git print names unquoted and ended by a
        // zero byte. Without it the name with the line break would come out quoted.
        const ToolOutput shown = ToolRun::runBlocking(
            {u"/usr/bin/git"_s, {u"show"_s, u"--name-only"_s, u"-z"_s, u"--format="_s, u"HEAD"_s}, root,
                sandbox.environment()},
            1 << 20);
        EXPECT_EQ(shown.bytes, name + '\0');
    }
    // Nothing is left over, so the five rounds together committed each of the five files.
    EXPECT_EQ(git({u"status"_s, u"--porcelain"_s}), QString());
}

// Each kind of change commits through the sheet's answer, alone, beside a change left out (b.txt).
TEST_F(GitTabTest, DeletionsRenamesAndNamesThatAreNotUtf8Commit)
{
    const QByteArray odd = "bad\xff.txt";
    const QByteArray renamedOdd = "ren\xfe.txt";
    const auto create = [&](const QByteArray& name) {
        // A failed assertion in here leaves only this lambda, not the test that called it.
        const int fd = ::open(FileName::encode(root).append('/').append(name).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "odd\n", 4), 4);
        ::close(fd);
    };
    // The odd name is committed before the tab starts, since the last two cases rename and delete
    // it and git must know it for that.
    create(odd);
    git({u"add"_s, u"-A"_s});
    git({u"commit"_s, u"-q"_s, u"-m"_s, u"odd"_s});
    // This edit stays in the working tree through all cases, and the check at the end of each
    // round looks for it.
    dir.write(u"repo/b.txt"_s, "left out\n");
    const auto remove = [&](const QString& name) { ASSERT_TRUE(QFile::remove(root + u'/' + name)); };
    // The arguments are captured by value, as the returned function runs later, in the loop.
    const auto gitIn = [&](QStringList arguments) { return [this, arguments] { git(arguments); }; };
    // The cases run in order on one repository and build on each other: moved.txt from the third
    // is renamed again in the fourth, and the odd name given in the sixth is deleted in the
    // seventh. Moving one may break those after it.
    const struct {
        const char* what;
        std::function<void()> change;
        QStringList chosen;
        // These values contain zero bytes, so the length is given by hand: "D", zero, the five
        // letters of c.txt and zero make 8. With --no-renames a rename shows as a deletion and an
        // addition.
        QByteArray committed; // git show --name-status --no-renames -z
    } cases[] = {
        {"staged deletion", gitIn({u"rm"_s, u"-q"_s, u"c.txt"_s}), {u"c.txt"_s}, QByteArray("D\0c.txt\0", 8)},
        {"deletion not staged", [&] { remove(u"sub/s.txt"_s); }, {u"sub/s.txt"_s}, QByteArray("D\0sub/s.txt\0", 12)},
        {"staged rename", gitIn({u"mv"_s, u"a.txt"_s, u"moved.txt"_s}), {u"moved.txt"_s},
            QByteArray("D\0a.txt\0A\0moved.txt\0", 20)},
        {"rename edited since",
            [&] {
                // The move stages the old content under the new name, and the write then changes
                // the working file alone. Index and working tree differ for again.txt when it is
                // committed.
                git({u"mv"_s, u"moved.txt"_s, u"again.txt"_s});
                dir.write(u"repo/again.txt"_s, "quite different now\n");
            },
            {u"again.txt"_s}, QByteArray("A\0again.txt\0D\0moved.txt\0", 24)},
        {"added, then deleted, beside a new file",
            [&] {
                // No commit ever held gone.txt, so adding and deleting it cancel out. It is chosen
                // along with new.txt, yet new.txt alone may appear in the commit.
                dir.write(u"repo/gone.txt"_s, "brief\n");
                git({u"add"_s, u"gone.txt"_s});
                remove(u"gone.txt"_s);
                dir.write(u"repo/new.txt"_s, "new\n");
            },
            {u"gone.txt"_s, u"new.txt"_s}, QByteArray("A\0new.txt\0", 10)},
        {"rename of a name that is not UTF-8", gitIn({u"mv"_s, FileName::decode(odd), FileName::decode(renamedOdd)}),
            {FileName::decode(renamedOdd)},
            QByteArray("D\0", 2) + odd + '\0' + QByteArray("A\0", 2) + renamedOdd + '\0'},
        {"deletion of a name that is not UTF-8",
            [&] { ASSERT_EQ(::unlink(FileName::encode(root).append('/').append(renamedOdd).constData()), 0); },
            {FileName::decode(renamedOdd)}, QByteArray("D\0", 2) + renamedOdd + '\0'},
    };
    AppModel& tab = repositoryTab(true);
    PanelModel& panel = tab.left();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // The panel's status once it has read this change: the previous one may name the same paths.
        const std::optional<GitStatus> now
            = GitRunner {u"/usr/bin/git"_s, sandbox.environment()}.readStatus(root, true);
        ASSERT_TRUE(now);
        panel.refreshGitStatus();
        ASSERT_TRUE(turnedUntil([&] { return panel.gitStatus() && panel.gitStatus()->changes == now->changes; }));
        // The changes are taken from the panel's status and not built here, as a rename is chosen
        // by its new name only and the old one must still leave with it.
        QList<GitChange> chosen;
        for (const GitChange& change : panel.gitStatus()->changes)
            if (c.chosen.contains(change.path))
                chosen.append(change);
        tab.git().runGit(GitAction::commit, panel);
        ASSERT_TRUE(tab.git().gitCommit());
        tab.git().commit(chosen, QString::fromUtf8(c.what), false);
        ended(panel);
        ASSERT_EQ(panel.gitRun()->state.output.status, 0) << panel.gitRun()->text().toStdString();
        const ToolOutput shown = ToolRun::runBlocking(
            {u"/usr/bin/git"_s, {u"show"_s, u"--name-status"_s, u"--no-renames"_s, u"-z"_s, u"--format="_s, u"HEAD"_s},
                root, sandbox.environment()},
            1 << 20);
        EXPECT_EQ(shown.bytes, c.committed);
        // The blank before the M says that the edit is not staged: the change left out was neither
        // committed nor added to the index.
        EXPECT_EQ(git({u"status"_s, u"--porcelain"_s}), u" M b.txt\n"_s);
    }
}

TEST_F(GitTabTest, RunsThatFailPrintNothingOrTooMuch)
{
    AppModel& tab = repositoryTab(true);
    PanelModel& panel = tab.left();

    // A program that cannot be started still has to end the run, or ended() would wait out its
    // thirty seconds.
    panel.runGit(GitAction::pull, std::nullopt, GitRunner {u"/nonexistent/git"_s, sandbox.environment()});
    ended(panel);
    EXPECT_EQ(panel.gitRun()->summary(), u"Could not run /nonexistent/git: No such file or directory"_s);

    tab.git().runGit(GitAction::commit, GitSteps {{u"status"_s, u"--porcelain"_s}}, panel);
    ended(panel);
    EXPECT_EQ(panel.gitRun()->summary(), u"Done"_s);
    EXPECT_EQ(panel.gitRun()->text(), u"(nothing printed)"_s);

    // The hook prints 5,242,880 bytes, which is 1,048,576 more than the 4,194,304 that are kept.
    // The doubled backslash leaves tr the escape for a zero byte.
    hook(u"pre-commit"_s, "head -c 5242880 /dev/zero | tr '\\0' x\n");
    dir.write(u"repo/b.txt"_s, "changed\n");
    tab.git().runGit(GitAction::commit, GitSteps {{u"commit"_s, u"-qam"_s, u"big"_s}}, panel);
    ended(panel);
    EXPECT_TRUE(panel.gitRun()->state.output.truncated);
    EXPECT_EQ(panel.gitRun()->summary(), u"Output truncated at 4,194,304 bytes"_s);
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
    // The sheet is built straight from the request, with no window or modals, so its signal has to
    // be connected by hand below.
    GitCommitSheet sheet(*tab.git().gitCommit());
    auto* editor = sheet.findChild<QPlainTextEdit*>(u"message"_s);
    auto* commit = sheet.findChild<QPushButton*>(u"commit"_s);
    // Blanks and line breaks alone do not make a message; around real text they are cut off at
    // both ends.
    editor->setPlainText(u"  \n\t \n"_s);
    EXPECT_FALSE(commit->isEnabled());
    editor->setPlainText(u"  Fix parser\n\n"_s);
    EXPECT_EQ(sheet.message(), u"Fix parser"_s);
    // A message that is also an option of git commit: taken as one, it would rewrite the first
    // commit.
    editor->setPlainText(u"--amend"_s);
    QObject::connect(&sheet, &GitCommitSheet::committed, &tab,
        [&tab](const QList<GitChange>& changes, const QString& message, bool push) {
            tab.git().commit(changes, message, push);
        });
    commit->click();
    ended(tab.left());
    EXPECT_EQ(git({u"log"_s, u"-1"_s, u"--format=%s"_s}), u"--amend\n"_s);
    // The first commit and this one make 2; an amended commit would have left the count at 1.
    EXPECT_EQ(git({u"rev-list"_s, u"--count"_s, u"HEAD"_s}), u"2\n"_s) << "a new commit, not an amended one";
}

TEST_F(GitTabTest, AMessageComesBackUntilItsCommitGoesThrough)
{
    hook(u"pre-commit"_s, "echo refused; exit 1\n");
    dir.write(u"repo/b.txt"_s, "changed\n");
    AppModel& tab = repositoryTab(true);
    PanelModel& panel = tab.left();
    // Clears an open request before asking for the next, so the one returned is sure to be new.
    // The fallback value keeps a failed expectation from reading an empty optional.
    const auto openSheet = [&] {
        tab.git().setGitCommit(std::nullopt);
        tab.git().runGit(GitAction::commit, panel);
        EXPECT_TRUE(tab.git().gitCommit());
        return tab.git().gitCommit().value_or(GitCommitRequest {});
    };
    const auto commit = [&](const QString& message, bool push) {
        tab.git().commit(openSheet().status.changes, message, push);
        ended(panel);
    };

    EXPECT_EQ(openSheet().message, QString());
    commit(u"Keep me"_s, false);
    EXPECT_TRUE(panel.gitRun()->isTroubled());
    EXPECT_EQ(GitCommitSheet(openSheet()).message(), u"Keep me"_s) << "the failed commit's message";
    // Clearing the request stands for cancelling the sheet.
    tab.git().setGitCommit(std::nullopt);
    EXPECT_EQ(openSheet().message, u"Keep me"_s) << "a cancelled sheet keeps it too";

    // The commit goes through, the push after it does not: the message has done its work.
    QFile::remove(root + u"/.git/hooks/pre-commit"_s);
    // The new address is a path where no repository exists, so the commit succeeds and the push
    // behind it fails.
    git({u"remote"_s, u"set-url"_s, u"origin"_s, dir.file(u"nowhere.git"_s)});
    commit(u"Keep me"_s, true);
    EXPECT_TRUE(panel.gitRun()->isTroubled()) << "the push failed";
    EXPECT_EQ(git({u"log"_s, u"-1"_s, u"--format=%s"_s}), u"Keep me\n"_s);
    // b.txt has just been committed, so a new change is needed before a sheet can open again.
    dir.write(u"repo/c.txt"_s, "changed\n");
    panel.refreshGitStatus();
    ASSERT_TRUE(turnedUntil([&] { return panel.gitStatus() && !panel.gitStatus()->isClean(); }));
    EXPECT_EQ(openSheet().message, QString());
}

TEST_F(GitTabTest, ThePushChoiceNamesTheRealRemoteOrIsNotOffered)
{
    QWidget window;
    window.resize(900, 600);
    window.show();
    // The sheet appears through the modals once events are turned, so it is awaited and then
    // handed out as the one shown.
    const auto sheetFor = [&](AppModel& tab, TabModals& modals) {
        tab.git().runGit(GitAction::commit, tab.left());
        EXPECT_TRUE(turnedUntil([&] { return qobject_cast<GitCommitSheet*>(modals.shown()) != nullptr; }));
        return qobject_cast<GitCommitSheet*>(modals.shown());
    };
    const auto note = [](GitCommitSheet* sheet) {
        const auto* label = sheet->findChild<QLabel*>(u"pushNote"_s);
        return label ? label->text() : QString();
    };
    // Ctrl+Return takes the sheet's main choice: commit and push when a push is offered, as the
    // upstream set in the first half shows, and a plain commit when it is not.
    const auto commitByKeys = [&](AppModel& tab, TabModals& modals, GitCommitSheet* sheet, const QString& message) {
        QTest::keyClicks(sheet->findChild<QPlainTextEdit*>(u"message"_s), message);
        QTest::keyClick(sheet->findChild<QPlainTextEdit*>(u"message"_s), Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(turnedUntil([&] { return modals.shown() == nullptr; }));
        ended(tab.left());
    };

    // With the remote under another name, a note or a push that assumed "origin" would be found
    // out.
    git({u"remote"_s, u"rename"_s, u"origin"_s, u"upstream"_s});
    dir.write(u"repo/b.txt"_s, "changed\n");
    AppModel& tab = repositoryTab(true);
    TabModals modals(window);
    TabDialogs::install(modals, tab);
    modals.setActive(true);
    // The note is built from the remotes, so a status that does not have them yet is not enough.
    ASSERT_TRUE(turnedUntil([&] { return tab.left().gitStatus() && tab.left().gitStatus()->remotes; }));
    GitCommitSheet* sheet = sheetFor(tab, modals);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(note(sheet), u"Push sets upstream/main as upstream"_s);
    // isVisibleTo() asks whether the button itself is hidden within the sheet, whatever the state
    // of the window around it.
    EXPECT_TRUE(sheet->findChild<QPushButton*>(u"commitAndPush"_s)->isVisibleTo(sheet));
    commitByKeys(tab, modals, sheet, u"To upstream"_s);
    EXPECT_FALSE(tab.left().gitRun()->isTroubled()) << tab.left().gitRun()->text().toStdString();
    EXPECT_EQ(git({u"rev-parse"_s, u"--abbrev-ref"_s, u"main@{upstream}"_s}), u"upstream/main\n"_s);

    git({u"remote"_s, u"remove"_s, u"upstream"_s});
    dir.write(u"repo/c.txt"_s, "changed\n");
    tab.left().refreshGitStatus();
    ASSERT_TRUE(turnedUntil([&] { return tab.left().gitStatus() && tab.left().gitStatus()->hasNoRemote(); }));
    // The first sheet closed with its commit, so the pointer must be fetched again.
    sheet = sheetFor(tab, modals);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(note(sheet), u"No remote to push to"_s);
    EXPECT_FALSE(sheet->findChild<QPushButton*>(u"commitAndPush"_s)->isVisibleTo(sheet));
    EXPECT_TRUE(saveScreenshots(sheet, u"git-commit-sheet-no-remote"_s));
    commitByKeys(tab, modals, sheet, u"Kept here"_s);
    EXPECT_EQ(tab.left().gitRun()->command, u"git add · git commit"_s);
    EXPECT_FALSE(tab.left().gitRun()->isTroubled()) << tab.left().gitRun()->text().toStdString();
    EXPECT_EQ(git({u"log"_s, u"-1"_s, u"--format=%s"_s}), u"Kept here\n"_s);
}

// An HTTP server that wants a password for everything.
class AskingServer {
public:
    AskingServer()
    {
        // Without a port given, the system picks a free one, which url() then reads back.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    // The request is thrown away unread and gets the same refusal whatever it
                    // asked. The zero length and the closing header tell git that the answer is
                    // complete.
                    socket->write("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"x\"\r\n"
                                  "Content-Length: 0\r\nConnection: close\r\n\r\n");
                    // Qt sends what is still buffered before it closes the socket, so the answer
                    // is not cut off.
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
    // This writes configuration without contacting the server. The server answers from this
    // thread's event loop, so it can serve git only while ended() turns events.
    git({u"remote"_s, u"set-url"_s, u"origin"_s, remote.url()});
    AppModel& tab = repositoryTab(true);
    tab.git().runGit(GitAction::pull, tab.left());
    ended(tab.left());
    const GitRun run = *tab.left().gitRun();
    EXPECT_TRUE(run.isTroubled());
    // Either wording shows that git gave up on the password and did not sit waiting for someone to
    // type it.
    EXPECT_TRUE(run.text().contains(u"terminal prompts disabled"_s) || run.text().contains(u"Authentication failed"_s))
        << run.text().toStdString();
}

} // namespace
} // namespace quon::test
