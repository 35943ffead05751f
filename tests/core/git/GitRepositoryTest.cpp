/*
 * Checks how a folder path becomes a GitRepository: find climbs from the folder to the nearest
 * usable .git, follows it when it is a file rather than a folder, and reads HEAD for a name to
 * show. Repositories made by real git cover the ordinary layouts; hand-written .git entries cover
 * odd contents and kinds of file. resolveGitFile and readHead are also called directly, so that
 * each table checks the step alone and its effect on find.
 */
#include "core/git/GitRepository.h"

#include "support/GitSandbox.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;

namespace {

class GitRepositoryTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::GitSandbox sandbox {dir.path()};
};

} // namespace

TEST_F(GitRepositoryTest, FindsTheNearestWorkingTreeFromAnyFolderInside)
{
    const QString outer = dir.file(QStringLiteral("outer"));
    sandbox.makeRepository(outer, {QStringLiteral("a/b/c.txt"), QStringLiteral("inner/x")});
    const QString inner = dir.file(QStringLiteral("outer/nested"));
    sandbox.makeRepository(inner);
    // The slash in the branch name shows that all of the text after refs/heads/ is kept, not just
    // its last part.
    sandbox.git(
        inner, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("topic/one")});

    struct Case {
        QString folder;
        QString root;
    } cases[] = {
        {outer, outer},
        {outer + QStringLiteral("/a/b"), outer},
        {outer + QStringLiteral("/a/b/../b/./"), outer},
        {outer + QStringLiteral("//a///"), outer},
        {inner + QStringLiteral("/"), inner},
    };
    // The root comes back cleaned: both /a/b/../b/./ and //a/// below outer give plain outer.
    for (const Case& c : cases) {
        const std::optional<GitRepository> found = GitRepository::find(c.folder);
        ASSERT_TRUE(found) << c.folder.toStdString();
        EXPECT_EQ(found->root, c.root) << c.folder.toStdString();
        EXPECT_EQ(found->gitDirectory, c.root + QStringLiteral("/.git"));
    }
    EXPECT_EQ(GitRepository::find(outer)->head, QStringLiteral("main"));
    EXPECT_EQ(GitRepository::find(inner)->head, QStringLiteral("topic/one"));
    EXPECT_EQ(GitRepository::find(inner)->name(), QStringLiteral("nested"));
    EXPECT_FALSE(GitRepository::find(dir.mkdir(QStringLiteral("plain/deep"))));
    EXPECT_FALSE(GitRepository::find(QString()));
}

TEST_F(GitRepositoryTest, LinkedWorktreeHasItsOwnGitFolderAndHead)
{
    const QString main = dir.file(QStringLiteral("main"));
    sandbox.makeRepository(main, {QStringLiteral("f")});
    const QString linked = dir.file(QStringLiteral("linked"));
    sandbox.git(main,
        {QStringLiteral("worktree"), QStringLiteral("add"), QStringLiteral("-q"), QStringLiteral("-b"),
            QStringLiteral("side"), linked});
    // In a linked worktree .git is a file that names a folder under the main repository's
    // .git/worktrees. HEAD is read from there, so the answer is side while the main tree stays on
    // its own branch.
    const std::optional<GitRepository> found = GitRepository::find(linked);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, linked);
    EXPECT_EQ(found->gitDirectory, main + QStringLiteral("/.git/worktrees/linked"));
    EXPECT_EQ(found->head, QStringLiteral("side"));
}

