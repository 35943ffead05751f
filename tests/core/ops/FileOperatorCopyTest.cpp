/*
 * Runs real copies with FileOperator in temporary folders and checks what ends up on disk. The
 * parity tests build one fixture tree, copy it with the engine and with cp -a, and compare the two
 * listings. The other tests cover hard links, progress, refused requests, replacing, merging,
 * failures, and pause and stop. Clash rules and the pause and stop calls travel in an
 * OperationControl, which a Scope binds around the call to copy; outcomeOf then turns the returned
 * future into a result to check.
 */
#include "OpsTestSupport.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "support/FileContents.h"
#include "support/Shell.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A tree with what a copy must carry over: read-only file and folder, an
// access list and user attributes, nanosecond times, a dangling and a plain
// link, a FIFO, empty and nested folders, a sparse file, two names of one
// file (a hard link) in different folders. Where the file system
// takes them (tmpfs; ext4 holds one block of attributes per item), a list of
// attribute names longer than 16 KiB.
void makeFixtureTree(const QString& root)
{
    // The order of the commands matters. Files are stamped after their contents, attributes and
    // links exist, and folders come last, since a new entry changes its folder's modification
    // time. tree/ro turns read-only only once r.txt is in it. conv=notrunc keeps the sparse file
    // at 64 MiB while data is written into it. The long attribute names come to about 21 KiB: 100
    // names of roughly 213 bytes.
    const ShellResult made = shell(uR"sh(set -e; cd %1
mkdir -p tree/nested/deeper tree/empty tree/ro
printf hello > tree/a.txt
head -c 300000 /dev/urandom > tree/nested/big.bin
printf x > tree/nested/deeper/c
printf 'read only' > tree/ro/r.txt
chmod 0444 tree/ro/r.txt
printf 'one file, two names' > tree/nested/pair
ln tree/nested/pair tree/pair
truncate -s 64M tree/sparse
head -c 5000 /dev/urandom | dd of=tree/sparse conv=notrunc status=none
head -c 8192 /dev/urandom | dd of=tree/sparse bs=4096 seek=1000 conv=notrunc status=none
head -c 4096 /dev/urandom | dd of=tree/sparse bs=4096 seek=9000 conv=notrunc status=none
setfattr -n user.colour -v blue tree/a.txt
setfattr -n user.folder -v yes tree/nested
if [ "$(stat -f -c %T .)" = tmpfs ]; then
  pad=$(printf 'x%.0s' $(seq 200))
  for i in $(seq 100); do setfattr -n user.long-$i-$pad -v $i tree/nested/deeper/c; done
fi
setfacl -m u:65534:r tree/a.txt
ln -s ../missing tree/dangling
ln -s a.txt tree/link
mkfifo tree/fifo
touch -h -d '2021-03-04 05:06:07.123456789' tree/a.txt tree/dangling tree/nested/big.bin tree/fifo tree/nested/deeper/c tree/ro/r.txt tree/sparse tree/pair
chmod 0555 tree/ro
touch -d '2020-01-02 03:04:05.987654321' tree/ro tree/nested/deeper tree/nested tree/empty tree)sh"_s.arg(
        shellQuote(root)));
    ASSERT_EQ(made.status, 0) << made.output.toStdString();
}

// Where the fixture lies and where the copies go: the same ext4, another
// file system, and a tmpfs, which takes long attribute lists.
struct Places {
    const char* what;
    bool treeOnShm;
    bool copiesOnShm;
};
constexpr Places parityPlaces[] = {
    {"on the disk", false, false},
    {"disk to /dev/shm", false, true},
    {"on /dev/shm", true, true},
};

