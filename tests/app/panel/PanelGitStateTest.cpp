/*
 * Checks that a panel's git marks follow its folder, its trust and the newest status, with a real
 * git behind them. A listing hands over repository, folder and rows; the status is then read by a
 * separate process, and its answer turns into marks when the event loop runs. Git is started
 * through a script that logs its calls and obeys flag files beside it, which lets a test count
 * reads, make them fail or delay one. Waits for a condition show that something happens, and waits
 * of a fixed length show that nothing further does.
 */
#include "app/panel/PanelGitState.h"
#include "core/git/GitTrust.h"
#include "support/CoreApplication.h"
#include "support/GitSandbox.h"
#include "support/TempDir.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

namespace quon {
namespace {

using namespace std::chrono_literals;
using test::turnedUntil;
using Marks = QHash<QString, GitMark>;

// A repository with a modified file, an untracked one, a merge conflict and
// a changed file in a subfolder, made by the real git.
class PanelGitStateTest : public ::testing::Test {
protected:
    PanelGitStateTest()
    {
        test::coreApplication();
        sandbox.makeRepository(root, {u"a.txt"_qs, u"c.txt"_qs, u"clean.txt"_qs, u"sub/s.txt"_qs});
        // Both branches change c.txt from the same first commit, one to "theirs" and one to
        // "ours", so the merge cannot combine them.
        commitOn(u"other"_qs, "theirs\n");
        commitOn(u"main"_qs, "ours\n");
        // Git ends a conflicted merge with a failure code, which the helper reports as an
        // exception; here that is the result needed.
        try {
            sandbox.git(root, {u"merge"_qs, u"-q"_qs, u"other"_qs});
        } catch (const std::runtime_error&) {
            // the conflict wanted
        }
        // Written after the commits, since commit -am would have taken the edits to tracked files
        // in and left nothing to mark.
        dir.write(u"repo/a.txt"_qs, "changed\n");
        dir.write(u"repo/sub/s.txt"_qs, "changed\n");
        dir.write(u"repo/new.txt"_qs, "new\n");
        repository = *GitRepository::find(root);

        // git as the panel runs it, through a wrapper the test can slow down or break.
        const QString wrapper = dir.write(u"bin/git"_qs,
            QStringLiteral("#!/bin/sh\n"
                           "d='%1'\n"
                           "echo \"$*\" >> \"$d/log\"\n"
                           "if [ -e \"$d/fail\" ]; then exit 1; fi\n"
                           "if [ -e \"$d/slow\" ]; then\n"
                           "  rm -f \"$d/slow\"; /usr/bin/git \"$@\" > \"$d/out\"; s=$?\n"
                           "  touch \"$d/ran\"; sleep 1; cat \"$d/out\"; touch \"$d/ended\"; exit $s\n"
                           "fi\n"
                           "exec /usr/bin/git \"$@\"\n")
                .arg(dir.file(u"bin"_qs))
                .toUtf8());
        // The script can be started only with the execute permission. Its slow branch removes its
        // own flag first, so one read is delayed and the next is quick. It saves git's output
        // before sleeping, so the late answer describes the older state; "ran" appears when that
        // output is complete and "ended" once it has been sent.
        QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        runner = GitRunner {wrapper, GitRunner::makeEnvironment(sandbox.environment(), std::nullopt)};
    }

    // Branches other than main are created here, so each such name works once. The branch name
    // also becomes the commit message.
    void commitOn(const QString& branch, const char* text)
    {
        if (branch != u"main")
            sandbox.git(root, {u"checkout"_qs, u"-q"_qs, u"-b"_qs, branch});
        else
            sandbox.git(root, {u"checkout"_qs, u"-q"_qs, branch});
        dir.write(u"repo/c.txt"_qs, text);
        sandbox.git(root, {u"commit"_qs, u"-q"_qs, u"-am"_qs, branch});
    }

