/*
 * Exercises a cache of folder totals, which are measured by walking, adjusted by reports of
 * created, added, moved and removed items, and stored in a database for later runs. Its calls
 * return futures, and the tests wait on them to fix the order of events. The fixture provides a
 * temporary folder and a database path; a second cache opened on that database plays a later run,
 * where totals start out as remembered rather than known. Listing functions passed in by the
 * tests, some held by semaphores, make refused folders, overlapping walks and cancellation
 * repeatable. Several tests use invented paths such as /a/b, since reported changes need no files
 * on disk.
 */
#include "core/fs/DirectorySizeCache.h"

#include "FindSum.h"
#include "core/base/Background.h"
#include "core/base/FileName.h"
#include "core/fs/BulkLister.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using test::findSum;
using State = DirectorySizeState;

namespace {

class DirectorySizeCacheTest : public testing::Test {
protected:
    // Opens the same database file on each call, so a later store sees what an earlier one saved.
    // The scope keeps separate sets of totals within that file.
    std::unique_ptr<DirectorySizeStore> openStore(const char* scope = "user")
    {
        return DirectorySizeStore::open(database, QString::fromLatin1(scope), QDateTime::currentDateTimeUtc());
    }
    // Blocks until the answer is there; nullopt means that the cache has no total for the path.
    std::optional<State> state(DirectorySizeCache& cache, const QString& path) { return cache.state(path).result(); }
    // A cache in memory holding totals made by new folders and added files.
    void seed(DirectorySizeCache& cache, const QStringList& folders, const QString& file, qint64 bytes)
    {
        // A new folder starts with a total of 0, which the file added afterwards can raise.
        // Waiting for each call keeps the steps in order.
        for (const QString& folder : folders)
            cache.created(folder).waitForFinished();
        // The footprint holds the path the item came from and the second argument its destination;
        // here they are the same.
        cache.added({file, false, bytes}, file).waitForFinished();
    }