// A fixture tree and two empty folders, "ours" and "theirs", laid out as `places` says.
struct ParityLayout {
    explicit ParityLayout(const Places& places)
        : tree((places.treeOnShm ? shm.path() : disk.path()) + u"/tree"_s),
          ours((places.copiesOnShm ? shm.path() : disk.path()) + u"/ours"_s),
          theirs((places.copiesOnShm ? shm.path() : disk.path()) + u"/theirs"_s)
    {
        // The script changes into the folder it is given and makes `tree` there, so it gets the
        // parent of the path kept in `tree`.
        makeFixtureTree(PathText::deletingLastComponent(tree));
        QDir().mkpath(ours);
        QDir().mkpath(theirs);
    }
    // Only builds the command, so that a test can run it as root or from inside runUnprivileged.
    // Because `theirs` exists already, cp places the copy in it as theirs/tree, matching
    // ours/tree.
    QString cpArchive() const { return u"cp -a %1 %2"_s.arg(shellQuote(tree), shellQuote(theirs)); }

    // Members are initialised in the order declared, so the two folders must stand above the paths
    // built from them.
    TempDir disk;
    ShmDir shm;
    QString tree;
    QString ours;
    QString theirs;
};

std::shared_ptr<OperationControl> controlWith(std::optional<OverwriteRule> rule)
{
    auto control = std::make_shared<OperationControl>();
    if (rule)
        control->setOverwrites(std::make_shared<OverwritePolicy>(rule));
    return control;
}

