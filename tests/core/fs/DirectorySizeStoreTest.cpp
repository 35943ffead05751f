/*
 * Drives a store of directory totals that lives in one SQLite file. Each test works in its own
 * temporary folder, opens the store for a named scope at a given time, writes rows with put and
 * reads them back with bytes or subtree. Stores of different scopes share the file, so the tests
 * check that removals and pruning in one scope leave the other alone. The later tests open damaged
 * or unreachable files and check whether a fresh store or none comes back.
 */
#include "core/fs/DirectorySizeStore.h"

#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>

using namespace quon;

namespace {

// A fixed instant, so that row ages are exact differences and do not depend on the clock of the
// machine.
const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

class DirectorySizeStoreTest : public testing::Test {
protected:
    // Stores opened here share one file, so two scopes opened in the same test really do meet in
    // one database.
    std::unique_ptr<DirectorySizeStore> open(const QString& scope, const QDateTime& now = start)
    {
        return DirectorySizeStore::open(database, scope, now);
    }
    static std::vector<DirectorySizeStore::Item> rows(std::initializer_list<const char*> paths)
    {
        // A row's total is the length of its path in bytes, so a value read back shows which row
        // it came from: "/x" gives 2.
        std::vector<DirectorySizeStore::Item> items;
        for (const char* path : paths)
            items.emplace_back(QString::fromUtf8(path), DirectoryTotal {qint64(strlen(path)), false});
        return items;
    }
    static QStringList sorted(const QHash<QString, DirectoryTotal>& subtree)
    {
        // A hash has no fixed order. QString sorts by code unit, which is why "/a0" stands before
        // "/ab" in the expected lists.
        QStringList keys = subtree.keys();
        keys.sort();
        return keys;
    }

