/*
 * Moves real items with FileOperator and checks both ends: what arrived, and what is left at the
 * source. On one device the move is a rename; from the temporary folder to /dev/shm it is a copy,
 * a check and then the removal of the source. After a stop, a failure or a change made during the
 * copy, the originals concerned must still be there. The last two tests call MoveVerification
 * directly, first with manifests written by hand and then with real folders.
 */
#include "OpsTestSupport.h"
#include "core/ops/FileOperator.h"
#include "core/ops/MoveVerification.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Holds four entries that count as files, namely `a`, `sub/b`, the link and the FIFO, besides the
// folders; RenamesOnTheSameDevice relies on that number.
void makeTree(const TempDir& dir)
{
    dir.write(u"tree/a"_s, "aaa");
    dir.write(u"tree/sub/b"_s, QByteArray(100000, 'b'));
    dir.mkdir(u"tree/empty"_s);
    QFile::link(u"a"_s, dir.file(u"tree/link"_s));
    ASSERT_EQ(::mkfifo(dir.file(u"tree/fifo"_s).toUtf8().constData(), 0640), 0);
}

ino_t inodeOf(const QString& path)
{
    // lstat looks at a link itself, not at its target. A path that cannot be read gives 0.
    struct stat info { };
    return ::lstat(path.toUtf8().constData(), &info) == 0 ? info.st_ino : 0;
}

QStringList entries(const QString& folder)
{
    // System is needed for FIFOs and dangling links, and Hidden for staging items; without them a
    // folder could look empty when it is not.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(FileOperatorMove, RenamesOnTheSameDevice)
{
    TempDir dir;
    makeTree(dir);
    dir.mkdir(u"out"_s);
    // A rename keeps the inode number while a copy on the same device gets a new one, so this
    // number tells the two apart after the move.
    const ino_t inode = inodeOf(dir.file(u"tree"_s));
    auto control = std::make_shared<OperationControl>();
    OperationControl::Scope bound(control);
    FileOperator engine;
    ASSERT_TRUE(outcomeOf(engine.move({dir.file(u"tree"_s)}, dir.file(u"out"_s))).done());
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"tree"_s)));
    EXPECT_EQ(inodeOf(dir.file(u"out/tree"_s)), inode);
    EXPECT_EQ(control->snapshot().filesDone, 4) << "a renamed item is counted at once";
}

TEST(FileOperatorMove, AcrossDevicesCopiesVerifiesThenRemoves)
{
    TempDir dir;
    makeTree(dir);
    ShmDir shm;
    const QString before = treeListing(dir.file(u"tree"_s));
    FileOperator engine;
    ASSERT_TRUE(outcomeOf(engine.move({dir.file(u"tree"_s)}, shm.path())).done());
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"tree"_s)));
    EXPECT_EQ(treeListing(shm.file(u"tree"_s)), before);
    EXPECT_EQ(entries(shm.path()), QStringList {u"tree"_s});
}

TEST(FileOperatorMove, AcrossDevicesKeepsHardLinks)
{
    // One pair inside a moved folder, one given as two items, as mv keeps them.
    TempDir dir;
    dir.write(u"tree/sub/a"_s, "inside");
    dir.write(u"x"_s, "outside");
    const auto link = [&](const char* from, const char* to) {
        return ::link(dir.file(QString::fromUtf8(from)).toUtf8().constData(),
            dir.file(QString::fromUtf8(to)).toUtf8().constData());
    };
    ASSERT_EQ(link("tree/sub/a", "tree/b"), 0);
    ASSERT_EQ(link("x", "y"), 0);
    ShmDir shm;
    FileOperator engine;
    // `x` and `y` are separate items, so the engine has to remember across items that both name
    // one file.
    ASSERT_TRUE(outcomeOf(engine.move({dir.file(u"tree"_s), dir.file(u"x"_s), dir.file(u"y"_s)}, shm.path())).done());
    EXPECT_EQ(inodeOf(shm.file(u"tree/sub/a"_s)), inodeOf(shm.file(u"tree/b"_s)));
    EXPECT_EQ(inodeOf(shm.file(u"x"_s)), inodeOf(shm.file(u"y"_s)));
    EXPECT_EQ(entries(dir.path()), QStringList {});
}

