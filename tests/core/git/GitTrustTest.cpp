/*
 * Checks when a repository counts as trusted, using real git repositories in a temporary folder
 * and a real SQLite file. Most tests trust a repository, alter something on disk, and then ask
 * both the store that is still open and a new one on the same file, which separates what is held
 * in memory from what was written. Together they show that trust depends on the root path and on
 * the identity of the git folder there, so a match in just one of them is not enough. Row counts
 * and change signals are watched beside the answers.
 */
#include "core/git/GitTrust.h"

#include "core/base/FileName.h"
#include "core/base/SqliteDatabase.h"
#include "core/base/SqliteStatement.h"
#include "support/GitSandbox.h"
#include "support/PrivateStateFolder.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"

#include <QDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;

namespace {

// The order of the members matters: the sandbox and the database path are both built from the
// temporary folder, which therefore has to come first.
class GitTrustTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::GitSandbox sandbox {dir.path()};
    const QString database = dir.file(QStringLiteral("state.sqlite"));

    // The result of find() is dereferenced unchecked, so the repository has to exist by then;
    // making it first ensures that.
    GitRepository repository(const QString& name, const QStringList& files = {QStringLiteral("f")})
    {
        sandbox.makeRepository(dir.file(name), files);
        return *GitRepository::find(dir.file(name));
    }
    // Reads the file through a connection of its own, so it sees what was stored and not what a
    // GitTrust remembers. The -1 for a query without a row can't be mistaken for an empty table.
    qint64 rows()
    {
        SqliteDatabase db = SqliteDatabase::open(database);
        SqliteStatement count(db.handle(), "SELECT count(*) FROM git_trusted");
        return count.step() ? count.int64At(0) : -1;
    }
};

// Counts the store's change signals.
struct Changes {
    int count = 0;
    // The lambda holds this object's address and nothing ends the connection when the counter
    // goes. Declare it after the store and don't copy or move it while signals can still arrive.
    explicit Changes(GitTrust& trust)
    {
        QObject::connect(&trust, &GitTrust::didChange, [this] { ++count; });
    }
};

} // namespace

TEST_F(GitTrustTest, TrustLastsAcrossReopeningUntilStopped)
{
    const GitRepository repo = repository(QStringLiteral("r"));
    {
        // The block closes the store, so the next one can know the repository only from the file.
        GitTrust trust(database);
        Changes changes(trust);
        EXPECT_FALSE(trust.isTrusted(repo));
        trust.trust(repo);
        trust.trust(repo);
        EXPECT_TRUE(trust.isTrusted(repo));
        // Trusting twice signals twice, yet the table keeps a single row for the root.
        EXPECT_EQ(changes.count, 2);
    }
    EXPECT_EQ(rows(), 1);
    {
        GitTrust reopened(database);
        EXPECT_TRUE(reopened.isTrusted(repo));
        reopened.stopTrusting(repo);
        EXPECT_FALSE(reopened.isTrusted(repo));
    }
    // A third store shows that the withdrawal reached the file as well as the memory of the store
    // that made it.
    EXPECT_FALSE(GitTrust(database).isTrusted(repo));
}

TEST_F(GitTrustTest, TrustForThisRunIsNeverStored)
{
    const GitRepository repo = repository(QStringLiteral("r"));
    {
        GitTrust trust(database);
        trust.trust(repo, GitTrust::Keeping::thisRun);
        EXPECT_TRUE(trust.isTrusted(repo));
    }
    // The count is 0 and not -1, so the table was there and the run's trust was simply not written
    // to it.
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(GitTrust(database).isTrusted(repo));
}

// The state folder is found once per process, so the program's private one,
// set before any test, is the folder the shared store must use.
TEST_F(GitTrustTest, SharedStoreLivesInTheStateFolder)
{
    const GitRepository repo = repository(QStringLiteral("r"));
    GitTrust::shared().trust(repo);
    // A separate store on the expected file can find this trust only if the shared one wrote it
    // there.
    EXPECT_TRUE(
        GitTrust(FileName::decode(qgetenv("QUON_STATE_DIR")) + QStringLiteral("/state.sqlite")).isTrusted(repo));
}

