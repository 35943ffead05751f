// The steps, command lines and summaries of git actions.
#include "model/git/GitAction.h"
#include "model/git/GitRun.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace quon::test {
namespace {

// The two letters are git's status codes for the index and the working tree, where a dot means
// unchanged and two question marks mean untracked. The original path is given for renames.
GitChange change(const QString& path, QChar index, QChar worktree, std::optional<QString> original = std::nullopt)
{
    return GitChange {path, std::move(original), index, worktree, false};
}

// No branch stands for a detached HEAD, and no upstream for a branch that has never been linked to
// a remote one.
GitStatus status(std::optional<QString> branch, std::optional<QString> upstream)
{
    GitStatus s;
    s.branch = std::move(branch);
    s.upstream = std::move(upstream);
    return s;
}

TEST(GitActionTest, CommitStepsNameTheChosenPathsOnlyWhenNotEverythingIsChosen)
{
    const GitChange renamed = change(u"new.txt"_s, u'R', u'.', u"old.txt"_s);
    const GitChange modified = change(u"m.txt"_s, u'.', u'M');
    const GitChange untracked = change(u"u.txt"_s, u'?', u'?');
    const QList<GitChange> all {renamed, modified, untracked};

    // Two of three changes are chosen, so the commit must name its paths or it would take the rest
    // of the index too. It also names old.txt, so that both halves of the rename are committed.
    // The add leaves old.txt out, since a staged rename has already removed it from the index.
    const GitSteps two
        = GitActions::commitSteps({renamed, modified}, all, u"msg"_s, false, status(u"main"_s, u"origin/main"_s));
    EXPECT_EQ(two,
        (GitSteps {{u"add"_s, u"-A"_s, u"--"_s, u"new.txt"_s, u"m.txt"_s},
            {u"commit"_s, u"-m"_s, u"msg"_s, u"--"_s, u"new.txt"_s, u"old.txt"_s, u"m.txt"_s}}));
    EXPECT_EQ(GitActions::commandLine(two), u"git add · git commit"_s);
    // A rename seen only in the working tree still has its old name in the index: both are staged.
    const GitChange unstaged = change(u"new.txt"_s, u'.', u'R', u"old.txt"_s);
    EXPECT_EQ(GitActions::commitSteps({unstaged}, all, u"msg"_s, false, std::nullopt).first(),
        (QStringList {u"add"_s, u"-A"_s, u"--"_s, u"new.txt"_s, u"old.txt"_s}));

    // With everything chosen the commit needs no paths. The true argument appends a push, which
    // sets an upstream because the status has none.
    const GitSteps three = GitActions::commitSteps(all, all, u"msg"_s, true, status(u"main"_s, std::nullopt));
    // The lines below index into the list, so a wrong size has to end the test here.
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three[1], (QStringList {u"commit"_s, u"-m"_s, u"msg"_s}));
    EXPECT_EQ(three[2], (QStringList {u"push"_s, u"-u"_s, u"origin"_s, u"HEAD"_s}));
    EXPECT_EQ(GitActions::commandLine(three), u"git add · git commit · git push"_s);
}

