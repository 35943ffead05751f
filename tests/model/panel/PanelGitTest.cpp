// The git state of a panel, from listing a folder in a real repository to its marks.
#include "PanelFixture.h"
#include "core/git/GitTrust.h"
#include "model/panel/PanelGitState.h"
#include "support/GitSandbox.h"

#include <QFile>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace quon::test {
namespace {

using namespace std::chrono_literals;
using Marks = QHash<QString, GitMark>;

// A repository with a modified file, an untracked one, a merge conflict and
// a changed file in a subfolder, made by the real git.
class PanelGitTest : public PanelFixture {
protected:
    PanelGitTest()
    {
        sandbox.makeRepository(root, {u"a.txt"_s, u"c.txt"_s, u"clean.txt"_s, u"sub/s.txt"_s});
        commitOn(u"other"_s, "theirs\n");
        commitOn(u"main"_s, "ours\n");
        try {
            sandbox.git(root, {u"merge"_s, u"-q"_s, u"other"_s});
        } catch (const std::runtime_error&) {
            // the conflict wanted
        }
        dir.write(u"repo/a.txt"_s, "changed\n");
        dir.write(u"repo/sub/s.txt"_s, "changed\n");
        dir.write(u"repo/new.txt"_s, "new\n");
        repository = *GitRepository::find(root);

        // git as the panel runs it, through a wrapper the test can slow down or break.
        const QString wrapper = dir.write(u"bin/git"_s,
            QStringLiteral("#!/bin/sh\n"
                           "d='%1'\n"
                           "echo \"$*\" >> \"$d/log\"\n"
                           "if [ -e \"$d/fail\" ]; then exit 1; fi\n"
                           "if [ -e \"$d/slow\" ]; then\n"
                           "  rm -f \"$d/slow\"; /usr/bin/git \"$@\" > \"$d/out\"; s=$?\n"
                           "  touch \"$d/ran\"; sleep 1; cat \"$d/out\"; touch \"$d/ended\"; exit $s\n"
                           "fi\n"
                           "exec /usr/bin/git \"$@\"\n")
                .arg(dir.file(u"bin"_s))
                .toUtf8());
        QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        runner = GitRunner {wrapper, GitRunner::makeEnvironment(sandbox.environment(), std::nullopt)};
    }

    void commitOn(const QString& branch, const char* text)
    {
        if (branch != u"main")
            sandbox.git(root, {u"checkout"_s, u"-q"_s, u"-b"_s, branch});
        else
            sandbox.git(root, {u"checkout"_s, u"-q"_s, branch});
        dir.write(u"repo/c.txt"_s, text);
        sandbox.git(root, {u"commit"_s, u"-q"_s, u"-am"_s, branch});
    }

    std::unique_ptr<PanelModel> gitPanel(const GitRunner& git)
    {
        return makePanel(EntrySort::name, true, PanelServices {.gitTrust = &trust, .gitRunner = git});
    }

    bool exists(const QString& name) const { return QFile::exists(dir.file(u"bin/"_s + name)); }
    void touch(const QString& name) const { dir.write(u"bin/"_s + name); }
    int statusRuns() const
    {
        QFile log(dir.file(u"bin/log"_s));
        return log.open(QIODevice::ReadOnly) ? log.readAll().count("status") : 0;
    }

    const Marks rootMarks {{u"a.txt"_s, GitMark::change(u'M')}, {u"c.txt"_s, GitMark::change(u'U')},
        {u"new.txt"_s, GitMark::change(u'?')}, {u"sub"_s, GitMark::containsChanges()}};