// A small tmpfs of its own, for a disk that fills up.
class SmallDisk {
public:
    explicit SmallDisk(const QString& at) : m_at(at)
    {
        QDir().mkpath(at);
        // The mount covers the folder at `at`, so files meant for the small disk have to be
        // written after this. It fails without the needed rights, which mounted() reports.
        m_mounted = ::mount("tmpfs", at.toUtf8().constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_at.toUtf8().constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_at;
    bool m_mounted = false;
};

} // namespace

TEST(FileOperatorCopy, CopiesATreeAsCpArchiveDoes)
{
    for (const Places& places : parityPlaces) {
        SCOPED_TRACE(places.what);
        ParityLayout layout(places);
        FileOperator engine;
        const Outcome copied = outcomeOf(engine.copy({layout.tree}, layout.ours));
        ASSERT_TRUE(copied.done()) << (copied.error ? copied.error->what() : "stopped");
        ASSERT_EQ(shell(layout.cpArchive()).status, 0);

        const QString ours = treeListing(layout.ours + u"/tree"_s);
        // The equality below would also hold if both copies had lost something, so these checks
        // first make sure that the attribute, the access list, the FIFO and the dangling link
        // arrived.
        EXPECT_TRUE(ours.contains(u"user.colour=\"blue\""_s) && ours.contains(u"system.posix_acl_access"_s)
            && ours.contains(u"|prw-"_s) && ours.contains(u"../missing"_s))
            << ours.toStdString();
        // Data fills whole 4096-byte pages: 5000 bytes take two, 8192 take two and 4096 take one.
        // That is 5 pages, or 40 blocks of 512 bytes, in a file of 67108864 bytes.
        EXPECT_TRUE(ours.contains(u"./sparse|-rw-r--r--|0|0|67108864|40|1|"_s)) << "holes stay holes";
        // The text is 19 bytes long and takes one page, or 8 blocks; the 2 is its link count.
        EXPECT_TRUE(ours.contains(u"./pair|-rw-r--r--|0|0|19|8|2|"_s)) << "hard links stay links";
        if (places.treeOnShm) {
            EXPECT_EQ(ours.count(u"user.long-"_s), 100);
        }
        EXPECT_EQ(ours, treeListing(layout.theirs + u"/tree"_s));
        EXPECT_TRUE(stagingItems(layout.ours).isEmpty());
    }
}

TEST(FileOperatorCopy, CopiesATreeAsCpArchiveDoesForAUser)
{
    // A user must fill a read-only folder and cannot give files away.
    for (const Places& places : parityPlaces) {
        SCOPED_TRACE(places.what);
        ParityLayout layout(places);
        // Opening the two outer folders lets user 65534 reach the tree, and owning `ours` and
        // `theirs` lets it write there. The fixture itself stays with root.
        ASSERT_EQ(shell(u"chmod 0755 %1 %2 && chown 65534:65534 %3 %4"_s.arg(shellQuote(layout.disk.path()),
                            shellQuote(layout.shm.path()), shellQuote(layout.ours), shellQuote(layout.theirs)))
                      .status,
            0);
        const int status = runUnprivileged([&] {
            FileOperator engine;
            // Status 10 marks a failed engine copy; otherwise the status of cp is passed on, so 0
            // means that both worked.
            if (!outcomeOf(engine.copy({layout.tree}, layout.ours)).done())
                return 10;
            return shell(layout.cpArchive()).status;
        });
        ASSERT_EQ(status, 0);
        const QString ours = treeListing(layout.ours + u"/tree"_s);
        // This is tree/ro: it ended at mode 0555 although r.txt had to be created in it first, and
        // its owner is the copying user, not root.
        EXPECT_TRUE(ours.contains(u"|dr-xr-xr-x|65534|"_s)) << ours.toStdString();
        EXPECT_EQ(ours, treeListing(layout.theirs + u"/tree"_s));
    }
}

TEST(FileOperatorCopy, KeepsHardLinksBetweenTheItemsOfOneOperation)
{
    // Two names of one file, given as two items, the second reached through a merge.
    TempDir dir;
    dir.write(u"src/a"_s, "shared");
    dir.mkdir(u"src/f"_s);
    ASSERT_EQ(::link(dir.file(u"src/a"_s).toUtf8().constData(), dir.file(u"src/f/b"_s).toUtf8().constData()), 0);
    // out/f has to exist beforehand, so that src/f is merged into it and not created as a new
    // folder.
    dir.write(u"out/f/old"_s, "o");
    OperationControl::Scope bound(controlWith(OverwriteRule::overwriteAll));
    FileOperator engine;
    // src/a is copied first, so the engine must still know of out/a when it meets the same file
    // again as src/f/b, inside another item.
    ASSERT_TRUE(outcomeOf(engine.copy({dir.file(u"src/a"_s), dir.file(u"src/f"_s)}, dir.file(u"out"_s))).done());
    struct stat a { };
    struct stat b { };
    ASSERT_EQ(::lstat(dir.file(u"out/a"_s).toUtf8().constData(), &a), 0);
    ASSERT_EQ(::lstat(dir.file(u"out/f/b"_s).toUtf8().constData(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_nlink, 2u);
    EXPECT_EQ(test::fileContents(dir.file(u"out/f/b"_s)), "shared");
}

TEST(FileOperatorCopy, ReportsProgressFileByFile)
{
    TempDir dir;
    dir.write(u"a"_s, "12345");
    dir.write(u"b/c"_s, "123");
    dir.mkdir(u"out"_s);
    auto control = controlWith(std::nullopt);
    std::vector<OperationProgress> reports;
    {
        OperationControl::Scope bound(control);
        FileOperator engine;
        // The second name is given with blanks around it and arrives as `y`, both in the report
        // and on disk.
        ASSERT_TRUE(outcomeOf(
            engine.copy({dir.file(u"a"_s), dir.file(u"b"_s)}, dir.file(u"out"_s), {{u"x"_s, u" y "_s}},
                [&](const OperationProgress& p) {
                    reports.push_back(p);
                })).done());
    }
    // These reports count the given items, total before done: one as each of the two starts, and a
    // last one without a name at the end.
    const std::vector<OperationProgress> expected = {{2, 0, u"x"_s}, {2, 1, u"y"_s}, {2, 2, QString()}};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(test::fileContents(dir.file(u"out/y/c"_s)), "123");
    // The control counts files, not folders: `a` with 5 bytes and `b/c` with 3 give 2 files and 8
    // bytes.
    EXPECT_EQ(control->snapshot().filesDone, 2);
    EXPECT_EQ(control->snapshot().bytesDone, 8);
}

TEST(FileOperatorCopy, RefusesBadRequests)
{
    TempDir dir;
    dir.write(u"file"_s, "data");
    dir.write(u"folder/inner/x"_s, "x");
    dir.mkdir(u"out"_s);
    dir.write(u"out/file"_s, "old");
    // Leads into the folder to be copied, so comparing path texts alone would miss that the
    // destination lies inside the source.
    QFile::link(dir.file(u"folder/inner"_s), dir.file(u"intoFolder"_s));
    using E = FileOperationError;
    struct Case {
        const char* what;
        QStringList sources;
        QString into;
        std::optional<QStringList> naming;
        E expected;
    };
    // The expected errors also fix which path or name is reported. ` .. ` is refused as if
    // trimmed, but the error carries it as it was given. An item copied onto itself gives
    // sameLocation, not destinationExists, although its name is taken there too.
    const Case cases[] = {
        {"vanished source", {dir.file(u"gone"_s)}, dir.file(u"out"_s), {}, E::sourceMissing(dir.file(u"gone"_s))},
        {"missing destination", {dir.file(u"file"_s)}, dir.file(u"nowhere"_s), {},
            E::sourceMissing(dir.file(u"nowhere"_s))},
        {"destination is a file", {dir.file(u"file"_s)}, dir.file(u"file"_s), {},
            E::sourceMissing(dir.file(u"file"_s))},
        {"name taken", {dir.file(u"file"_s)}, dir.file(u"out"_s), {}, E::destinationExists(dir.file(u"out/file"_s))},
        {"onto itself", {dir.file(u"file"_s)}, dir.path(), {}, E::sameLocation(dir.file(u"file"_s))},
        {"into itself", {dir.file(u"folder"_s)}, dir.file(u"folder"_s), {}, E::intoItself(dir.file(u"folder"_s))},
        {"into a subfolder", {dir.file(u"folder"_s)}, dir.file(u"folder/inner"_s), {},
            E::intoItself(dir.file(u"folder"_s))},
        {"into itself through a link", {dir.file(u"folder"_s)}, dir.file(u"intoFolder"_s), {},
            E::intoItself(dir.file(u"folder"_s))},
        {"empty name", {dir.file(u"file"_s)}, dir.file(u"out"_s), {{u""_s}}, E::invalidName(u""_s)},
        {"dot", {dir.file(u"file"_s)}, dir.file(u"out"_s), {{u"."_s}}, E::invalidName(u"."_s)},
        {"dot dot", {dir.file(u"file"_s)}, dir.file(u"out"_s), {{u" .. "_s}}, E::invalidName(u" .. "_s)},
        {"slash", {dir.file(u"file"_s)}, dir.file(u"out"_s), {{u"a/b"_s}}, E::invalidName(u"a/b"_s)},
        {"names not one per item", {dir.file(u"file"_s), dir.file(u"folder"_s)}, dir.file(u"out"_s), {{u"x"_s}},
            E::invalidName(u"x"_s)},
    };
    FileOperator engine;
    for (const Case& c : cases) {
        const Outcome outcome = outcomeOf(engine.copy(c.sources, c.into, c.naming));
        ASSERT_TRUE(outcome.error) << c.what;
        EXPECT_EQ(*outcome.error, c.expected) << c.what << ": " << outcome.error->what();
    }
    EXPECT_EQ(test::fileContents(dir.file(u"out/file"_s)), "old");
    EXPECT_EQ(QDir(dir.file(u"out"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {u"file"_s});
}

TEST(FileOperatorCopy, ReplacesThroughAStagingItem)
{
    TempDir dir;
    dir.write(u"src/same"_s, "new contents");
    dir.write(u"out/same"_s, "old");
    // The target does not exist, so this link can only be copied as a link; following it would
    // fail.
    QFile::link(u"/nonexistent/target"_s, dir.file(u"src/link"_s));
    dir.write(u"out/link"_s, "a file in the way");
    auto control = controlWith(OverwriteRule::overwriteAll);
    OperationControl::Scope bound(control);
    FileOperator engine;
    ASSERT_TRUE(outcomeOf(engine.copy({dir.file(u"src/same"_s), dir.file(u"src/link"_s)}, dir.file(u"out"_s))).done());
    EXPECT_EQ(test::fileContents(dir.file(u"out/same"_s)), "new contents");
    EXPECT_EQ(QFileInfo(dir.file(u"out/link"_s)).symLinkTarget(), u"/nonexistent/target"_s);
    EXPECT_TRUE(stagingItems(dir.file(u"out"_s)).isEmpty());
    EXPECT_TRUE(control->overwrites()->touchedExisting());
}

TEST(FileOperatorCopy, MergesFoldersAskingAboutEachClash)
{
    TempDir dir;
    dir.write(u"src/f/B"_s, "new B");
    dir.write(u"src/f/a"_s, "new a");
    dir.write(u"src/f/only-new"_s, "n");
    dir.write(u"out/f/a"_s, "old a");
    dir.write(u"out/f/only-old"_s, "o");
    dir.write(u"out/f/B/inside"_s, "a folder where a file comes");
    std::vector<QString> asked;
    auto control = std::make_shared<OperationControl>();
    // The answer is always to overwrite, so what is skipped below was skipped by the engine's own
    // rule. Merging `f` into `f` is not asked about.
    control->setOverwrites(std::make_shared<OverwritePolicy>(std::nullopt, [&](const Conflict& c) {
        asked.push_back(c.target.name());
        return OverwriteAnswer::overwrite();
    }));
    {
        // The scope ends with this block, so that the second engine below starts without the
        // policy.
        OperationControl::Scope bound(control);
        FileOperator engine;
        ASSERT_TRUE(outcomeOf(engine.copy({dir.file(u"src/f"_s)}, dir.file(u"out"_s))).done());
    }
    // `B` is 0x42 and `a` is 0x61, so plain order puts `B` first, where an order that ignores case
    // would put `a` first.
    EXPECT_EQ(asked, (std::vector<QString> {u"B"_s, u"a"_s})) << "children in plain text order";
    EXPECT_EQ(test::fileContents(dir.file(u"out/f/a"_s)), "new a");
    EXPECT_EQ(test::fileContents(dir.file(u"out/f/only-new"_s)), "n");
    EXPECT_EQ(test::fileContents(dir.file(u"out/f/only-old"_s)), "o");
    EXPECT_TRUE(QFileInfo(dir.file(u"out/f/B"_s)).isDir()) << "a file never replaces a folder";
    EXPECT_EQ(control->overwrites()->skipped(), QSet<QString> {dir.file(u"src/f/B"_s)});
    EXPECT_EQ(control->snapshot().filesDone, 3) << "the skipped file counts as done";

    FileOperator refusing; // no policy installed: a merge is refused
    const Outcome outcome = outcomeOf(refusing.copy({dir.file(u"src/f"_s)}, dir.file(u"out"_s)));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(*outcome.error, FileOperationError::destinationExists(dir.file(u"out/f"_s)));
}

TEST(FileOperatorCopy, SocketsFailTheCopyInsteadOfVanishing)
{
    TempDir dir;
    dir.write(u"tree/file"_s, "x");
    ASSERT_EQ(
        shell(u"/usr/bin/python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' %1"_s.arg(
                  shellQuote(dir.file(u"tree/socket"_s))))
            .status,
        0);
    dir.mkdir(u"out"_s);
    FileOperator engine;
    const Outcome outcome = outcomeOf(engine.copy({dir.file(u"tree"_s)}, dir.file(u"out"_s)));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(*outcome.error, FileOperationError::failed(dir.file(u"tree/socket"_s), ENOTSUP));
    // The whole item is taken back, tree/file included, so no incomplete folder is left that looks
    // finished.
    EXPECT_TRUE(QDir(dir.file(u"out"_s)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(FileOperatorCopy, FullDiskLeavesNoPartialCopyAndKeepsWhatWasReplaced)
{
    TempDir dir;
    // Declared after `dir` so that it is unmounted first, before the folder that holds the mount
    // point goes away.
    SmallDisk disk(dir.file(u"disk"_s));
    ASSERT_TRUE(disk.mounted()) << "mounting a small tmpfs needs root";
    // 2 MiB against a disk of 1 MiB, so the copy must run out of space part of the way.
    QByteArray big(2 << 20, 'z');
    dir.write(u"src/big"_s, big);
    dir.write(u"src/tree/big"_s, big);
    dir.write(u"disk/big"_s, "the old file");
    FileOperator engine;
    for (const QString& name : {u"tree"_s, u"big"_s}) {
        auto control = controlWith(OverwriteRule::overwriteAll);
        OperationControl::Scope bound(control);
        const Outcome outcome = outcomeOf(engine.copy({dir.file(u"src/"_s + name)}, dir.file(u"disk"_s)));
        ASSERT_TRUE(outcome.error) << name.toStdString();
        EXPECT_EQ(outcome.error->kind(), FileOperationError::Kind::failed);
        EXPECT_EQ(outcome.error->code(), ENOSPC);
    }
    EXPECT_EQ(test::fileContents(dir.file(u"disk/big"_s)), "the old file");
    EXPECT_EQ(QDir(dir.file(u"disk"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {u"big"_s});
    EXPECT_EQ(test::fileContents(dir.file(u"src/big"_s)), big);
}

TEST(FileOperatorCopy, PauseHoldsAByteCopyAndStopRemovesIt)
{
    TempDir dir;
    ASSERT_EQ(shell(u"head -c 268435456 /dev/zero > %1"_s.arg(shellQuote(dir.file(u"big"_s)))).status, 0);
    dir.write(u"small"_s, "s");
    dir.mkdir(u"out"_s);
    auto control = controlWith(std::nullopt);
    control->setTotals(2, 268435457);
    FileOperator engine;
    QFuture<void> copying;
    {
        // The control has to be bound only while copy is called; the running copy keeps using it
        // after the scope has ended.
        OperationControl::Scope bound(control);
        copying = engine.copy({dir.file(u"small"_s), dir.file(u"big"_s)}, dir.file(u"out"_s));
    }
    // `small` accounts for one byte, so a count above 1 means that `big` is under way. The check
    // for a finished copy keeps this loop from running forever if the copy fails.
    while (control->snapshot().bytesDone <= 1 && !copying.isFinished())
        std::this_thread::yield();
    control->pause();
    // The chunk under way when the pause came still finishes; then nothing moves.
    int64_t held = -1;
    // Ends once two readings 200 ms apart agree, or after 50 rounds, about 10 seconds. The start
    // value of -1 makes it run at least once.
    for (int i = 0; i < 50 && held != control->snapshot().bytesDone; ++i) {
        held = control->snapshot().bytesDone;
        std::this_thread::sleep_for(200ms);
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(control->snapshot().bytesDone, held) << "a paused copy moves no bytes";
    EXPECT_LT(held, 268435457) << "the copy must still be under way";
    EXPECT_FALSE(copying.isFinished());
    EXPECT_EQ(stagingItems(dir.file(u"out"_s)).size(), 1) << "the file under way has a hidden name";

    control->resume();
    // Waits for new bytes, which shows that resume worked and that the stop comes while data is
    // moving.
    while (control->snapshot().bytesDone == held && !copying.isFinished())
        std::this_thread::yield();
    control->cancel();
    EXPECT_TRUE(outcomeOf(copying).cancelled());
    EXPECT_EQ(QDir(dir.file(u"out"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {u"small"_s})
        << "the item under way is removed, the earlier one stays";
}