// "add" and "commit" refuse a path they cannot find, and either one without paths takes everything.
TEST(GitActionTest, CommitStepsNameOnlyPathsGitCanFindAndNeverNone)
{
    // A staged deletion is in neither the index nor the working tree, so add could not find it.
    // The commit still can, through the last commit.
    const GitChange deleted = change(u"d.txt"_s, u'D', u'.');
    // This file was added to the index and then deleted from the working tree. The add step
    // removes it from the index, after which commit has nothing to match it with, so commit leaves
    // it out when another path can be named.
    const GitChange gone = change(u"g.txt"_s, u'A', u'D');
    const GitChange other = change(u"o.txt"_s, u'.', u'M');
    const QList<GitChange> all {deleted, gone, other};
    const struct {
        QList<GitChange> chosen;
        GitSteps steps;
    } cases[] = {
        {{deleted}, {{u"commit"_s, u"-m"_s, u"m"_s, u"--"_s, u"d.txt"_s}}},
        {{deleted, gone},
            {{u"add"_s, u"-A"_s, u"--"_s, u"g.txt"_s}, {u"commit"_s, u"-m"_s, u"m"_s, u"--"_s, u"d.txt"_s}}},
        // Nothing of it is left to name: git is left to refuse it, not given the whole index.
        {{gone}, {{u"add"_s, u"-A"_s, u"--"_s, u"g.txt"_s}, {u"commit"_s, u"-m"_s, u"m"_s, u"--"_s, u"g.txt"_s}}},
        {all, {{u"add"_s, u"-A"_s, u"--"_s, u"g.txt"_s, u"o.txt"_s}, {u"commit"_s, u"-m"_s, u"m"_s}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GitActions::commitSteps(c.chosen, all, u"m"_s, false, std::nullopt), c.steps);
}

TEST(GitActionTest, PushSetsAnUpstreamOnlyForABranchWithoutOne)
{
    const QStringList plain {u"push"_s};
    const QStringList setting {u"push"_s, u"-u"_s, u"origin"_s, u"HEAD"_s};
    EXPECT_EQ(GitActions::pushStep(status(u"main"_s, std::nullopt)), setting);
    EXPECT_EQ(GitActions::pushStep(status(u"main"_s, u"origin/main"_s)), plain);
    EXPECT_EQ(GitActions::pushStep(status(std::nullopt, std::nullopt)), plain) << "detached";
    EXPECT_EQ(GitActions::pushStep(std::nullopt), plain) << "no status yet";
    GitStatus elsewhere = status(u"main"_s, std::nullopt);
    // Without a remote called origin the first one listed is used, here fork. Below, origin wins
    // although it is listed second.
    elsewhere.remotes = QStringList {u"fork"_s, u"mirror"_s};
    EXPECT_EQ(GitActions::pushStep(elsewhere), (QStringList {u"push"_s, u"-u"_s, u"fork"_s, u"HEAD"_s}));
    elsewhere.remotes = QStringList {u"fork"_s, u"origin"_s};
    EXPECT_EQ(GitActions::pushStep(elsewhere), setting);
    EXPECT_EQ(GitActions::commandLine({setting}), u"git push"_s);
}

TEST(GitActionTest, AnAddStepShowsOnlyItsFirstThreeArguments)
{
    // The paths of an add can be very many, so they give way to an ellipsis. Other steps are shown
    // in full, including line breaks within the commit message.
    EXPECT_EQ(GitActions::stepHeader({u"add"_s, u"-A"_s, u"--"_s, u"a"_s, u"b"_s}), u"$ git add -A -- …\n"_s);
    EXPECT_EQ(GitActions::stepHeader({u"commit"_s, u"-m"_s, u"two\nlines"_s}), u"$ git commit -m two\nlines\n"_s);
    EXPECT_EQ(GitActions::fromRaw(u"push"_s), GitAction::push);
    EXPECT_EQ(GitActions::fromRaw(u"Push"_s), std::nullopt);
}

TEST(GitActionTest, TheSummaryTellsHowARunEnded)
{
    const auto done = [](int status, const QString& output, bool truncated = false) {
        return GitRun {GitAction::pull, u"git pull"_s, u"/r"_s, GitRun::State::done({status, output, truncated, {}})};
    };
    // A successful run is summed up by a trimmed line of its output, or by Done when there is
    // none. A failed one prefers its first error or fatal line over the rejected and hint lines
    // around it, and falls back to the exit code when nothing was printed. Truncated output counts
    // as trouble even with exit code 0, and its notice replaces the line that would otherwise be
    // shown.
    const struct {
        GitRun run;
        QString summary;
        bool troubled;
    } cases[] = {
        {GitRun {GitAction::push, {}, {}, GitRun::State::running()}, u"Pushing…"_s, false},
        {GitRun {GitAction::pull, {}, {}, GitRun::State::stopped()}, u"Stopped"_s, true},
        {GitRun {GitAction::pull, {}, {}, GitRun::State::failed(u"Could not run x: y"_s)}, u"Could not run x: y"_s,
            true},
        {done(0, u" 2 files changed, 3 insertions(+)\n create mode 100644 a\n"_s),
            u"2 files changed, 3 insertions(+)"_s, false},
        {done(0, u"Already up to date.\n"_s), u"Already up to date."_s, false},
        {done(0, {}), u"Done"_s, false},
        {done(1,
             u"To ../origin.git\n ! [rejected] main -> main (fetch first)\nerror: failed to push\nhint: pull first\n"_s),
            u"error: failed to push"_s, true},
        {done(128,
             u"fatal: 'origin' does not appear to be a git repository\nfatal: Could not read from remote "
             u"repository.\n\nPlease make sure you have the correct access rights\nand the repository exists.\n"_s),
            u"fatal: 'origin' does not appear to be a git repository"_s, true},
        {done(1,
             u"CONFLICT (content): Merge conflict in a.txt\nAutomatic merge failed; fix conflicts and then commit the result.\n"_s),
            u"Automatic merge failed; fix conflicts and then commit the result."_s, true},
        {done(128, {}), u"git exited with 128"_s, true},
        {done(0, u"x changed\n"_s, true), u"Output truncated at 4,194,304 bytes"_s, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.run.summary(), c.summary);
        EXPECT_EQ(c.run.isTroubled(), c.troubled) << c.summary.toStdString();
    }
    // The full text has its own wording for these cases: a silent success is summed up as Done but
    // reads as nothing printed.
    EXPECT_EQ(done(0, {}).text(), u"(nothing printed)"_s);
    EXPECT_EQ((GitRun {GitAction::pull, {}, {}, GitRun::State::stopped()}).text(), u"Stopped."_s);
}

} // namespace
} // namespace quon::test