    const QString root = dir.file(u"repo"_s);
    GitSandbox sandbox {dir.file(u"home"_s)};
    GitRepository repository;
    GitRunner runner;
    GitTrust trust {dir.file(u"state.sqlite"_s)};
};

TEST_F(PanelGitTest, ATrustedRepositoryMarksEveryListedRow)
{
    trust.trust(repository);
    auto panel = gitPanel(runner);
    // Under load the status can arrive before the listing is published; then both are drawn at once.
    std::optional<int> listedUnmarked;
    QObject::connect(panel.get(), &PanelModel::changed, [&](PanelModel::Changes changes) {
        if (changes.testFlag(PanelModel::entriesChanged) && panel->gitMarks().isEmpty())
            listedUnmarked = panel->revision();
    });
    open(*panel, root);
    EXPECT_EQ(panel->repository(), repository);
    EXPECT_TRUE(panel->repositoryTrusted());
    ASSERT_TRUE(turnedUntil([&] { return panel->gitMarks() == rootMarks; })) << panel->gitMarks().size();
    EXPECT_EQ(panel->gitStatus()->branch, u"main"_s);
    if (listedUnmarked) {
        EXPECT_GT(panel->revision(), *listedUnmarked) << "the rows are drawn again with their marks";
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(published.testFlag(PanelModel::repositoryChanged));

    // The quick filter narrows the rows shown, not the marks of the listing.
    panel->startQuickFilter(u"clean"_s);
    panel->reload();
    settle(*panel);
    EXPECT_EQ(names(panel->entries()), (QStringList {u".."_s, u"clean.txt"_s}));
    EXPECT_EQ(panel->gitMarks(), rootMarks);

    // Two levels of path below the root name the rows of a subfolder, at once from the status held.
    open(*panel, root + u"/sub");
    EXPECT_EQ(panel->gitMarks(), (Marks {{u"s.txt"_s, GitMark::change(u'M')}}));

    // The same status again publishes nothing.
    const int runs = statusRuns();
    const int revision = panel->revision();
    panel->refreshGitStatus();
    ASSERT_TRUE(turnedUntil([&] { return statusRuns() > runs; }));
    turnFor(200ms);
    EXPECT_EQ(panel->revision(), revision);
}

// Patching reads no status, but the next read marks the rows as they are then.
TEST_F(PanelGitTest, ARowAddedByPatchingIsMarkedByTheNextRead)
{
    trust.trust(repository);
    auto panel = gitPanel(runner);
    open(*panel, root);
    ASSERT_TRUE(turnedUntil([&] { return panel->gitMarks() == rootMarks; }));

    dir.write(u"repo/late.txt"_s, "late\n");
    const int runs = statusRuns();
    panel->patch({}, {FileEntry(u"late.txt"_s, 5, 0, FileEntry::Kind::file, 0100644, 0, 0, false, false)}, {});
    EXPECT_EQ(panel->gitMarks(), rootMarks);
    EXPECT_EQ(statusRuns(), runs);

    panel->refreshGitStatus();
    Marks withLate = rootMarks;
    withLate.insert(u"late.txt"_s, GitMark::change(u'?'));
    ASSERT_TRUE(turnedUntil([&] { return panel->gitMarks() == withLate; }));
}

TEST_F(PanelGitTest, AChangeOfTrustReadsTheStatusAgain)
{
    auto panel = gitPanel(runner);
    open(*panel, root);
    EXPECT_FALSE(panel->repositoryTrusted());
    // git 2.39 cannot make the hardened read an untrusted repository gets: no marks.
    turnFor(300ms);
    EXPECT_TRUE(panel->gitMarks().isEmpty());
    const int untrustedRuns = statusRuns();

    trust.trust(repository); // announced through the store's change signal
    ASSERT_TRUE(turnedUntil([&] { return panel->repositoryTrusted(); }));
    ASSERT_TRUE(turnedUntil([&] { return panel->gitMarks() == rootMarks; }));
    EXPECT_GT(statusRuns(), untrustedRuns);

    // Another repository's trust leaves this panel alone.
    const int trustedRuns = statusRuns();
    TempDir otherDir;
    sandbox.makeRepository(otherDir.file(u"r"_s));
    trust.trust(*GitRepository::find(otherDir.file(u"r"_s)));
    panel->repositoryTrustChanged(); // as the tab calls it after trusting
    turnFor(200ms);
    EXPECT_EQ(statusRuns(), trustedRuns);

    trust.stopTrusting(repository);
    ASSERT_TRUE(turnedUntil([&] { return !panel->repositoryTrusted(); }));
    ASSERT_TRUE(turnedUntil([&] { return panel->gitMarks().isEmpty(); })) << "read again, untrusted";
}

TEST_F(PanelGitTest, AReadOvertakenByANewerOneIsDropped)
{
    trust.trust(repository);
    auto panel = gitPanel(runner);
    open(*panel, root);
    ASSERT_TRUE(turnedUntil([&] { return panel->gitMarks() == rootMarks; }));

    touch(u"slow"_s); // the next read sees the changes, then answers late
    panel->reload();
    ASSERT_TRUE(turnedUntil([&] { return exists(u"ran"_s); }));
    sandbox.git(root, {u"checkout"_s, u"--"_s, u"a.txt"_s});
    panel->reload();
    Marks withoutA = rootMarks;
    withoutA.remove(u"a.txt"_s);
    ASSERT_TRUE(turnedUntil([&] { return panel->gitMarks() == withoutA; }));

    ASSERT_TRUE(turnedUntil([&] { return exists(u"ended"_s); }));
    turnFor(300ms);
    EXPECT_EQ(panel->gitMarks(), withoutA);
}

TEST_F(PanelGitTest, GitFailingOrMissingGivesNoMarksAndNoMessage)
{
    trust.trust(repository);
    auto panel = gitPanel(runner);
    open(*panel, root);
    ASSERT_TRUE(turnedUntil([&] { return panel->gitMarks() == rootMarks; }));

    touch(u"fail"_s);
    const int revision = panel->revision();
    panel->refreshGitStatus();
    ASSERT_TRUE(turnedUntil([&] { return !panel->gitStatus(); }));
    EXPECT_TRUE(panel->gitMarks().isEmpty());
    EXPECT_EQ(panel->revision(), revision + 1);
    EXPECT_FALSE(panel->errorMessage());

    auto missing = gitPanel(GitRunner {dir.file(u"bin/none"_s)});
    open(*missing, root);
    turnFor(300ms);
    EXPECT_TRUE(missing->repository());
    EXPECT_FALSE(missing->gitStatus());
    EXPECT_TRUE(missing->gitMarks().isEmpty());
    EXPECT_FALSE(missing->errorMessage());
}

TEST_F(PanelGitTest, OutsideARepositoryNoGitRuns)
{
    auto panel = gitPanel(runner);
    open(*panel, dir.path());
    turnFor(100ms);
    EXPECT_EQ(statusRuns(), 0);
    EXPECT_FALSE(panel->repository());
    EXPECT_TRUE(panel->gitMarks().isEmpty());
}

// Search results belong to no repository; the read under way when they came is dropped.
TEST_F(PanelGitTest, SearchResultsHaveNoRepositoryAndDropTheReadUnderWay)
{
    trust.trust(repository);
    PanelGitState git(trust, runner);
    touch(u"slow"_s);
    git.applyListing(repository, root, {u".."_s, u"a.txt"_s});
    git.enterSearch();
    EXPECT_FALSE(git.repository());
    EXPECT_FALSE(git.repositoryTrusted());
    ASSERT_TRUE(turnedUntil([&] { return exists(u"ended"_s); }));
    turnFor(300ms);
    EXPECT_FALSE(git.gitStatus());
    EXPECT_TRUE(git.gitMarks().isEmpty());
}

} // namespace
} // namespace quon::test
