/*
 * Compares the folder sizes SizeWalk adds up with the sums of findSum and with totals worked out
 * by hand. A walk returns a map from each folder to its bytes and a partial flag, which also
 * spreads to the folders above wherever something could not be read. local() reads the disk
 * itself, while listed() gets its rows from a callback and can be stopped by another. The last
 * test covers PseudoMounts, which tells which mount points the walk leaves out.
 */
#include "core/fs/SizeWalk.h"

#include "FindSum.h"
#include "core/base/Background.h"
#include "core/base/FileName.h"
#include "core/fs/BulkLister.h"
#include "core/fs/PseudoMounts.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quon;
using test::findSum;

namespace {

// Files of several sizes, nested folders, links to a large folder and to a
// file outside, a hard link, a named pipe.
struct Tree {
    test::TempDir dir;
    QString root = dir.mkdir(u"tree"_qs);
    Tree()
    {
        // This large file lies outside the tree and is reached only through links, so a walk that
        // followed one would be off by 100000 bytes.
        dir.write(u"outside/big"_qs, QByteArray(100000, 'b'));
        dir.write(u"tree/a.txt"_qs, "hello");
        dir.write(u"tree/sub/b.bin"_qs, QByteArray(4097, 'x'));
        dir.write(u"tree/sub/deeper/c"_qs, QByteArray(13, 'c'));
        dir.mkdir(u"tree/empty"_qs);
        // The files have 0 to 39 bytes, 780 in all, and forty sibling folders give several threads
        // something to share.
        for (int i = 0; i < 40; ++i)
            dir.write(u"tree/wide/f%1/file"_qs.arg(i), QByteArray(i, 'w'));
        QFile::link(dir.file(u"outside"_qs), dir.file(u"tree/link-to-folder"_qs));
        QFile::link(dir.file(u"outside/big"_qs), dir.file(u"tree/link-to-file"_qs));
        ::link(FileName::encode(dir.file(u"tree/a.txt"_qs)).constData(),
            FileName::encode(dir.file(u"tree/sub/hard"_qs)).constData());
        ::mkfifo(FileName::encode(dir.file(u"tree/pipe"_qs)).constData(), 0600);
    }
};

// The parameter is the number of threads; the totals must not depend on it.
class SizeWalkThreads : public testing::TestWithParam<int> { };

TEST_P(SizeWalkThreads, AddsUpWhatFindCounts)
{
    Tree tree;
    const auto totals = SizeWalk::local(tree.root, GetParam());
    EXPECT_EQ(totals.value(tree.root), (DirectoryTotal {findSum(tree.root), false}));
    // That is 5 + 4097 + 13 + 5 + 780 = 4900. The 5 appears twice because the hard link counts
    // again as a file of its own, while the links and the pipe add nothing.
    EXPECT_EQ(totals.value(tree.root).bytes, 5 + 4097 + 13 + 5 + 40 * 39 / 2);
    EXPECT_EQ(totals.value(tree.dir.file(u"tree/sub"_qs)), (DirectoryTotal {4097 + 13 + 5, false}));
    EXPECT_EQ(totals.value(tree.dir.file(u"tree/empty"_qs)), (DirectoryTotal {0, false}));
    EXPECT_FALSE(totals.contains(tree.dir.file(u"tree/link-to-folder"_qs)));
    // One entry for the root, three for sub, empty and wide, one for deeper and forty below wide:
    // 45. Links to folders get no entry.
    EXPECT_EQ(totals.size(), 1 + 3 + 1 + 40);
}

INSTANTIATE_TEST_SUITE_P(Threads, SizeWalkThreads, testing::Values(1, 4));

TEST(SizeWalk, UnreadableFolderMakesTheTotalsAbovePartial)
{
    Tree tree;
    const QString locked = tree.dir.file(u"tree/sub/deeper"_qs);
    const QString readable = tree.dir.file(u"tree/wide"_qs);
    // Measured before the folder is locked. The 13 bytes of "c" are what the walk will not be able
    // to see.
    const qint64 readableBytes = findSum(tree.root) - 13;
    ::chmod(FileName::encode(tree.dir.path()).constData(), 0755);
    ::chmod(FileName::encode(locked).constData(), 0);
    // Root could read the locked folder anyway, so the walk runs without privileges and reports
    // its outcome as a status.
    const int status = test::runUnprivileged([&] {
        const auto totals = SizeWalk::local(tree.root, 2);
        const bool lockedPartial = totals.value(locked) == DirectoryTotal {0, true};
        const bool abovePartial
            = totals.value(tree.root).partial && totals.value(tree.dir.file(u"tree/sub"_qs)).partial;
        // The flag must go up to the parents only and leave a readable sibling exact.
        const bool siblingExact = !totals.value(readable).partial;
        const bool lowerBound = totals.value(tree.root).bytes == readableBytes;
        return lockedPartial && abovePartial && siblingExact && lowerBound ? 0 : 1;
    });
    ::chmod(FileName::encode(locked).constData(), 0700);
    EXPECT_EQ(status, 0);
}

TEST(SizeWalk, AFolderThatCanBeReadButNotSearchedIsPartial)
{
    Tree tree;
    // With mode 0744 others may read the names in the folder but not reach the entries, so their
    // sizes stay unknown although the listing itself works.
    const QString shut = tree.dir.file(u"tree/sub"_qs);
    ::chmod(FileName::encode(tree.dir.path()).constData(), 0755);
    ::chmod(FileName::encode(shut).constData(), 0744);
    const int status = test::runUnprivileged([&] {
        const auto totals = SizeWalk::local(tree.root, 2);
        const bool shutPartial = totals.value(shut).partial && totals.value(tree.root).partial;
        const bool siblingExact = !totals.value(tree.dir.file(u"tree/wide"_qs)).partial;
        return shutPartial && siblingExact ? 0 : 1;
    });
    ::chmod(FileName::encode(shut).constData(), 0755);
    EXPECT_EQ(status, 0);
}

TEST(SizeWalk, MissingFolderIsPartialNotAnExactZero)
{
    test::TempDir dir;
    const QString gone = dir.file(u"gone"_qs);
    // An empty folder gives the same zero bytes; only the partial flag tells the two apart.
    EXPECT_EQ(SizeWalk::local(gone).value(gone), (DirectoryTotal {0, true}));
}

TEST(SizeWalk, PseudoFileSystemsCountNothing)
{
    // The starting folder may itself be a pseudo file system or lie inside one. It then gets a
    // single entry with an exact zero, not a partial one.
    for (const QString& root : {u"/proc"_qs, u"/sys"_qs, u"/proc/self"_qs}) {
        const auto totals = SizeWalk::local(root);
        EXPECT_EQ(totals.value(root), (DirectoryTotal {0, false})) << root.toStdString();
        EXPECT_EQ(totals.size(), 1);
    }
    // Some environments have no separate mount at /proc, and there the rest would prove nothing.
    if (PseudoMounts::current().isMountPoint(u"/proc"_qs)) {
        // Walking "/" crosses /proc and /sys as mount points and skips them.
        const auto totals = SizeWalk::listed(
            u"/"_qs,
            [](const QString& path) -> QFuture<QList<FileEntry>> {
                // Each folder but the root is passed off as empty, so the walk does not read the
                // whole disk.
                if (path != u"/")
                    return inBackground([] { return QList<FileEntry>(); });
                return inBackground([] { return BulkLister().list(u"/"_qs); });
            },
            [] { return false; });
        EXPECT_EQ(totals.value(u"/proc"_qs), (DirectoryTotal {0, false}));
        EXPECT_FALSE(totals.value(u"/"_qs).partial);
    }
}

TEST(SizeWalk, ListedWalkCountsFailuresAndCancellationAsPartial)
{
    Tree tree;
    const QString failing = tree.dir.file(u"tree/sub"_qs);
    const BulkLister lister;
    // The path is copied into the background task because it may run after this call has returned;
    // the lister and the failing path outlive the walk.
    const SizeWalk::Listing listing = [&](const QString& path) {
        return inBackground([&lister, &failing, path] {
            if (path == failing)
                throw ListingFailure::cannotOpen(path, EACCES);
            return lister.list(path);
        });
    };
    const auto totals = SizeWalk::listed(tree.root, listing, [] { return false; });
    EXPECT_EQ(totals.value(failing), (DirectoryTotal {0, true}));
    // The whole of sub is lost, 4115 of 4900 bytes, and the remaining 785 are reported as partial.
    EXPECT_EQ(totals.value(tree.root), (DirectoryTotal {findSum(tree.root) - (4097 + 13 + 5), true}));

    // The listing callback counts its calls and the stop callback reads the count, so the walk is
    // told to stop as soon as the first listing has been asked for.
    std::atomic<int> listings = 0;
    const auto stopped = SizeWalk::listed(
        tree.root,
        [&](const QString& path) {
            ++listings;
            return inBackground([&lister, path] { return lister.list(path); });
        },
        [&listings] { return listings >= 1; });
    EXPECT_EQ(listings, 1);
    EXPECT_TRUE(stopped.value(tree.root).partial);
    // The one finished listing still counts: it holds "a.txt" with 5 bytes.
    EXPECT_EQ(stopped.value(tree.root).bytes, 5);
    // The root's listing names sub, empty and wide, and these have entries although they were
    // never listed themselves.
    EXPECT_EQ(stopped.size(), 1 + 3);
}

// The last member says whether the mount point should be reported at all: isMountPoint() answers
// true only for pseudo file systems, so "/" and a tmpfs give false.
struct MountinfoCase {
    const char* line;
    const char* point;
    bool pseudo;
};

TEST(PseudoMounts, ReadsMountPointsAndTypes)
{
    // A space in a mount point is written as the octal escape \040 and must be decoded. The type
    // follows the lone "-", whose position shifts because the "shared" field before it is
    // optional.
    const MountinfoCase cases[] = {
        {"22 28 0:21 / /proc rw,nosuid shared:12 - proc proc rw", "/proc", true},
        {"23 28 0:22 / /sys rw shared:7 - sysfs sysfs rw", "/sys", true},
        {"30 23 0:26 / /sys/fs/cgroup rw shared:9 - cgroup2 cgroup2 rw", "/sys/fs/cgroup", true},
        {"40 28 0:30 / /my\\040proc rw - proc proc rw", "/my proc", true},
        {"28 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw", "/", false},
        {"50 28 0:40 / /tmp rw - tmpfs tmpfs rw", "/tmp", false},
    };
    QByteArray text;
    for (const auto& c : cases)
        text += QByteArray(c.line) + '\n';
    // A line that cannot be parsed is passed over without losing the mounts before it.
    const PseudoMounts mounts = PseudoMounts::parse(text + "garbage line\n");
    for (const auto& c : cases)
        EXPECT_EQ(mounts.isMountPoint(QString::fromUtf8(c.point)), c.pseudo) << c.line;
    EXPECT_TRUE(mounts.covers(u"/proc/1/fd"_qs));
    // Only whole components count, so a name that merely begins with "/proc" is not covered.
    EXPECT_FALSE(mounts.covers(u"/procedures"_qs));
    EXPECT_FALSE(mounts.covers(u"/"_qs));
}

} // namespace
