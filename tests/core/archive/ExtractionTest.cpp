/*
 * Builds small archives on the spot, extracts them through ArchiveIndex::extractAll and compares
 * what landed on disk, what was refused and what was reported. The Extraction tests share a
 * fixture that gives a fresh destination, a folder beside it that has to stay untouched, and an
 * archive path. An operation control reaches the extraction through a Scope on the thread that
 * calls it, so the tests that pause or cancel run the extraction in a worker and steer it from
 * outside. The ExtractionSpace tests mount small tmpfs file systems and look at the room left
 * after the extraction has thrown.
 */
#include "core/archive/ArchiveError.h"
#include "core/archive/ArchiveIndex.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/fs/ArchiveFileSystem.h"
#include "core/fs/VirtualPath.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "core/ops/Quarantine.h"
#include "core/ops/StagingJournal.h"
#include "support/ArchiveFixtures.h"
#include "support/FileContents.h"
#include "support/PrintQString.h"
#include "support/PrivateStateFolder.h"
#include "support/Shell.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <thread>

using namespace quon;
using quon::test::fileContents;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

// Every item below `root` (links not followed) with its kind and contents.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> items;
    // System brings in fifos, devices and dangling links, and Hidden brings in dot names such as
    // staging items; without them a leftover of that sort would go unseen.
    QDirIterator it(
        root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Stays empty for a file that cannot be opened, so such an item is still in the map under
        // its name.
        QByteArray what;
        // The link test has to come first: isDir() follows links and would report a link to a
        // folder as "dir".
        if (info.isSymLink())
            what = "link:" + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            what = "dir";
        else if (QFile file(path); file.open(QIODevice::ReadOnly))
            what = "file:" + file.readAll();
        // Keys keep the leading slash: with root "/t/dest", the path "/t/dest/docs/a.md" becomes
        // "/docs/a.md". The root must therefore come without a trailing slash. The map sorts its
        // keys, so the order in which the folder is read does not matter.
        items.insert(path.mid(root.size()), what);
    }
    return items;
}