    // Must stay above database, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    test::TempDir dir;
    QString database = dir.file(u"sizes.sqlite"_qs);
};

TEST_F(DirectorySizeCacheTest, WalksOnceAndRemembersAcrossRuns)
{
    const QString root = dir.mkdir(u"tree"_qs);
    dir.write(u"tree/a"_qs, QByteArray(1000, 'a'));
    dir.write(u"tree/sub/b"_qs, QByteArray(24, 'b'));
    const QString sub = dir.file(u"tree/sub"_qs);
    {
        // The inner scope destroys this cache before the next one opens the same file, as between
        // two runs of a program.
        DirectorySizeCache cache(openStore());
        EXPECT_EQ(state(cache, root), std::nullopt);
        EXPECT_EQ(cache.size(root).result(), findSum(root));
        EXPECT_EQ(state(cache, root), State::known(1024));
        // The walk of root also records the folders it passes: sub was never measured by itself,
        // yet its 24 of the 1024 bytes are known.
        EXPECT_EQ(state(cache, sub), State::known(24));
        // Measured in this run: answered without walking, even after a change.
        dir.write(u"tree/c"_qs, QByteArray(10, 'c'));
        EXPECT_EQ(cache.size(root).result(), 1024);
    }
    DirectorySizeCache cache(openStore());
    // The batch query leaves unknown paths out of its map instead of giving them an empty value.
    const auto states = cache.states({root, sub, dir.file(u"never"_qs)}).result();
    EXPECT_EQ(states.value(root), State::remembered(1024));
    EXPECT_EQ(states.value(sub), State::remembered(24));
    EXPECT_FALSE(states.contains(dir.file(u"never"_qs)));
    // Remembered totals are walked again.
    EXPECT_EQ(cache.size(root).result(), 1034);
    EXPECT_EQ(state(cache, root), State::known(1034));
}

TEST_F(DirectorySizeCacheTest, UnreadableFolderIsKnownAsPartialAndStoredSo)
{
    const QString root = dir.mkdir(u"tree"_qs);
    dir.write(u"tree/a"_qs, "12345");
    const QString refused = dir.mkdir(u"tree/refused"_qs);
    const BulkLister lister;
    // Simulates the refused folder, so the result does not depend on the user who runs the test.
    // The failure is thrown inside the background task and reaches the walk through the future.
    const SizeWalk::Listing listing = [&](const QString& path) {
        // The path is copied because the task may run after this call has returned; lister is only
        // referenced and must outlive the walk.
        return inBackground([&lister, refused, path] {
            if (path == refused)
                throw ListingFailure::cannotOpen(path, EACCES);
            return lister.list(path);
        });
    };
    {
        DirectorySizeCache cache(openStore("root"));
        EXPECT_EQ(cache.size(root, listing).result(), 5);
        // The refused folder adds 0 bytes, so 5 covers only what could be read. The flag marks the
        // folder itself and its parent, and is stored with the total.
        EXPECT_EQ(state(cache, root), State::known(5, true));
        EXPECT_EQ(state(cache, refused), State::known(0, true));
    }
    DirectorySizeCache cache(openStore("root"));
    EXPECT_EQ(state(cache, root), State::remembered(5, true));
}

TEST_F(DirectorySizeCacheTest, IsComputingWhileWalkingAndASecondRequestWalksAgain)
{
    const QString root = dir.mkdir(u"tree"_qs);
    dir.write(u"tree/a"_qs, "abc");
    // Each listing takes one permit, so the test decides how many of the walks may go on.
    QSemaphore gate;
    std::atomic<int> walks = 0;
    const BulkLister lister;
    const SizeWalk::Listing held = [&](const QString& path) {
        ++walks;
        return inBackground([&, path] {
            gate.acquire();
            return lister.list(path);
        });
    };
    DirectorySizeCache cache(nullptr);
    auto first = cache.size(root, held);
    auto second = cache.size(root, held);
    // Two listings must have started before the state is checked. Reaching 2 also shows that the
    // second request did not join the first walk, as there is only one folder to list.
    while (walks < 2)
        QThread::msleep(1);
    EXPECT_EQ(state(cache, root), State::computing());
    gate.release();
    // The first walk to end clears the mark, though the other still runs.
    while (state(cache, root) == State::computing())
        QThread::msleep(1);
    EXPECT_EQ(state(cache, root), State::known(3));
    // One permit lets exactly one walk end. Which one is up to scheduling, so the test only
    // requires that the two futures differ.
    EXPECT_NE(first.isFinished(), second.isFinished());
    // Frees the other walk; without this permit one of the results below would never arrive.
    gate.release();
    EXPECT_EQ(first.result(), 3);
    EXPECT_EQ(second.result(), 3);
}

TEST_F(DirectorySizeCacheTest, CancelledListingWalkStopsAndCountsTheRestAsPartial)
{
    const QString root = dir.mkdir(u"tree"_qs);
    dir.write(u"tree/a"_qs, "abc");
    dir.write(u"tree/sub/b"_qs, "defg");
    // started reports that the first listing is under way, and gate holds it there until the walk
    // has been cancelled.
    QSemaphore started, gate;
    const BulkLister lister;
    const SizeWalk::Listing held = [&](const QString& path) {
        return inBackground([&, path] {
            started.release();
            gate.acquire();
            return lister.list(path);
        });
    };
    DirectorySizeCache cache(nullptr);
    auto walk = cache.size(root, held);
    started.acquire();
    walk.cancel();
    // More permits than the two folders can use, so no listing is left waiting, however many were
    // started.
    gate.release(10);
    walk.waitForFinished();
    // The merge still happens once the walk ends.
    while (state(cache, root) == State::computing())
        QThread::msleep(1);
    // The listing that had already begun still counts with its 3 bytes, while sub enters as 0.
    // Both are partial, since the rest was not measured.
    EXPECT_EQ(state(cache, root), State::known(3, true));
    EXPECT_EQ(state(cache, dir.file(u"tree/sub"_qs)), State::known(0, true));
}

TEST_F(DirectorySizeCacheTest, RemovingAFileLowersEveryAncestorWithATotal)
{
    DirectorySizeCache cache(openStore());
    seed(cache, {u"/a"_qs, u"/a/b"_qs}, u"/a/b/f"_qs, 10);
    cache.created(u"/a/b/g"_qs).waitForFinished();
    cache.added({u"/x"_qs, false, 30}, u"/a/b/g/h"_qs).waitForFinished();
    // 10 bytes from f plus 30 from g/h, which lies two levels further down.
    EXPECT_EQ(state(cache, u"/a"_qs), State::known(40));
    cache.removed({u"/a/b/f"_qs, false, 10}).waitForFinished();
    EXPECT_EQ(state(cache, u"/a/b"_qs), State::known(30));
    EXPECT_EQ(state(cache, u"/a"_qs), State::known(30));
    // Changes adjust only folders that already have a total; they do not create one for the root.
    EXPECT_EQ(state(cache, u"/"_qs), std::nullopt);

    // The first cache is still open, so its changes must reach the database once their futures
    // finish, not when it is destroyed.
    DirectorySizeCache later(openStore());
    EXPECT_EQ(state(later, u"/a"_qs), State::remembered(30));
    // An unknown folder size drops every ancestor's total, also on disk.
    later.removed({u"/a/b/g"_qs, true, std::nullopt}).waitForFinished();
    EXPECT_EQ(state(later, u"/a"_qs), std::nullopt);
    EXPECT_EQ(state(later, u"/a/b"_qs), std::nullopt);
    EXPECT_EQ(state(later, u"/a/b/g"_qs), std::nullopt);
    DirectorySizeCache third(openStore());
    EXPECT_EQ(state(third, u"/a"_qs), std::nullopt);
}

TEST_F(DirectorySizeCacheTest, MovingAFolderTakesItsTotalsAlong)
{
    DirectorySizeCache cache(openStore());
    seed(cache, {u"/a"_qs, u"/a/x"_qs, u"/a/x/y"_qs, u"/b"_qs}, u"/a/x/y/f"_qs, 100);
    const auto footprint
        = cache.footprint(FileEntry(u"x"_qs, 0, 0, FileEntry::Kind::directory, 0755, 0, 0, false, false), u"/a/x"_qs)
              .result();
    // The entry itself says size 0; the 100 bytes come from the total that the cache holds for the
    // folder.
    EXPECT_EQ(footprint, (ItemFootprint {u"/a/x"_qs, true, 100}));
    // Takes 100 bytes from /a, adds them to /b and carries the totals of the whole subtree to the
    // new path, so /a/x/y becomes /b/x/y.
    cache.moved(footprint, u"/b/x"_qs).waitForFinished();
    EXPECT_EQ(state(cache, u"/b/x"_qs), State::known(100));
    EXPECT_EQ(state(cache, u"/b/x/y"_qs), State::known(100));
    EXPECT_EQ(state(cache, u"/a/x"_qs), std::nullopt);
    EXPECT_EQ(state(cache, u"/a/x/y"_qs), std::nullopt);
    EXPECT_EQ(state(cache, u"/a"_qs), State::known(0));
    EXPECT_EQ(state(cache, u"/b"_qs), State::known(100));
    // A rename onto the same path keeps everything.
    cache.moved({u"/b/x"_qs, true, 100}, u"/b/x"_qs).waitForFinished();
    EXPECT_EQ(state(cache, u"/b/x/y"_qs), State::known(100));
}

TEST_F(DirectorySizeCacheTest, AddedCopyOfAKnownFolderIsKnownToo)
{
    DirectorySizeCache cache(nullptr);
    seed(cache, {u"/src"_qs, u"/src/d"_qs, u"/dst"_qs}, u"/src/d/f"_qs, 7);
    // The source has totals of its own, which are copied to the destination while the source keeps
    // them.
    cache.added({u"/src/d"_qs, true, 7}, u"/dst/d"_qs).waitForFinished();
    EXPECT_EQ(state(cache, u"/dst/d"_qs), State::known(7));
    EXPECT_EQ(state(cache, u"/dst"_qs), State::known(7));
    EXPECT_EQ(state(cache, u"/src/d"_qs), State::known(7));
    // A partial copy makes the totals above it partial.
    cache.added({u"/other"_qs, true, 5, true}, u"/dst/e"_qs).waitForFinished();
    // 7 bytes from d plus 5 from e; one partial part is enough to make the sum partial.
    EXPECT_EQ(state(cache, u"/dst"_qs), State::known(12, true));
    EXPECT_EQ(state(cache, u"/dst/e"_qs), State::known(5, true));
}

TEST_F(DirectorySizeCacheTest, FollowsRealOperationsReportedAfterwards)
{
    const QString root = dir.mkdir(u"t"_qs);
    dir.write(u"t/a/sub/one"_qs, QByteArray(300, '1'));
    dir.write(u"t/a/two"_qs, QByteArray(20, '2'));
    dir.write(u"t/b/three"_qs, QByteArray(4, '3'));
    const auto at = [&](const char* relative) { return dir.file(u"t/"_qs + QString::fromUtf8(relative)); };
    DirectorySizeCache cache(openStore());
    cache.size(root).waitForFinished();
    const auto matchesTheDisk = [&] {
        for (const char* folder : {"", "a", "b"}) {
            // The empty name yields a path ending in a slash, which is cut off so that it matches
            // the path root was measured under.
            const QString path = at(folder).chopped(*folder ? 0 : 1);
            EXPECT_EQ(cache.known(path).result(), (DirectoryTotal {findSum(path), false})) << folder;
        }
    };

    // The order matters: take the footprint while the item is still in its old place, do the real
    // operation, then report it. After the rename the old path could no longer be measured.
    auto moving = cache.footprint(at("a/sub")).result();
    ASSERT_TRUE(QDir().rename(at("a/sub"), at("b/sub")));
    cache.moved(moving, at("b/sub")).waitForFinished();
    // a falls from 320 to 20 bytes, b rises from 4 to 304, and the folder above both stays at 324.
    matchesTheDisk();

    auto removing = cache.footprint(at("a/two")).result();
    EXPECT_EQ(removing, (ItemFootprint {at("a/two"), false, 20}));
    QFile::remove(at("a/two"));
    cache.removed(removing).waitForFinished();
    matchesTheDisk();

    auto copying = cache.footprint(at("b/sub")).result();
    ASSERT_EQ(QProcess::execute(u"cp"_qs, {u"-a"_qs, at("b/sub"), at("a/copy")}), 0);
    cache.added(copying, at("a/copy")).waitForFinished();
    matchesTheDisk();
    EXPECT_EQ(cache.known(at("a/copy")).result(), (DirectoryTotal {300, false}));

    ASSERT_TRUE(QDir().mkdir(at("a/new")));
    cache.created(at("a/new")).waitForFinished();
    EXPECT_EQ(state(cache, at("a/new")), State::known(0));
    matchesTheDisk();
}

TEST_F(DirectorySizeCacheTest, FootprintsOfLinksAndOddItemsWeighNothing)
{
    dir.write(u"f"_qs, "12345");
    QFile::link(dir.file(u"f"_qs), dir.file(u"link"_qs));
    DirectorySizeCache cache(nullptr);
    EXPECT_EQ(cache.footprint(dir.file(u"f"_qs)).result(), (ItemFootprint {dir.file(u"f"_qs), false, 5}));
    // Links are not followed: the target has 5 bytes, yet the link weighs 0. A missing path weighs
    // 0 as well.
    EXPECT_EQ(cache.footprint(dir.file(u"link"_qs)).result(), (ItemFootprint {dir.file(u"link"_qs), false, 0}));
    EXPECT_EQ(cache.footprint(dir.file(u"none"_qs)).result(), (ItemFootprint {dir.file(u"none"_qs), false, 0}));
    // A folder without a total in the cache has an unknown size, which is kept apart from 0.
    EXPECT_EQ(cache.footprint(dir.path()).result(), (ItemFootprint {dir.path(), true, std::nullopt}));
    // A row for a resolved link can carry its target's size, here 99; the symlink flag must make
    // the footprint ignore it.
    const FileEntry linkRow(u"l"_qs, 99, 0, FileEntry::Kind::file, 0644, 0, 0, true, false);
    EXPECT_EQ(cache.footprint(linkRow, u"/l"_qs).result(), (ItemFootprint {u"/l"_qs, false, 0}));
}

TEST_F(DirectorySizeCacheTest, AFileWhoseStatusCannotBeReadHasAnUnknownFootprint)
{
    // With mode 0744 others can read the names in this folder but not the status of its files.
    const QString shut = dir.mkdir(u"shut"_qs);
    const QString file = dir.write(u"shut/f"_qs, "12345");
    ::chmod(dir.bytes().constData(), 0755);
    ::chmod(FileName::encode(shut).constData(), 0744);
    const int status = test::runUnprivileged([&] {
        DirectorySizeCache cache(nullptr);
        // Unknown rather than 0: the file exists and has a size that cannot be read, unlike the
        // missing path in the test above.
        return cache.footprint(file).result() == ItemFootprint {file, false, std::nullopt} ? 0 : 1;
    });
    ::chmod(FileName::encode(shut).constData(), 0755);
    EXPECT_EQ(status, 0);
    DirectorySizeCache cache(nullptr);
    const FileEntry unread = FileEntry::withoutStatus(u"f"_qs, FileEntry::Kind::file);
    EXPECT_EQ(cache.footprint(unread, file).result(), (ItemFootprint {file, false, std::nullopt}));
}

TEST_F(DirectorySizeCacheTest, ForgettingStaysInItsScopeAndSubtree)
{
    DirectorySizeCache user(openStore("user"));
    DirectorySizeCache root(openStore("root"));
    // /ab starts with the same letters as /a but lies outside it, so a plain prefix match would
    // wrongly forget it too.
    seed(user, {u"/a"_qs, u"/a/b"_qs, u"/ab"_qs}, u"/a/b/f"_qs, 1);
    seed(root, {u"/a"_qs}, u"/a/f"_qs, 2);
    user.forget(u"/a"_qs).waitForFinished();
    EXPECT_EQ(state(user, u"/a/b"_qs), std::nullopt);
    EXPECT_EQ(state(user, u"/ab"_qs), State::known(0));
    root.forgetAll().waitForFinished();
    EXPECT_EQ(state(root, u"/a"_qs), std::nullopt);
    // Opened after root.forgetAll(), so this shows that the other scope's totals survived in the
    // shared file.
    DirectorySizeCache userLater(openStore("user"));
    EXPECT_EQ(state(userLater, u"/ab"_qs), State::remembered(0));
}

TEST_F(DirectorySizeCacheTest, PathWithoutSlashHasNoAncestors)
{
    DirectorySizeCache cache(nullptr);
    cache.created(u"a"_qs).waitForFinished();
    // With no slash there is no parent to raise, and the search for ancestors has to end. The
    // total of "a" stays 0 because bytes are added above the destination, not to the destination
    // itself.
    cache.added({u"x"_qs, false, 5}, u"a"_qs).waitForFinished();
    EXPECT_EQ(state(cache, u"a"_qs), State::known(0));
}

TEST_F(DirectorySizeCacheTest, GarbageDatabaseStillGivesAWorkingCache)
{
    // This is the fixture's own database path, so the garbage has to be in place before the store
    // is opened.
    dir.write(u"sizes.sqlite"_qs, QByteArray(10000, '\x01'));
    DirectorySizeCache cache(openStore());
    const QString root = dir.mkdir(u"tree"_qs);
    dir.write(u"tree/x"_qs, "xy");
    EXPECT_EQ(cache.size(root).result(), 2);
    // Finding the total again shows that the store became usable, and that the first cache did not
    // merely work in memory.
    DirectorySizeCache later(openStore());
    EXPECT_EQ(state(later, root), State::remembered(2));
}

} // namespace