TEST(FileOperatorMove, MergeKeepsSkippedItemsAtTheSource)
{
    TempDir dir;
    dir.write(u"src/f/keep"_s, "mine");
    dir.write(u"src/f/sub/go"_s, "g");
    dir.write(u"src/f/sub/deep/keep2"_s, "k");
    dir.write(u"out/f/keep"_s, "theirs");
    dir.write(u"out/f/sub/deep/keep2"_s, "theirs too");
    auto control = std::make_shared<OperationControl>();
    control->setOverwrites(std::make_shared<OverwritePolicy>(OverwriteRule::skipAll));
    OperationControl::Scope bound(control);
    FileOperator engine;
    ASSERT_TRUE(outcomeOf(engine.move({dir.file(u"src/f"_s)}, dir.file(u"out"_s))).done());
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"src/f/keep"_s)));
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"src/f/sub/deep/keep2"_s)));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"src/f/sub/go"_s)));
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"out/f/sub/go"_s)));
    // `sub` itself remains only because `deep/keep2` was skipped below it; `go` has left it.
    EXPECT_EQ(entries(dir.file(u"src/f/sub"_s)), QStringList {u"deep"_s});
}

// Stop comes as the item starts, on the worker itself: watched from another thread, a
// busy machine could let the whole copy finish before the watcher ever ran.
TEST(FileOperatorMove, StopDuringACrossDeviceMoveKeepsTheSourceWhole)
{
    TempDir dir;
    makeTree(dir);
    const QString before = treeListing(dir.file(u"tree"_s));
    ShmDir shm;
    auto control = std::make_shared<OperationControl>();
    FileOperator engine;
    QFuture<void> moving;
    {
        OperationControl::Scope bound(control);
        // The first report comes with filesDone 0, as the item starts. The callback holds
        // `control` by reference, so the test has to wait for the move, as outcomeOf does, before
        // `control` goes.
        moving = engine.move({dir.file(u"tree"_s)}, shm.path(), std::nullopt, [&](const OperationProgress& progress) {
            if (progress.filesDone == 0)
                control->cancel();
        });
    }
    EXPECT_TRUE(outcomeOf(moving).cancelled());
    EXPECT_EQ(treeListing(dir.file(u"tree"_s)), before);
    EXPECT_TRUE(entries(shm.path()).isEmpty()) << entries(shm.path()).join(u' ').toStdString();
}

TEST(FileOperatorMove, UnreadableSubfolderKeepsTheSource)
{
    TempDir dir;
    makeTree(dir);
    // Given back to root after the recursive chown below, so that only this folder is closed to
    // the mover; with the two steps swapped, it would be handed over as well.
    dir.write(u"tree/locked/secret"_s, "s");
    ShmDir shm;
    // The mover runs as nobody: the tree is theirs, except one folder they cannot read.
    ASSERT_EQ(shell(u"chmod 0755 %1 && chown -R 65534:65534 %2 %3 && chown 0:0 %4 && chmod 0700 %4"_s.arg(
                        shellQuote(dir.path()), shellQuote(dir.file(u"tree"_s)), shellQuote(shm.path()),
                        shellQuote(dir.file(u"tree/locked"_s))))
                  .status,
        0);
    // Read as root, which can see into `locked`, and after the change of owners, so that the
    // listing is comparable with the one taken at the end.
    const QString before = treeListing(dir.file(u"tree"_s));
    // The statuses tell the ways to fail apart: 10 for no error, 11 for the wrong error or path,
    // 12 for something left at the destination, such as the readable part of the tree.
    const int status = runUnprivileged([&] {
        FileOperator engine;
        const Outcome outcome = outcomeOf(engine.move({dir.file(u"tree"_s)}, shm.path()));
        if (!outcome.error)
            return 10;
        if (*outcome.error != FileOperationError::failed(dir.file(u"tree/locked"_s), EACCES))
            return 11;
        return entries(shm.path()).isEmpty() ? 0 : 12;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(treeListing(dir.file(u"tree"_s)), before);
}

// Writes `bytes` over the start of `file`, keeping its size; with
// `oldTimes`, sets its times back afterwards, so only its status time tells.
void rewriteInPlace(const QString& file, const QByteArray& bytes, bool oldTimes)
{
    const QByteArray path = file.toUtf8();
    struct stat before { };
    ASSERT_EQ(::stat(path.constData(), &before), 0);
    // Opened without O_TRUNC and written at offset 0, so the file keeps its inode and, as long as
    // `bytes` is no longer than the file, its size: `old!` becomes `new!`, four bytes each.
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0), bytes.size());
    ::close(fd);
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    // Must come after the write, which sets a new modification time. utimensat can put back the
    // access and modification times, but the status time moves on to now.
    if (oldTimes) {
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    }
}