struct stat statusOf(const QString& path)
{
    struct stat info { };
    // lstat describes a link itself and not its target. A missing item gets mode 0, which fails
    // S_ISREG and S_ISFIFO alike.
    if (::lstat(FileName::encode(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

mode_t umaskNow()
{
    // The umask can only be read by setting it, so it is 0 for a moment and then put back. It
    // belongs to the whole process: call this only while no other thread creates files.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Runs the extraction under an operation control with `rule`, or with no
// operation at all; "ok", or the error in a comparable form.
QString outcome(const QStringList& paths, const QString& archive, const QString& destination,
    std::optional<OverwriteRule> rule = std::nullopt)
{
    std::shared_ptr<OperationControl> control;
    if (rule) {
        control = std::make_shared<OperationControl>();
        control->setOverwrites(std::make_shared<OverwritePolicy>(*rule));
    }
    // Declared outside the try block so that it spans the whole extraction. Without a rule the
    // pointer it gets is null.
    OperationControl::Scope scope(control);
    // Errors of other types are not turned into text; they leave the function and fail the test
    // that called it.
    try {
        ArchiveIndex::extractAll(paths, archive, destination);
        return u"ok"_s;
    } catch (const ArchiveError& error) {
        // The two strings go into one arg() call, which fills both places in a single pass. In two
        // calls, a "%3" inside the path would be taken for a place to fill.
        return u"archive %1 %2 %3"_s.arg(int(error.kind())).arg(error.path(), error.detail());
    } catch (const FileOperationError& error) {
        // Cutting off the destination leaves "/a.txt" for "<destination>/a.txt", so the text is
        // the same whatever temporary folder the case runs in.
        return u"file %1 %2"_s.arg(int(error.kind())).arg(error.path().mid(destination.size()));
    }
}

QString linkOnTheWay(const QString& entry, const QString& link)
{
    // Has to match the archive branch of outcome() to the letter: the entry takes the place of the
    // error's path, the link that of its detail.
    return u"archive %1 %2 %3"_s.arg(int(ArchiveError::Kind::linkOnTheWay)).arg(entry, link);
}

QString exists(const QString& relative)
{
    // The slash belongs to the pattern because outcome() keeps it when it cuts the destination
    // off; callers pass "a.txt", not "/a.txt".
    return u"file %1 /%2"_s.arg(int(FileOperationError::Kind::destinationExists)).arg(relative);
}

class Extraction : public testing::Test {
protected:
    // Has to stay the first member: the ones below are initialised in order of declaration and
    // create their paths inside it.
    TempDir dir;
    QString dest = dir.mkdir(u"dest"_s);
    QString outside = dir.mkdir(u"outside"_s);
    QString archive = dir.file(u"a.tar"_s);

    // Gives links that point outside something real to reach, so that a write through them would
    // show as changed contents.
    void SetUp() override { dir.write(u"outside/secret.txt"_s, "secret"); }
    QString at(const QString& relative) const { return dest + u'/' + relative; }
};

} // namespace

TEST_F(Extraction, WritesRequestedSubtreesUnderTheirLastComponent)
{
    // src/docs/img has no entry of its own, only a file below it, so the extraction has to make
    // that folder itself. src/other.txt is there to prove that a sibling of the requested folder
    // stays out.
    test::tarWith(archive,
        {
            test::folderEntry(u"src"_s, 0700, 1111),
            test::folderEntry(u"src/docs"_s, 0750, 2222),
            test::fileEntry(u"src/docs/a.md"_s, "a", 0640, 3333),
            test::fileEntry(u"src/docs/img/p.png"_s, "p", 0604, 4444),
            test::fileEntry(u"src/other.txt"_s, "o"),
            test::fileEntry(u"top.txt"_s, "t", 0600),
        });
    const QStringList written = ArchiveIndex::extractAll({u"src/docs"_s, u"top.txt"_s}, archive, dest);

    // The parent "src" is dropped, and the result names the two requested items in the order asked
    // for, not the five items that were written.
    EXPECT_EQ(written, (QStringList {at(u"docs"_s), at(u"top.txt"_s)}));
    EXPECT_EQ(snapshot(dest).keys(),
        (QStringList {u"/docs"_s, u"/docs/a.md"_s, u"/docs/img"_s, u"/docs/img/p.png"_s, u"/top.txt"_s}));
    // The expected modes are the archive's less the umask: under a umask of 077 the file's 0640
    // would be 0600. The tests read the mask instead of assuming one.
    const mode_t mask = umaskNow();
    EXPECT_EQ(statusOf(at(u"docs"_s)).st_mode & 07777, 0750u & ~mask);
    // Creating a file in a folder changes the folder's time, so 2222 can only survive if it is set
    // after the contents are written.
    EXPECT_EQ(statusOf(at(u"docs"_s)).st_mtime, 2222);
    EXPECT_EQ(statusOf(at(u"docs/a.md"_s)).st_mode & 07777, 0640u & ~mask);
    EXPECT_EQ(statusOf(at(u"docs/a.md"_s)).st_mtime, 3333);
    EXPECT_EQ(fileContents(at(u"docs/img/p.png"_s)), "p");
}

TEST_F(Extraction, NoRequestedPathExtractsNothingAndAMissingOneFailsLast)
{
    test::tarWith(archive, {test::fileEntry(u"a"_s, "a")});
    EXPECT_TRUE(ArchiveIndex::extractAll({}, archive, dest).isEmpty());
    EXPECT_TRUE(snapshot(dest).isEmpty());
    // The expected text ends in a space because the error's detail, the last part, is empty. The
    // next check shows that "a" was written although the call threw for "b".
    EXPECT_EQ(outcome({u"a"_s, u"b"_s}, archive, dest), u"archive %1 b "_s.arg(int(ArchiveError::Kind::entryNotFound)));
    EXPECT_EQ(fileContents(at(u"a"_s)), "a");
}

// One row of the table below. The entries are made by a function because links to the outside need
// a path that is known only once the case's folder exists; for the same reason the expected text
// may hold "{out}", which the loop fills in. An empty prepare or check is skipped.
struct Hostile {
    const char* name;
    std::function<QJsonArray(const QString& outside)> entries;
    QStringList requested;
    std::optional<OverwriteRule> rule;
    QString expected;
    std::function<void(const QString& dest, const QString& outside)> prepare = {};
    std::function<void(const QString& dest)> check = {};
};

TEST_F(Extraction, HostileArchivesWriteNothingOutsideTheDestination)
{
    // Entry names are brought inside, not refused: the ".." parts of "docs/../../escape.txt" are
    // dropped without climbing, giving docs/escape.txt, and "/abs/evil.txt" loses its leading
    // slash, so it is requested as "abs". A link in the middle of a path stops the extraction even
    // under overwriteAll; a link at the very end is an existing item like others, refused or
    // replaced by the rule.
    const Hostile cases[] = {
        {"dot-dot", [](const QString&) { return QJsonArray {test::fileEntry(u"docs/../../escape.txt"_s, "e")}; },
            {u"docs"_s}, std::nullopt, u"ok"_s, {},
            [](const QString& d) { EXPECT_EQ(fileContents(d + u"/docs/escape.txt"_s), "e"); }},
        {"absolute", [](const QString&) { return QJsonArray {test::fileEntry(u"/abs/evil.txt"_s, "e")}; }, {u"abs"_s},
            std::nullopt, u"ok"_s, {}, [](const QString& d) { EXPECT_EQ(fileContents(d + u"/abs/evil.txt"_s), "e"); }},
        {"link made by an earlier entry",
            [](const QString& out) {
                // The first entry makes the link and the second would write through it, so the
                // link has to be noticed on disk or remembered at the time of the second entry,
                // not only before the start.
                return QJsonArray {test::linkEntry(u"docs/link"_s, out), test::fileEntry(u"docs/link/passwd"_s, "x")};
            },
            {u"docs"_s}, std::nullopt, linkOnTheWay(u"docs/link/passwd"_s, u"docs/link"_s)},
        {"relative link made by an earlier entry",
            [](const QString&) {
                // Seen from dest/docs, ".." is dest and "../.." is the case's folder, so the link
                // leads to the folder "outside" beside dest.
                return QJsonArray {
                    test::linkEntry(u"docs/up"_s, u"../../outside"_s), test::fileEntry(u"docs/up/x"_s, "x")};
            },
            {u"docs"_s}, std::nullopt, linkOnTheWay(u"docs/up/x"_s, u"docs/up"_s)},
        {"link already on disk", [](const QString&) { return QJsonArray {test::fileEntry(u"docs/a.txt"_s, "x")}; },
            {u"docs"_s}, OverwriteRule::overwriteAll, linkOnTheWay(u"docs/a.txt"_s, u"docs"_s),
            [](const QString& d, const QString& out) { QFile::link(out, d + u"/docs"_s); }},
        {"link at the target, refused", [](const QString&) { return QJsonArray {test::fileEntry(u"a.txt"_s, "new")}; },
            {u"a.txt"_s}, std::nullopt, exists(u"a.txt"_s),
            [](const QString& d, const QString& out) { QFile::link(out + u"/secret.txt"_s, d + u"/a.txt"_s); }},
        {"link at the target, replaced", [](const QString&) { return QJsonArray {test::fileEntry(u"a.txt"_s, "new")}; },
            {u"a.txt"_s}, OverwriteRule::overwriteAll, u"ok"_s,
            [](const QString& d, const QString& out) { QFile::link(out + u"/secret.txt"_s, d + u"/a.txt"_s); },
            [](const QString& d) {
                // The mode comes from lstat, so a regular file here means that the link itself was
                // replaced. That its target kept its contents is shown by the snapshots in the
                // loop.
                EXPECT_TRUE(S_ISREG(statusOf(d + u"/a.txt"_s).st_mode));
                EXPECT_EQ(fileContents(d + u"/a.txt"_s), "new");
            }},
        {"duplicate entries, refused",
            [](const QString&) {
                // The second entry meets the file that the first one has just written, and with no
                // rule that counts as an existing destination. The first contents stay.
                return QJsonArray {test::fileEntry(u"a.txt"_s, "one"), test::fileEntry(u"a.txt"_s, "two")};
            },
            {u"a.txt"_s}, std::nullopt, exists(u"a.txt"_s), {},
            [](const QString& d) { EXPECT_EQ(fileContents(d + u"/a.txt"_s), "one"); }},
        {"duplicate entries, overwritten",
            [](const QString&) {
                // Under overwriteAll the second entry replaces the first, so the last one in the
                // archive wins.
                return QJsonArray {test::fileEntry(u"a.txt"_s, "one"), test::fileEntry(u"a.txt"_s, "two")};
            },
            {u"a.txt"_s}, OverwriteRule::overwriteAll, u"ok"_s, {},
            [](const QString& d) { EXPECT_EQ(fileContents(d + u"/a.txt"_s), "two"); }},
        {"set-id bits", [](const QString&) { return QJsonArray {test::fileEntry(u"run"_s, "#!", 06755)}; }, {u"run"_s},
            std::nullopt, u"ok"_s, {},
            [](const QString& d) { EXPECT_EQ(statusOf(d + u"/run"_s).st_mode & 07777, 0755u & ~umaskNow()); }},
        {"hard link to a file outside",
            [](const QString& out) { return QJsonArray {test::hardLinkEntry(u"h"_s, out + u"/secret.txt"_s)}; },
            {u"h"_s}, std::nullopt, u"archive %1 h {out}/secret.txt"_s.arg(int(ArchiveError::Kind::hardLinkOutside)),
            {}, [](const QString& d) { EXPECT_TRUE(snapshot(d).isEmpty()); }},
        {"hard link to an earlier entry",
            [](const QString&) {
                // The link's target is named by its path inside the archive, "a.txt", and both
                // names are requested.
                return QJsonArray {test::fileEntry(u"a.txt"_s, "data"), test::hardLinkEntry(u"b.txt"_s, u"a.txt"_s)};
            },
            {u"a.txt"_s, u"b.txt"_s}, std::nullopt, u"ok"_s, {},
            [](const QString& d) {
                EXPECT_EQ(fileContents(d + u"/b.txt"_s), "data");
                // A link count of 1 shows that b.txt is a file of its own with the same data, so a
                // later change to one does not reach the other.
                EXPECT_EQ(statusOf(d + u"/b.txt"_s).st_nlink, 1u);
            }},
        {"name that is not UTF-8",
            [](const QString&) {
                // The byte 0xff never occurs in UTF-8, so the name has to pass through FileName
                // both here and in the check. The escape ends at the dot, which is no hex digit.
                return QJsonArray {test::fileEntry(FileName::decode(QByteArray("d/bad\xff.txt")), "b")};
            },
            {u"d"_s}, std::nullopt, u"ok"_s, {},
            [](const QString& d) { EXPECT_EQ(fileContents(d + FileName::decode(QByteArray("/d/bad\xff.txt"))), "b"); }},
    };
    // A folder for each case keeps the files and links of one from turning into existing
    // destinations for the next.
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir run;
        const QString destination = run.mkdir(u"dest"_s);
        const QString out = run.mkdir(u"outside"_s);
        run.write(u"outside/secret.txt"_s, "secret");
        const QString tar = run.file(u"h.tar"_s);
        test::tarWith(tar, c.entries(out));
        if (c.prepare)
            c.prepare(destination, out);
        // Taken after prepare, so that only what the extraction does can make a difference. It
        // holds contents as well as names, so a changed secret.txt shows up too.
        const auto before = snapshot(out);

        // A copy, because replace() changes the string in place and the table is const.
        QString expected = c.expected;
        EXPECT_EQ(outcome(c.requested, tar, destination, c.rule), expected.replace(u"{out}"_s, out));
        EXPECT_EQ(snapshot(out), before);
        if (c.check)
            c.check(destination);
    }
}

TEST_F(Extraction, MarksWhatItWritesWithTheArchivesOrigin)
{
    test::tarWith(archive, {test::fileEntry(u"d/a.txt"_s, "a")});
    // The mark is put on the archive itself before extracting, since that is where the extraction
    // takes it from. File systems without user attributes cannot hold it, and then there is
    // nothing to test.
    if (!Quarantine::apply(QByteArray("https://example.org/a.tar"), archive))
        GTEST_SKIP() << "no user attributes here";
    ArchiveIndex::extractAll({u"d"_s}, archive, dest);
    // The folder is marked too, although the archive has no entry for it.
    EXPECT_EQ(Quarantine::mark(at(u"d"_s)), QByteArray("https://example.org/a.tar"));
    EXPECT_EQ(Quarantine::mark(at(u"d/a.txt"_s)), QByteArray("https://example.org/a.tar"));
}

TEST_F(Extraction, ReportsProgressAndWaitsWhilePaused)
{
    QJsonArray entries;
    // Each file is filled with its own letter, from 'a' for f/0 to 'h' for f/7, so the last check
    // also shows that contents were not mixed up. Eight times 100000 bytes makes the 800000
    // expected below.
    for (int i = 0; i < 8; ++i)
        entries.append(test::fileEntry(u"f/%1"_s.arg(i), QByteArray(100000, char('a' + i))));
    test::tarWith(archive, entries);
    auto control = std::make_shared<OperationControl>();
    // Paused before the worker starts, so the extraction has to wait before its first write and
    // the destination must still be empty later.
    control->pause();
    std::exception_ptr failure;
    std::thread worker([&] {
        // Opened in the worker and not in the test's thread, because extractAll is called here.
        OperationControl::Scope scope(control);
        try {
            ArchiveIndex::extractAll({u"f"_s}, archive, dest);
        } catch (...) {
            // An exception that left the thread's function would end the whole process, so it is
            // kept and looked at after the join.
            failure = std::current_exception();
        }
    });
    // Gives an extraction that ignores the pause time to write something; without the wait the two
    // checks below could pass merely because the worker had not begun.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(control->snapshot().filesDone, 0);
    EXPECT_TRUE(snapshot(dest).isEmpty());
    control->resume();
    // The join comes before failure is read, so the worker is done writing it.
    worker.join();
    EXPECT_FALSE(failure);
    EXPECT_EQ(control->snapshot().filesDone, 8);
    EXPECT_EQ(control->snapshot().bytesDone, 800000);
    EXPECT_EQ(fileContents(at(u"f/7"_s)), QByteArray(100000, 'h'));
}

TEST_F(Extraction, StoppedMidFileRemovesThatFile)
{
    const QString big = dir.file(u"big.tar.gz"_s);
    // 48 MiB of zeros make a small archive that still takes a while to unpack, which leaves time
    // to pause in the middle of its single file.
    dir.write(u"src/zeros"_s, QByteArray(48 << 20, '\0'));
    test::bsdtar({u"-czf"_s, big, u"zeros"_s}, dir.file(u"src"_s));
    auto control = std::make_shared<OperationControl>();
    bool stopped = false;
    std::thread worker([&] {
        OperationControl::Scope scope(control);
        try {
            ArchiveIndex::extractAll({u"zeros"_s}, big, dest);
        } catch (const Cancelled&) {
            stopped = true;
        }
    });
    // Waits for the first counted bytes, so that the stop falls into a file already begun and not
    // before it.
    while (control->snapshot().bytesDone == 0)
        std::this_thread::yield();
    control->pause();
    // A block under way when the pause is set may still be finished and counted; this wait lets it
    // settle before the count is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int64_t paused = control->snapshot().bytesDone;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Allows one more MiB, 1048576 bytes, to be counted after that; more would mean that the
    // extraction runs on through the pause.
    EXPECT_LE(control->snapshot().bytesDone - paused, 1 << 20);
    // The worker is paused at this point, so cancelling has to wake it as well; otherwise the join
    // would wait for ever.
    control->cancel();
    worker.join();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(snapshot(dest).isEmpty());
}

// Extracts under a control that overwrites all; what it left out, as
// "inner path: reason".
QStringList leftOut(const QStringList& paths, const QString& archive, const QString& destination)
{
    auto control = std::make_shared<OperationControl>();
    control->setOverwrites(std::make_shared<OverwritePolicy>(OverwriteRule::overwriteAll));
    OperationControl::Scope scope(control);
    ArchiveIndex::extractAll(paths, archive, destination);
    QStringList out;
    // A skipped item is named by the archive's path, a slash and the inner path. With "/t/a.tar",
    // 8 characters long, "/t/a.tar/s/null" is cut at 9 and leaves "s/null".
    for (const OperationControl::Skip& skip : control->skips())
        out.append(skip.item.mid(archive.size() + 1) + u": "_s + skip.reason);
    // The overwrite policy keeps a list of skipped items besides the control's; both have to hold
    // the same number.
    EXPECT_EQ(control->overwrites()->skipped().size(), out.size());
    return out;
}

TEST_F(Extraction, FifosAreMadeAndDevicesAreLeftOutByName)
{
    // "null" stands before "disk" here, so the list below also shows that skips are reported in
    // the archive's order and not by name.
    test::tarWith(archive,
        {test::specialEntry(u"s/pipe"_s, u"fifo"_s), test::specialEntry(u"s/null"_s, u"chardev"_s),
            test::specialEntry(u"s/disk"_s, u"blockdev"_s), test::fileEntry(u"s/plain"_s, "p")});
    EXPECT_EQ(leftOut({u"s"_s}, archive, dest),
        (QStringList {u"s/null: devices are not extracted"_s, u"s/disk: devices are not extracted"_s}));
    EXPECT_TRUE(S_ISFIFO(statusOf(at(u"s/pipe"_s)).st_mode));
    EXPECT_EQ(statusOf(at(u"s/pipe"_s)).st_mode & 0777, 0644u & ~umaskNow());
    // Without the System filter the fifo would be missing from the listing. QDir sorts by name,
    // which puts pipe before plain.
    EXPECT_EQ(QDir(at(u"s"_s)).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList {u"pipe"_s, u"plain"_s}));
}

TEST_F(Extraction, OnlyWhatWasWrittenIsNamedAsExtracted)
{
    test::tarWith(archive,
        {test::specialEntry(u"null"_s, u"chardev"_s), test::fileEntry(u"plain"_s, "p"),
            test::specialEntry(u"disk"_s, u"blockdev"_s), test::specialEntry(u"pipe"_s, u"fifo"_s)});
    const QStringList requested {u"null"_s, u"plain"_s, u"disk"_s, u"pipe"_s};
    // Devices are left out without an error, and the result simply lacks them; what remains keeps
    // the requested order.
    EXPECT_EQ(ArchiveIndex::extractAll(requested, archive, dest), (QStringList {at(u"plain"_s), at(u"pipe"_s)}));

    // Copied out under new names, through a staging folder: the devices are left out, the rest lands.
    const QString renamed = dir.mkdir(u"renamed"_s);
    QList<VirtualPath> items;
    for (const QString& inner : requested)
        items.append(VirtualPath(archive, inner));
    QStringList copied;
    // The names pair with the items by position: null is a, plain is b, disk is c and pipe is d,
    // so only b and d may come back. result() throws what the copy threw, which puts the call
    // inside the check.
    ASSERT_NO_THROW(
        copied = ArchiveFileSystem().copyOut(items, renamed, QStringList {u"a"_s, u"b"_s, u"c"_s, u"d"_s}).result());
    EXPECT_EQ(copied, (QStringList {renamed + u"/b"_s, renamed + u"/d"_s}));
    EXPECT_EQ(fileContents(renamed + u"/b"_s), "p");
    EXPECT_FALSE(QFileInfo::exists(renamed + u"/a"_s));
}

TEST_F(Extraction, WhatAKindClashKeepsOutIsReportedWithTheReason)
{
    test::tarWith(archive,
        {test::folderEntry(u"docs"_s), test::fileEntry(u"docs/a.txt"_s, "a"), test::fileEntry(u"docs/sub/b.txt"_s, "b"),
            test::fileEntry(u"x"_s, "x"), test::fileEntry(u"other.txt"_s, "o")});
    // Everything below a folder that was kept out gets this same reason, at whatever depth.
    const QString inside = u"it is inside “docs”, which was not extracted"_s;
    struct Case {
        const char* name;
        std::function<void(const QString& dest)> prepare;
    };
    // Both cases block the folder "docs". leftOut() extracts under overwriteAll, so they also show
    // that this rule does not put a folder in place of a file or a link.
    const Case cases[] = {
        {"a file in the folder's place", [](const QString& d) { QFile(d + u"/docs"_s).open(QIODevice::WriteOnly); }},
        {"a link in the folder's place", [this](const QString& d) { QFile::link(outside, d + u"/docs"_s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir run;
        // The opposite clash: a folder stands where the archive has the file "x". It must be
        // neither replaced nor filled.
        run.mkdir(u"x"_s);
        c.prepare(run.path());
        EXPECT_EQ(leftOut({u"docs"_s, u"x"_s, u"other.txt"_s}, archive, run.path()),
            (QStringList {u"docs: a file or link of that name is in the way"_s, u"docs/a.txt: "_s + inside,
                u"docs/sub/b.txt: "_s + inside, u"x: a folder of that name is in the way"_s}));
        // A clash leaves out only the items concerned; entries after it are still extracted.
        EXPECT_EQ(fileContents(run.file(u"other.txt"_s)), "o");
        EXPECT_TRUE(QDir(run.file(u"x"_s)).isEmpty());
    }
    // In the second case "docs" was a link to this folder, so a file written through it would show
    // up here.
    EXPECT_EQ(snapshot(outside).keys(), QStringList {u"/secret.txt"_s});
}

// Names in `root` other than staging items, and how many staging items there are.
std::pair<QStringList, int> namesAndStaging(const QString& root)
{
    QStringList names;
    int staging = 0;
    // Staging names begin with a dot, so without Hidden none would be counted.
    for (const QString& name :
        QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (name.startsWith(u".quondeck-"_s))
            ++staging;
        else
            names.append(name);
    }
    return {names, staging};
}

TEST_F(Extraction, AKillMidFileLeavesNothingUnderItsName)
{
    const QString big = dir.file(u"big.tar.gz"_s);
    dir.write(u"src/zeros"_s, QByteArray(48 << 20, '\0'));
    test::bsdtar({u"-czf"_s, big, u"zeros"_s}, dir.file(u"src"_s));
    // The child sends one byte through this pipe once it has stopped in the middle of the file.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // Forked before this test starts a thread, because a child gets only the thread that called
    // fork. The worker is therefore started inside the child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Stops itself in the middle of the entry and tells the parent, who kills it.
        auto control = std::make_shared<OperationControl>();
        std::thread worker([&] {
            OperationControl::Scope scope(control);
            ArchiveIndex::extractAll({u"zeros"_s}, big, dest);
        });
        while (control->snapshot().bytesDone == 0)
            std::this_thread::yield();
        // Holds the extraction with the file half written until the kill arrives, so the parent
        // does not depend on timing.
        control->pause();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        (void)!::write(ready[1], "p", 1);
        // Does not return while the control is paused. Should the worker end after all, _exit
        // leaves without running destructors or the rest of the tests in the child.
        worker.join();
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own writing end, so a child that dies early makes this read return
    // 0 and the check fail, where it would otherwise block.
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Confirms that the child was ended by the signal and had not already left by itself.
    EXPECT_TRUE(WIFSIGNALED(status));
    // The file had no name yet; where a file system cannot do that, a staging
    // item is left for the next start's sweep.
    StagingJournal::shared().sweep();
    // No names and no staging items: the half-written "zeros" must not appear, and the sweep must
    // have cleared what the child left.
    EXPECT_EQ(namesAndStaging(dest), std::make_pair(QStringList(), 0));
}

TEST_F(Extraction, EveryNameOfACpioLinkGroupGetsItsData)
{
    // newc stores the data once, with the last name of the file.
    const QString tree = dir.mkdir(u"tree"_s);
    dir.write(u"tree/d/a"_s, "linked data");
    dir.write(u"tree/d/empty1"_s);
    dir.write(u"tree/d/solo"_s, "solo");
    // Makes two groups of hard links: a, b and c share the data, empty1 and empty2 share an empty
    // file. For the empty pair no entry carries data, yet both names have to appear.
    ASSERT_EQ(test::shell(u"cd "_s + test::shellQuote(tree) + u" && ln d/a d/b && ln d/a d/c && ln d/empty1 d/empty2"_s)
                  .status,
        0);
    const QString cpio = dir.file(u"links.cpio"_s);
    // With -n bsdtar does not descend into "d", so the names are stored just as listed here. That
    // makes d/c the last name of its group and the one that holds the data.
    test::bsdtar({u"--format"_s, u"newc"_s, u"-n"_s, u"-cf"_s, cpio, u"d"_s, u"d/a"_s, u"d/b"_s, u"d/c"_s,
                     u"d/empty1"_s, u"d/empty2"_s, u"d/solo"_s},
        tree);

    struct Case {
        const char* name;
        QStringList requested;
        QMap<QString, QByteArray> expected;
    };
    // The second and third cases do not request d/c, so the data has to be taken from an entry
    // that is not itself extracted, and no file "c" may be left behind.
    const Case cases[] = {
        {"the folder", {u"d"_s},
            {{u"/d/a"_s, "linked data"}, {u"/d/b"_s, "linked data"}, {u"/d/c"_s, "linked data"}, {u"/d/empty1"_s, ""},
                {u"/d/empty2"_s, ""}, {u"/d/solo"_s, "solo"}}},
        {"each name alone", {u"d/a"_s, u"d/b"_s}, {{u"/a"_s, "linked data"}, {u"/b"_s, "linked data"}}},
        {"a name before the data", {u"d/a"_s}, {{u"/a"_s, "linked data"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir run;
        EXPECT_EQ(outcome(c.requested, cpio, run.path()), u"ok"_s);
        QMap<QString, QByteArray> files;
        // keys() returns a list of its own, so the temporary snapshot may be gone before the loop
        // begins. Folders are in the snapshot too and are sorted out by their mode.
        for (const QString& path : snapshot(run.path()).keys()) {
            if (S_ISREG(statusOf(run.path() + path).st_mode))
                files.insert(path, fileContents(run.path() + path));
        }
        EXPECT_EQ(files, c.expected);
    }
}

TEST(ExtractionSpace, ABombStopsBeforeTheDiskIsFull)
{
    // The file unpacks to 32 MiB, eight times what this file system can hold.
    test::TmpfsMount disk("tmpfs", "size=4m");
    ASSERT_TRUE(disk.mounted()) << disk.error().toStdString();
    const TempDir dir;
    dir.write(u"src/zeros"_s, QByteArray(32 << 20, '\0'));
    const QString bomb = dir.file(u"bomb.zip"_s);
    test::bsdtar({u"--format"_s, u"zip"_s, u"-cf"_s, bomb, u"zeros"_s}, dir.file(u"src"_s));
    // The same data under a header that says it is tiny.
    const QString liar = dir.file(u"liar.zip"_s);
    // Writes the size 10 over the uncompressed size in both places where a zip keeps it: the local
    // header, at offset 22 of the file, and the entry's record in the central directory, at offset
    // 24 from its signature. A check that trusts the stated size alone would let this archive
    // through.
    test::python(uR"(
import struct, sys, zipfile
zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED).writestr('zeros', bytes(32 << 20))
data = bytearray(open(sys.argv[1], 'rb').read())
struct.pack_into('<I', data, 22, 10)
at = data.rfind(b'PK\x01\x02')
struct.pack_into('<I', data, at + 24, 10)
open(sys.argv[1], 'wb').write(data)
)"_s,
        {liar});
    for (const QString& archive : {bomb, liar}) {
        SCOPED_TRACE(archive.toStdString());
        // The honest archive and the lying one have to end in the same type of error, whether the
        // size is known beforehand or only found while writing.
        EXPECT_THROW(ArchiveIndex::extractAll({u"zeros"_s}, archive, disk.path()), ArchiveError);
        const auto left = snapshot(disk.path());
        // firstKey() needs a map that is not empty. The message is evaluated only when the check
        // fails, and then there is a key.
        EXPECT_TRUE(left.isEmpty()) << left.firstKey().toStdString();
    }
}

namespace {

// Sizes in bytes and numbers of inodes of one file system; free and freeInodes are what an
// ordinary user may still take.
struct Room {
    int64_t total = 0;
    int64_t free = 0;
    int64_t inodes = 0;
    int64_t freeInodes = 0;
};

Room roomOf(const QString& path)
{
    struct statvfs info { };
    ::statvfs(FileName::encode(path).constData(), &info);
    // statvfs counts blocks in units of f_frsize, so both sizes are multiplied by it. f_bavail and
    // f_favail leave out what is kept back for root.
    return {int64_t(info.f_blocks * info.f_frsize), int64_t(info.f_bavail * info.f_frsize), int64_t(info.f_files),
        int64_t(info.f_favail)};
}

// A tar.gz of `count` files of `size` zero bytes each, f0 to f<count - 1>.
QString zeroFiles(const QString& folder, int count, int size)
{
    const QString archive = folder + u"/files.tar.gz"_s;
    // The contents are zeros, so the fastest compression level is enough to keep the archive small
    // and the test quick.
    test::python(uR"(
import io, sys, tarfile
count, size = int(sys.argv[2]), int(sys.argv[3])
with tarfile.open(sys.argv[1], 'w:gz', compresslevel=1) as t:
    for i in range(count):
        info = tarfile.TarInfo('f%d' % i)
        info.size = size
        t.addfile(info, io.BytesIO(bytes(size)))
)"_s,
        {archive, QString::number(count), QString::number(size)});
    return archive;
}

// Has to give the same names as the script in zeroFiles(): for 3 they are f0, f1 and f2.
QStringList fileNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(u"f%1"_s.arg(i));
    return names;
}

} // namespace

TEST(ExtractionSpace, ASmallDiskKeepsHalfItsReserveWhateverTheEntries)
{
    // A reserve of 1.6 MiB, less than the 4 MiB that large disks allow between two looks.
    test::TmpfsMount disk("tmpfs", "size=32m");
    ASSERT_TRUE(disk.mounted()) << disk.error().toStdString();
    const TempDir dir;
    // 200 MiB that hold one MiB of data: the holes count.
    const QString sparse = dir.file(u"sparse.tar"_s);
    // truncate makes a file of 200 MiB without data, and dd writes 1 MiB at an offset of 50 MiB.
    // Without conv=notrunc dd would cut the file off there, and the long hole after the data would
    // be lost.
    ASSERT_EQ(test::shell(u"cd "_s + test::shellQuote(dir.mkdir(u"src"_s))
                  + u" && truncate -s 200M big && dd if=/dev/zero of=big bs=1M count=1 seek=50 conv=notrunc"_s
                    u" 2>/dev/null && bsdtar --format pax -cf "_s
                  + test::shellQuote(sparse) + u" big"_s)
                  .status,
        0);
    // 150 files of 256 KiB come to 37.5 MiB, more than the 32 MiB disk, though each is small by
    // itself. The second case is one file whose length alone is too much.
    const std::pair<QString, QStringList> cases[] = {
        {zeroFiles(dir.path(), 150, 256 << 10), fileNames(150)},
        {sparse, {u"big"_s}},
    };
    for (const auto& [archive, requested] : cases) {
        SCOPED_TRACE(archive.toStdString());
        const QString into = disk.file(u"into"_s);
        // Both cases use the same folder, so the files of the first have to go before the second
        // or they would take up its room.
        QDir(into).removeRecursively();
        QDir().mkpath(into);
        EXPECT_THROW(ArchiveIndex::extractAll(requested, archive, into), ArchiveError);
        const Room room = roomOf(disk.path());
        // A fortieth of the total is half the reserve: 32 MiB / 40 is about 0.8 MiB, against a
        // reserve of 1.6 MiB.
        EXPECT_GE(room.free, room.total / 40);
    }
    // The sparse archive is the last case, so the folder still shows its result: the file begun
    // must be gone.
    EXPECT_FALSE(QFileInfo::exists(disk.file(u"into/big"_s)));
}

TEST(ExtractionSpace, ManyEmptyFilesLeaveInodesFree)
{
    test::TmpfsMount disk("tmpfs", "size=16m,nr_inodes=5000");
    ASSERT_TRUE(disk.mounted()) << disk.error().toStdString();
    const TempDir dir;
    // Empty files use up no data blocks, so a check of free bytes alone would not stop them; the
    // 5000 inodes run out first.
    const QString archive = zeroFiles(dir.path(), 20000, 0);
    EXPECT_THROW(ArchiveIndex::extractAll(fileNames(20000), archive, disk.path()), ArchiveError);
    const Room room = roomOf(disk.path());
    // With 5000 inodes at least 25 have to stay free.
    EXPECT_GE(room.freeInodes, room.inodes / 200);
}