TEST_F(GitTrustTest, AnotherRepositoryAtTheSamePathIsNotTrusted)
{
    const GitRepository repo = repository(QStringLiteral("r"));
    GitTrust trust(database);
    trust.trust(repo);
    // The new repository is made while the old one exists, so its git folder
    // cannot get the old folder's inode back.
    repository(QStringLiteral("new"));
    ASSERT_TRUE(QDir(repo.root).removeRecursively());
    ASSERT_TRUE(QDir().rename(dir.file(QStringLiteral("new")), repo.root));
    const GitRepository replaced = *GitRepository::find(repo.root);
    EXPECT_EQ(replaced.root, repo.root);
    // The root is the same text as before, so only the identity of the git folder can tell the two
    // apart, in the open store and in a freshly loaded one.
    EXPECT_FALSE(trust.isTrusted(replaced));
    EXPECT_FALSE(GitTrust(database).isTrusted(replaced));
    // Refusing the replacement doesn't delete the old row.
    EXPECT_EQ(rows(), 1);
}

TEST_F(GitTrustTest, ARepositoryMadeAgainAtTheSamePathIsNotTrustedThoughItsInodeComesBack)
{
    const auto inodeOf = [](const QString& path) {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    };
    const test::TmpfsMount ramfs("ramfs", ""); // no birth times there: the change time stands in
    ASSERT_TRUE(ramfs.mounted()) << qPrintable(ramfs.error());
    // Both kinds of file system are tried because they offer different times for telling a new
    // folder from an old one with the same inode.
    for (const QString& folder : {dir.path(), ramfs.path()}) {
        SCOPED_TRACE(folder.toStdString());
        const QString root = folder + QStringLiteral("/again");
        GitTrust trust(database);
        // Reuse of an inode is up to the file system, so it is counted and printed but not
        // asserted. The repeated rounds make it likelier to occur at least once.
        int reused = 0;
        for (int round = 0; round < 20; ++round) {
            sandbox.git(folder, {QStringLiteral("init"), QStringLiteral("-q"), root});
            const GitRepository repo = *GitRepository::find(root);
            trust.trust(repo);
            ASSERT_TRUE(trust.isTrusted(repo));
            // The inode has to be read before the removal; afterwards there is no folder to ask.
            const ino_t trusted = inodeOf(repo.gitDirectory);
            ASSERT_TRUE(QDir(root).removeRecursively());
            sandbox.git(folder, {QStringLiteral("init"), QStringLiteral("-q"), root});
            const GitRepository another = *GitRepository::find(root);
            reused += inodeOf(another.gitDirectory) == trusted;
            EXPECT_FALSE(trust.isTrusted(another)) << "round " << round;
            EXPECT_FALSE(GitTrust(database).isTrusted(another)) << "round " << round;
            ASSERT_TRUE(QDir(root).removeRecursively());
        }
        std::printf("%s: the old inode came back in %d of 20 rounds\n", qPrintable(folder), reused);
    }
}

TEST_F(GitTrustTest, RowsOfTheOlderTableAskAgain)
{
    const GitRepository repo = repository(QStringLiteral("r"));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(repo.gitDirectory).constData(), &info), 0);
    {
        // The old table must exist before any GitTrust opens the file, so that the store meets it
        // instead of making its own.
        SqliteDatabase db = SqliteDatabase::open(database);
        ASSERT_EQ(
            db.exec("CREATE TABLE git_trusted (root TEXT PRIMARY KEY, inode INTEGER NOT NULL, added REAL NOT NULL)"),
            0);
        SqliteStatement insert(db.handle(), "INSERT INTO git_trusted (root, inode, added) VALUES (?, ?, 0)");
        insert.bindPath(1, repo.root);
        // Path and inode are both right for this repository, so a refusal can only come from what
        // the older table doesn't record.
        insert.bind(2, qint64(info.st_ino));
        insert.step();
    }
    {
        GitTrust trust(database);
        EXPECT_FALSE(trust.isTrusted(repo));
        // The old row stays in the table though it no longer grants trust. Trusting again replaces
        // it, so the count is still 1 at the end.
        EXPECT_EQ(rows(), 1);
        trust.trust(repo);
        EXPECT_TRUE(trust.isTrusted(repo));
    }
    EXPECT_TRUE(GitTrust(database).isTrusted(repo));
    EXPECT_EQ(rows(), 1);
}