QByteArray headOf(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.read(4) : QByteArray();
}

TEST(FileOperatorMove, AnOriginalWrittenWhileItIsCopiedStaysAndIsReported)
{
    struct Case {
        const char* what;
        QString moved; // below the temporary folder
        QString written; // the file written while the big one is copied
        bool oldTimes;
        bool replacing;
    };
    const Case cases[] = {
        {"a file", u"big"_s, u"big"_s, false, false},
        {"a file whose times were set back", u"big"_s, u"big"_s, true, false},
        {"a file replacing another", u"big"_s, u"big"_s, false, true},
        {"a file in a folder", u"tree"_s, u"tree/note"_s, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write(u"tree/note"_s, "old!");
        // 64 MiB give the copy enough length to be caught in the middle; tree/big is a second file
        // with its own data, not a link.
        ASSERT_EQ(shell(u"head -c 67108864 /dev/zero > %1 && cp %1 %2"_s.arg(
                            shellQuote(dir.file(u"big"_s)), shellQuote(dir.file(u"tree/big"_s))))
                      .status,
            0);
        ShmDir shm;
        // This puts the four bytes `old!` in the way, which headOf looks for at the end.
        if (c.replacing)
            QFile::copy(dir.file(u"tree/note"_s), shm.file(u"big"_s));
        auto control = std::make_shared<OperationControl>();
        control->setOverwrites(std::make_shared<OverwritePolicy>(OverwriteRule::overwriteAll));
        FileOperator engine;
        QFuture<void> moving;
        {
            OperationControl::Scope bound(control);
            moving = engine.move({dir.file(c.moved)}, shm.path());
        }
        // Paused in the middle of the copy, the original is written at the same size.
        while (control->snapshot().bytesDone < (1 << 20) && !moving.isFinished())
            std::this_thread::yield();
        // By now at least 1 MiB of 64 MiB has been copied, or the move has ended early, which the
        // next check catches.
        control->pause();
        ASSERT_FALSE(moving.isFinished());
        rewriteInPlace(dir.file(c.written), "new!", c.oldTimes);
        control->resume();

        const Outcome outcome = outcomeOf(moving);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(*outcome.error, FileOperationError::changed(dir.file(c.written)));
        EXPECT_EQ(headOf(dir.file(c.written)), "new!");
        EXPECT_EQ(stagingItems(shm.path()), QStringList());
        if (c.replacing) {
            EXPECT_EQ(headOf(shm.file(u"big"_s)), "old!") << "the item in the way was replaced";
        } else {
            EXPECT_FALSE(QFileInfo::exists(shm.file(c.written))) << "a stale copy was left";
        }
        // Only `note` is held back: `big` has arrived in full size and left the source, although
        // the move as a whole reports an error.
        if (c.moved == u"tree") {
            EXPECT_EQ(entries(dir.file(u"tree"_s)), QStringList {u"note"_s}) << "the rest moved";
            EXPECT_EQ(QFileInfo(shm.file(u"tree/big"_s)).size(), 67108864);
        }
    }
}

TEST(MoveVerification, ComparesNamesSizesKindsAndLinkTargets)
{
    using Item = MoveVerification::Item;
    using K = Item::Kind;
    using M = MoveVerification::Mismatch;
    // Keys are paths relative to the top folder, which itself has the empty key. The file sizes, 3
    // and 5, add up to the 8 bytes reported when the whole copy is missing.
    const MoveVerification::Manifest original = {{u""_s, {K::folder}}, {u"b/x"_s, {K::file, 3}},
        {u"a/y"_s, {K::file, 5}}, {u"a"_s, {K::folder}}, {u"b"_s, {K::folder}}};
    struct Case {
        const char* what;
        MoveVerification::Manifest expected;
        std::optional<MoveVerification::Manifest> found;
        std::optional<M> mismatch;
    };
    auto with = [](MoveVerification::Manifest m, const QString& key, std::optional<Item> item) {
        if (item)
            m.insert(key, *item);
        else
            m.remove(key);
        return m;
    };
    // A mismatch holds the path, the expected size and, where there is one, the found size. With
    // two differences the smaller key wins: `a/y`, 5 against 1, is reported and `b/x`, 4 against
    // 1, is not. Extra items are ignored, so a destination that held other things before still
    // passes. Two files that should be one differ even at equal size, hence 2 and 2 for `h`.
    const Case cases[] = {
        {"identical", original, original, std::nullopt},
        {"extra item in the copy", original, with(original, u"extra"_s, Item {K::file, 9}), std::nullopt},
        {"copy missing", original, std::nullopt, M {u"/o"_s, 8, std::nullopt}},
        {"empty folder whose copy is missing", {{u""_s, {K::folder}}}, std::nullopt, M {u"/o"_s, 0, std::nullopt}},
        {"first difference in key order", with(original, u"b/x"_s, Item {K::file, 4}),
            with(with(original, u"a/y"_s, Item {K::file, 1}), u"b/x"_s, Item {K::file, 1}), M {u"/o/a/y"_s, 5, 1}},
        {"empty folder not reproduced", with(original, u"e"_s, Item {K::folder}), original,
            M {u"/o/e"_s, 0, std::nullopt}},
        {"link with another target", with(original, u"l"_s, Item {K::link, 0, u"a"_s}),
            with(original, u"l"_s, Item {K::link, 0, u"b"_s}), M {u"/o/l"_s, 0, std::nullopt}},
        {"link copied as a file", with(original, u"l"_s, Item {K::link, 0, u"a"_s}),
            with(original, u"l"_s, Item {K::file, 0}), M {u"/o/l"_s, 0, 0}},
        {"FIFO not reproduced", with(original, u"p"_s, Item {K::other}), original, M {u"/o/p"_s, 0, std::nullopt}},
        {"hard links copied as two files",
            with(with(original, u"h"_s, Item {K::file, 2, {}, u"h"_s}), u"i"_s, Item {K::file, 2, {}, u"h"_s}),
            with(with(original, u"h"_s, Item {K::file, 2}), u"i"_s, Item {K::file, 2}), M {u"/o/h"_s, 2, 2}},
    };
    // value_or turns a missing copy into an empty manifest, so the last argument is needed to tell
    // the two apart.
    for (const Case& c : cases)
        EXPECT_EQ(MoveVerification::compare(
                      c.expected, c.found.value_or(MoveVerification::Manifest()), u"/o"_s, c.found.has_value()),
            c.mismatch)
            << c.what;
}

TEST(MoveVerification, ReadsLocalTrees)
{
    TempDir dir;
    makeTree(dir);
    const auto manifest = MoveVerification::localManifest(dir.file(u"tree"_s));
    ASSERT_TRUE(manifest);
    using K = MoveVerification::Item::Kind;
    EXPECT_EQ(manifest->value(u"sub/b"_s), (MoveVerification::Item {K::file, 100000}));
    EXPECT_EQ(manifest->value(u"link"_s), (MoveVerification::Item {K::link, 0, u"a"_s}));
    EXPECT_EQ(manifest->value(u"fifo"_s).kind, K::other);
    EXPECT_EQ(manifest->value(u"empty"_s).kind, K::folder);
    EXPECT_EQ(manifest->value(u"sub/b"_s).linkedWith, QString());
    // Two names of one file in the tree; a name outside it does not count.
    ASSERT_EQ(::link(dir.file(u"tree/sub/b"_s).toUtf8().constData(), dir.file(u"tree/b2"_s).toUtf8().constData()), 0);
    ASSERT_EQ(::link(dir.file(u"tree/a"_s).toUtf8().constData(), dir.file(u"a-outside"_s).toUtf8().constData()), 0);
    const auto linked = MoveVerification::localManifest(dir.file(u"tree"_s));
    // Both names carry the key that sorts first among them, here `b2` before `sub/b`, so equal
    // values mark one file.
    EXPECT_EQ(linked->value(u"sub/b"_s), (MoveVerification::Item {K::file, 100000, {}, u"b2"_s}));
    EXPECT_EQ(linked->value(u"b2"_s).linkedWith, u"b2"_s);
    // `a` has two links on disk, but its other name lies outside the tree, so it counts as a
    // single file.
    EXPECT_EQ(linked->value(u"a"_s).linkedWith, QString());
    EXPECT_FALSE(MoveVerification::localManifest(dir.file(u"missing"_s)));
    try {
        MoveVerification::verifyLocal(dir.file(u"missing"_s), dir.file(u"tree"_s));
        FAIL();
    } catch (const FileOperationError& e) {
        EXPECT_EQ(e, FileOperationError::sourceMissing(dir.file(u"missing"_s)));
    }
}