    bool exists(const QString& name) const { return QFile::exists(dir.file(u"bin/"_qs + name)); }
    void touch(const QString& name) const { dir.write(u"bin/"_qs + name); }
    // The script logs before it runs git, so this counts reads started, not answers received. A
    // log that does not exist yet counts as 0.
    int statusRuns() const
    {
        QFile log(dir.file(u"bin/log"_qs));
        return log.open(QIODevice::ReadOnly) ? log.readAll().count("status") : 0;
    }

    const QStringList rootRows {u".."_qs, u"a.txt"_qs, u"c.txt"_qs, u"clean.txt"_qs, u"new.txt"_qs, u"sub"_qs};
    // clean.txt and ".." have no entry because they carry no mark. sub is marked for the change to
    // s.txt inside it.
    const Marks rootMarks {{u"a.txt"_qs, GitMark::change(u'M')}, {u"c.txt"_qs, GitMark::change(u'U')},
        {u"new.txt"_qs, GitMark::change(u'?')}, {u"sub"_qs, GitMark::containsChanges()}};

    test::TempDir dir;
    // The members below take their paths from dir, so it has to stay declared first.
    const QString root = dir.file(u"repo"_qs);
    test::GitSandbox sandbox {dir.file(u"home"_qs)};
    GitRepository repository;
    GitRunner runner;
    // A store of its own in the temporary folder, so the tests do not touch the user's list of
    // trusted repositories.
    GitTrust trust {dir.file(u"state.sqlite"_qs)};
};

TEST_F(PanelGitStateTest, ATrustedRepositoryShowsTheMarksOfTheListedFolder)
{
    trust.trust(repository);
    PanelGitState git(trust, runner);
    git.applyListing(repository, root, rootRows);
    EXPECT_TRUE(git.repositoryTrusted());
    ASSERT_TRUE(turnedUntil([&] { return git.gitMarks() == rootMarks; })) << git.gitMarks().size();
    EXPECT_EQ(git.gitStatus()->branch, u"main"_qs);

    // Two levels of path below the root name the rows of a subfolder.
    git.applyListing(repository, root + u"/sub", {u".."_qs, u"s.txt"_qs});
    // Within one repository the marks follow at once from the status held.
    EXPECT_EQ(git.gitMarks(), (Marks {{u"s.txt"_qs, GitMark::change(u'M')}}));

    // The same status again publishes nothing.
    QSignalSpy changes(&git, &PanelGitState::changed);
    // Taken before the refresh, so the wait below sees a new read start. The extra 200 ms give its
    // answer time to arrive before the signals are counted.
    const int runs = statusRuns();
    git.refreshGitStatus();
    ASSERT_TRUE(turnedUntil([&] { return statusRuns() > runs; }));
    test::turnFor(200ms);
    EXPECT_EQ(changes.size(), 0);
}

TEST_F(PanelGitStateTest, AChangeOfTrustReadsTheStatusAgain)
{
    PanelGitState git(trust, runner);
    git.applyListing(repository, root, rootRows);
    EXPECT_FALSE(git.repositoryTrusted());
    test::turnFor(300ms); // the hardened read, which an older git refuses to run
    // Counted after the first read has had its time, so a higher number later comes from the
    // change of trust.
    const int untrustedRuns = statusRuns();

    trust.trust(repository); // announced through the store's change signal
    ASSERT_TRUE(turnedUntil([&] { return git.repositoryTrusted(); }));
    ASSERT_TRUE(turnedUntil([&] { return git.gitMarks() == rootMarks; }));
    EXPECT_GT(statusRuns(), untrustedRuns);

    // Another repository's trust leaves this panel alone.
    const int trustedRuns = statusRuns();
    // The store announces this change too, so the panel has to tell whether its own repository is
    // meant.
    test::TempDir otherDir;
    sandbox.makeRepository(otherDir.file(u"r"_qs));
    trust.trust(*GitRepository::find(otherDir.file(u"r"_qs)));
    test::turnFor(200ms);
    EXPECT_EQ(statusRuns(), trustedRuns);

    trust.stopTrusting(repository);
    ASSERT_TRUE(turnedUntil([&] { return !git.repositoryTrusted(); }));
}

TEST_F(PanelGitStateTest, AReadOvertakenByANewerOneIsDropped)
{
    trust.trust(repository);
    PanelGitState git(trust, runner);
    git.applyListing(repository, root, rootRows);
    ASSERT_TRUE(turnedUntil([&] { return git.gitMarks() == rootMarks; }));

    touch(u"slow"_qs); // the next read sees the changes, then answers late
    git.refreshGitStatus();
    // The slow read has now seen a.txt as changed. Restoring the file any earlier could give both
    // reads the same answer, and the test would prove nothing.
    ASSERT_TRUE(turnedUntil([&] { return exists(u"ran"_qs); }));
    sandbox.git(root, {u"checkout"_qs, u"--"_qs, u"a.txt"_qs});
    git.refreshGitStatus();
    Marks withoutA = rootMarks;
    withoutA.remove(u"a.txt"_qs);
    ASSERT_TRUE(turnedUntil([&] { return git.gitMarks() == withoutA; }));

    // The late answer still holds the mark for a.txt. Waiting until it has been sent shows that it
    // was dropped and not merely still on its way.
    ASSERT_TRUE(turnedUntil([&] { return exists(u"ended"_qs); }));
    test::turnFor(300ms);
    EXPECT_EQ(git.gitMarks(), withoutA);
}

TEST_F(PanelGitStateTest, GitFailingOrMissingGivesNoMarksAndNoError)
{
    trust.trust(repository);
    PanelGitState git(trust, runner);
    git.applyListing(repository, root, rootRows);
    ASSERT_TRUE(turnedUntil([&] { return git.gitMarks() == rootMarks; }));

    touch(u"fail"_qs);
    QSignalSpy changes(&git, &PanelGitState::changed);
    git.refreshGitStatus();
    ASSERT_TRUE(turnedUntil([&] { return !git.gitStatus(); }));
    EXPECT_TRUE(git.gitMarks().isEmpty());
    // Losing the status and its marks is announced once, not once for each.
    EXPECT_EQ(changes.size(), 1);

    // Here git cannot even be started. The repository stays known, because it came with the
    // listing and not from git.
    PanelGitState missing(trust, GitRunner {dir.file(u"bin/none"_qs)});
    missing.applyListing(repository, root, rootRows);
    test::turnFor(300ms);
    EXPECT_FALSE(missing.gitStatus());
    EXPECT_TRUE(missing.gitMarks().isEmpty());
    EXPECT_TRUE(missing.repository());
}

TEST_F(PanelGitStateTest, OutsideARepositoryNoGitRuns)
{
    PanelGitState git(trust, runner);
    // Without a repository in the listing there is nothing to read, even though the folder
    // contains one as a row.
    git.applyListing(std::nullopt, dir.path(), {u".."_qs, u"repo"_qs});
    test::turnFor(100ms);
    EXPECT_EQ(statusRuns(), 0);
    EXPECT_FALSE(git.repository());
    EXPECT_TRUE(git.gitMarks().isEmpty());
}

TEST_F(PanelGitStateTest, SearchResultsHaveNoRepositoryAndDropTheReadUnderWay)
{
    trust.trust(repository);
    PanelGitState git(trust, runner);
    // The flag is set before the listing, so the first read is the slow one and is still running
    // when the search begins.
    touch(u"slow"_qs);
    git.applyListing(repository, root, rootRows);
    git.enterSearch();
    EXPECT_FALSE(git.repository());
    EXPECT_FALSE(git.repositoryTrusted());
    // The answer has to have been sent before the check, or an empty status would only show that
    // it was late.
    ASSERT_TRUE(turnedUntil([&] { return exists(u"ended"_qs); }));
    test::turnFor(300ms);
    EXPECT_FALSE(git.gitStatus());
    EXPECT_TRUE(git.gitMarks().isEmpty());
}

} // namespace
} // namespace quon