TEST_F(GitTrustTest, MovedTreesAndLinkedWorktreesAreNotTrusted)
{
    const GitRepository repo = repository(QStringLiteral("r"));
    sandbox.git(repo.root,
        {QStringLiteral("worktree"), QStringLiteral("add"), QStringLiteral("-q"), QStringLiteral("-b"),
            QStringLiteral("side"), dir.file(QStringLiteral("linked"))});
    GitTrust trust(database);
    trust.trust(repo);
    // A linked worktree belongs to the same repository but has its own root, and trust is not
    // passed on to it.
    EXPECT_FALSE(trust.isTrusted(*GitRepository::find(dir.file(QStringLiteral("linked")))));

    ASSERT_TRUE(QDir().rename(repo.root, dir.file(QStringLiteral("moved"))));
    // The rename keeps the git folder's inode and changes the root, so this is the reverse of a
    // replaced repository: right folder, wrong path.
    EXPECT_FALSE(trust.isTrusted(*GitRepository::find(dir.file(QStringLiteral("moved")))));
    // Moving it back keeps the inode: trusted again.
    ASSERT_TRUE(QDir().rename(dir.file(QStringLiteral("moved")), repo.root));
    EXPECT_TRUE(trust.isTrusted(repo));
}

TEST_F(GitTrustTest, VanishedGitFolderAndUntrustedRoots)
{
    GitTrust trust(database);
    Changes changes(trust);
    // Built by hand because there is nothing on disk for find() to discover.
    const GitRepository gone {dir.file(QStringLiteral("gone")), dir.file(QStringLiteral("gone/.git")), std::nullopt};
    trust.trust(gone);
    // With no git folder to identify, trust() changes nothing and stays silent. Stopping does
    // signal, even for a root that was never trusted, which is the one signal counted below.
    EXPECT_EQ(changes.count, 0);
    EXPECT_FALSE(trust.isTrusted(gone));
    trust.stopTrusting(gone);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(rows(), 0);
}

TEST_F(GitTrustTest, RowsWithoutARootAreIgnored)
{
    const GitRepository repo = repository(QStringLiteral("r"));
    {
        GitTrust trust(database);
        // Trusting first creates the table that the raw insert needs. SQLite lets a text primary
        // key be NULL, so such a row can exist, and loading must pass over it and still find the
        // good one.
        trust.trust(repo);
        SqliteDatabase db = SqliteDatabase::open(database);
        ASSERT_EQ(db.exec("INSERT INTO git_trusted (root, inode, added) VALUES (NULL, 1, 0)"), 0);
    }
    EXPECT_TRUE(GitTrust(database).isTrusted(repo));
}

TEST_F(GitTrustTest, UnopenableDatabaseStillTrustsForThisRun)
{
    const GitRepository repo = repository(QStringLiteral("r"));
    // SQLite creates a missing file but not missing folders, so this path can't be opened. Trust
    // then lives only in the one object, and a second store knows nothing of it.
    const QString nowhere = dir.file(QStringLiteral("missing/folder/state.sqlite"));
    GitTrust trust(nowhere);
    trust.trust(repo);
    EXPECT_TRUE(trust.isTrusted(repo));
    EXPECT_FALSE(GitTrust(nowhere).isTrusted(repo));
}