    // Must stay above the database path, whose initializer calls it; members are initialized in
    // the order of declaration.
    test::TempDir dir;
    QString database = dir.file(QStringLiteral("sizes.sqlite"));
};

TEST_F(DirectorySizeStoreTest, SubtreeIsTheKeyRangeBelowAPath)
{
    auto store = open(QStringLiteral("user"));
    ASSERT_TRUE(store);
    // The neighbours are chosen for their byte order: '/' is 0x2F and '0' is 0x30, so "/a0" is the
    // first key past everything that starts with "/a/". "/ab" shares the prefix "/a" without being
    // below it.
    store->put(rows({"/a", "/a/", "/a/b", "/a/b/c", "/ab", "/a0", "/b"}), start);
    struct {
        QString under;
        QStringList expected;
    } cases[] = {
        {u"/a"_qs, {u"/a"_qs, u"/a/"_qs, u"/a/b"_qs, u"/a/b/c"_qs}},
        {u"/a/"_qs, {u"/a/"_qs, u"/a/b"_qs, u"/a/b/c"_qs}},
        {u"/a/b"_qs, {u"/a/b"_qs, u"/a/b/c"_qs}},
        {u"/"_qs, {u"/a"_qs, u"/a/"_qs, u"/a/b"_qs, u"/a/b/c"_qs, u"/a0"_qs, u"/ab"_qs, u"/b"_qs}},
        {u"/none"_qs, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sorted(store->subtree(c.under)), c.expected) << c.under.toStdString();
}

TEST_F(DirectorySizeStoreTest, RemovalsStayInTheirRangeAndScope)
{
    auto user = open(QStringLiteral("user"));
    auto root = open(QStringLiteral("root"));
    ASSERT_TRUE(user && root);
    // Both scopes hold "/a" and "/a/b", so a removal that ignored the scope would show in the
    // other store.
    user->put(rows({"/a", "/a/b", "/ab", "/c"}), start);
    root->put(rows({"/a", "/a/b"}), start);

    user->removeUnder(QStringLiteral("/a"));
    EXPECT_EQ(sorted(user->subtree(QStringLiteral("/"))), QStringList({u"/ab"_qs, u"/c"_qs}));
    user->remove(QStringLiteral("/c"));
    EXPECT_EQ(sorted(user->subtree(QStringLiteral("/"))), QStringList({u"/ab"_qs}));
    user->removeUnder(QStringLiteral("/"));
    EXPECT_TRUE(user->subtree(QStringLiteral("/")).isEmpty());
    EXPECT_EQ(sorted(root->subtree(QStringLiteral("/"))), QStringList({u"/a"_qs, u"/a/b"_qs}));

    user->put(rows({"/x"}), start);
    root->removeAll();
    EXPECT_TRUE(root->subtree(QStringLiteral("/")).isEmpty());
    EXPECT_EQ(user->bytes(QStringLiteral("/x")), (DirectoryTotal {2, false}));
}

TEST_F(DirectorySizeStoreTest, PutReplacesAndKeepsThePartialFlagAndByteNames)
{
    auto store = open(QStringLiteral("user"));
    ASSERT_TRUE(store);
    // The lone surrogate U+DCE9 escapes the raw byte 0xE9, which is not the letter U+00E9. The
    // lookup by that letter below must therefore find nothing.
    const QString odd = QStringLiteral("/d/") + QChar(0xDCE9);
    store->put({{odd, {5, false}}}, start);
    store->put({{odd, {7, true}}}, start);
    // An empty batch has to leave the rows already stored as they are.
    store->put({}, start);
    EXPECT_EQ(store->bytes(odd), (DirectoryTotal {7, true}));
    EXPECT_EQ(store->bytes(QStringLiteral("/d/\u00e9")), std::nullopt);
    EXPECT_EQ(store->subtree(QStringLiteral("/d")).value(odd), (DirectoryTotal {7, true}));
}

TEST_F(DirectorySizeStoreTest, OpeningPrunesOnlyItsOwnScopesOldRows)
{
    // Exactly one lifetime after start: "/edge" is then just at the limit and stays, while "/old"
    // is one second past it and goes.
    const QDateTime later = start.addSecs(DirectorySizeStore::lifetime);
    {
        auto user = open(QStringLiteral("user"));
        auto root = open(QStringLiteral("root"));
        user->put(rows({"/old"}), start.addSecs(-1));
        user->put(rows({"/edge"}), start);
        root->put(rows({"/old"}), start.addSecs(-1));
    }
    auto user = open(QStringLiteral("user"), later);
    EXPECT_EQ(user->bytes(QStringLiteral("/old")), std::nullopt);
    EXPECT_TRUE(user->bytes(QStringLiteral("/edge")));
    // Opened at start, when its row is only one second old. Opening at the later time would prune
    // the row for its own scope and prove nothing about the other one.
    auto root = DirectorySizeStore::open(database, QStringLiteral("root"), start);
    EXPECT_TRUE(root->bytes(QStringLiteral("/old")));
}

TEST_F(DirectorySizeStoreTest, GarbageFileIsSetAsideAndMadeAnew)
{
    const QByteArray garbage = "this is not a database" + QByteArray(8192, '\x5a');
    dir.write(QStringLiteral("sizes.sqlite"), garbage);
    auto store = open(QStringLiteral("user"));
    ASSERT_TRUE(store);
    store->put(rows({"/a"}), start);
    EXPECT_TRUE(store->bytes(QStringLiteral("/a")));
    QFile aside(database + QStringLiteral(".broken"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), garbage);
}

TEST_F(DirectorySizeStoreTest, CorruptPagesAreSetAside)
{
    {
        auto store = open(QStringLiteral("user"));
        std::vector<DirectorySizeStore::Item> many;
        // Enough rows to make the file larger than the four pages of 4096 bytes that the test
        // asserts below.
        for (int i = 0; i < 3000; ++i)
            many.emplace_back(QStringLiteral("/folder/%1").arg(i), DirectoryTotal {i, false});
        store->put(many, start);
    }
    {
        // Fold the write-ahead log in, then scribble over the middle of the file.
        auto store = open(QStringLiteral("user"));
    }
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), 4 * 4096);
    // Overwrites bytes 8192 to 16383 and leaves the start of the file intact, so the file still
    // has a database header and the damage lies deeper.
    file.seek(2 * 4096);
    file.write(QByteArray(2 * 4096, '\x77'));
    file.close();

    auto store = open(QStringLiteral("user"));
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->subtree(QStringLiteral("/")).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(database + QStringLiteral(".broken")));
}

TEST_F(DirectorySizeStoreTest, UnreachableFileGivesNoStore)
{
    // One path has no parent folder, the other names a folder itself. Both give null, not an
    // exception.
    EXPECT_EQ(DirectorySizeStore::open(dir.file(QStringLiteral("missing/sizes.sqlite")), QStringLiteral("user"), start),
        nullptr);
    EXPECT_EQ(DirectorySizeStore::open(dir.mkdir(QStringLiteral("folder")), QStringLiteral("user"), start), nullptr);
}

TEST_F(DirectorySizeStoreTest, TheAppDatabaseIsUsedOnlyWhenAskedFor)
{
    EXPECT_EQ(DirectorySizeStore::ofTheApp(QStringLiteral("user")), nullptr);
}

} // namespace