TEST_F(GitRepositoryTest, GitFilesResolveOrAreSkipped)
{
    // A git folder elsewhere that the ".git" files below may point to.
    const QString target = dir.mkdir(QStringLiteral("store/repo.git"));
    dir.write(QStringLiteral("store/repo.git/HEAD"), "ref: refs/heads/from-file\n");
    dir.mkdir(QStringLiteral("outer/.git"));
    dir.write(QStringLiteral("outer/.git/HEAD"), "ref: refs/heads/outer\n");

    // Whitespace around the target is dropped, and a relative one counts from the folder holding
    // the file: ../../store/repo.git seen from outer/w is store/repo.git. The length 10 in the
    // binary case keeps the bytes after the leading zero, which a C string would lose.
    struct Case {
        const char* what;
        QByteArray contents;
        std::optional<QString> resolved;
    } cases[] = {
        {"relative, climbing", "gitdir: ../../store/repo.git\n", target},
        {"absolute, tab and spaces", "gitdir:\t " + dir.bytes() + "/store/./repo.git \t\n", target},
        {"blank lines first", "\n\r\n\ngitdir: ../../store/repo.git", target},
        {"target need not exist", "gitdir: nowhere", dir.file(QStringLiteral("outer/w/nowhere"))},
        {"wrong first line", "# gitdir: ../../store/repo.git\ngitdir: ../../store/repo.git\n", std::nullopt},
        {"upper case", "GITDIR: ../../store/repo.git", std::nullopt},
        {"empty target", "gitdir:  \t\n", std::nullopt},
        {"empty file", "", std::nullopt},
        {"binary", QByteArray("\0\xff\xfe gitdir", 10), std::nullopt},
    };
    for (const Case& c : cases) {
        const QString file = dir.write(QStringLiteral("outer/w/.git"), c.contents);
        EXPECT_EQ(GitRepository::resolveGitFile(file, dir.file(QStringLiteral("outer/w"))), c.resolved) << c.what;
        // An unresolved file is passed over: the walk goes on to "outer".
        const std::optional<GitRepository> found = GitRepository::find(dir.file(QStringLiteral("outer/w")));
        ASSERT_TRUE(found) << c.what;
        EXPECT_EQ(found->root, c.resolved ? dir.file(QStringLiteral("outer/w")) : dir.file(QStringLiteral("outer")))
            << c.what;
        // Three outcomes: the prepared target supplies from-file; a target that does not exist
        // still makes outer/w the root, but without a head; an unresolved file leaves outer and
        // its own head.
        EXPECT_EQ(found->head,
            c.resolved == target ? std::optional(QStringLiteral("from-file"))
                : c.resolved     ? std::nullopt
                                 : std::optional(QStringLiteral("outer")))
            << c.what;
    }

    // Neither a FIFO nor a folder of garbage may hang or break the walk.
    QDir(dir.file(QStringLiteral("outer/w"))).remove(QStringLiteral(".git"));
    // A plain open of a FIFO for reading blocks until a writer comes, and none does here, so find
    // must not wait on it. mkfifo needs the name free, hence the removal before it.
    ASSERT_EQ(mkfifo(QByteArray(dir.bytes() + "/outer/w/.git").constData(), 0600), 0);
    EXPECT_EQ(GitRepository::find(dir.file(QStringLiteral("outer/w")))->root, dir.file(QStringLiteral("outer")));
}

TEST_F(GitRepositoryTest, HeadNamesABranchAReferenceOrADetachedCommit)
{
    const QString git = dir.mkdir(QStringLiteral("r/.git"));
    // refs/heads/ is stripped, other references keep their full name, and a bare commit is cut to
    // seven characters, 0123456. Blank contents give no head, yet the folder still counts as a
    // repository.
    struct Case {
        QByteArray head;
        std::optional<QString> expected;
    } cases[] = {
        {"ref: refs/heads/feature/x\n", QStringLiteral("feature/x")},
        {"ref: refs/tags/v1.0", QStringLiteral("refs/tags/v1.0")},
        {"ref: refs/remotes/origin/main\n", QStringLiteral("refs/remotes/origin/main")},
        {"0123456789abcdef0123456789abcdef01234567\n", QStringLiteral("0123456 (detached)")},
        {"  \n", std::nullopt},
    };
    for (const Case& c : cases) {
        dir.write(QStringLiteral("r/.git/HEAD"), c.head);
        EXPECT_EQ(GitRepository::readHead(git), c.expected) << c.head.constData();
        const std::optional<GitRepository> found = GitRepository::find(dir.file(QStringLiteral("r")));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->head, c.expected);
    }
    QDir(git).remove(QStringLiteral("HEAD"));
    EXPECT_EQ(GitRepository::readHead(git), std::nullopt);
    ASSERT_EQ(mkfifo(QByteArray(dir.bytes() + "/r/.git/HEAD").constData(), 0600), 0);
    EXPECT_EQ(GitRepository::readHead(git), std::nullopt);
}

TEST_F(GitRepositoryTest, DetachedHeadOfARealRepository)
{
    const QString repo = dir.file(QStringLiteral("r"));
    sandbox.makeRepository(repo, {QStringLiteral("f")});
    // git ends its output with a newline, which has to go before the comparison. Detaching stays
    // on the same commit, so the hash taken here is still right afterwards.
    const QString commit = sandbox.git(repo, {QStringLiteral("rev-parse"), QStringLiteral("HEAD")}).trimmed();
    sandbox.git(repo, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("--detach")});
    EXPECT_EQ(GitRepository::find(repo)->head, commit.left(7) + QStringLiteral(" (detached)"));
}
