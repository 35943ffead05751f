/*
 * Exercises file writing on real files: the bytes go to a staging file beside the target that then
 * takes its place, or into the target itself where a new inode would change what the file is.
 * Inode numbers tell the two ways apart, and a listing of the folder shows whether staging copies
 * were left behind. The failure tests pass in their own stage step or contents, fill a small disk,
 * or kill a child process midway, then check that the old contents survive. The last test covers
 * the fingerprint that detects such writes.
 */
#include "core/ops/LocalFileWriter.h"
#include "core/base/FileName.h"
#include "core/ops/FileFingerprint.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/StagingJournal.h"
#include "support/FileContents.h"
#include "support/PrivateStateFolder.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using quon::FileFingerprint;
using quon::FileOperationError;
using quon::LocalFileWriter;
using quon::test::TempDir;
using quon::test::TmpfsMount;
using namespace Qt::Literals::StringLiterals;

namespace {

// Uses lstat so that a symbolic link or a pipe is described itself rather than followed. A failed
// call is recorded as a test failure and yields a zeroed struct, so the calling test goes on.
struct stat lstatOf(const QString& path)
{
    struct stat st { };
    EXPECT_EQ(::lstat(quon::FileName::encode(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// Names in `folder` other than the ones given: leftovers such as staging files.
QStringList othersIn(const QString& folder, const QStringList& expected)
{
    // Hidden is needed because staging names start with a dot; System brings in items such as
    // pipes.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Removing an absent name does nothing, so callers may list names that exist only in some of
    // their cases.
    for (const QString& name : expected)
        names.removeAll(name);
    return names;
}

// An ASSERT can only be used in a function returning void, and it leaves just this helper: the
// calling test carries on after a failed link.
void hardLink(const QString& existing, const QString& name)
{
    ASSERT_EQ(::link(quon::FileName::encode(existing).constData(), quon::FileName::encode(name).constData()), 0);
}

// Runs a write that is expected to fail and hands its error back for comparison. Only
// FileOperationError is caught; other exceptions reach the test.
FileOperationError writeError(
    const QByteArray& contents, const QString& target, const LocalFileWriter::Stage& stage = &LocalFileWriter::stage)
{
    try {
        LocalFileWriter::write(contents, target, stage);
    } catch (const FileOperationError& error) {
        return error;
    }
    ADD_FAILURE() << "no failure";
    // A write that wrongly succeeds still needs a return value; code 0 matches none of the codes
    // the callers expect.
    return FileOperationError::failed({}, 0);
}

} // namespace

TEST(LocalFileWriter, ReplacesThroughStagingKeepingModeGroupAndAttributes)
{
    const TempDir dir;
    const QString target = dir.write(u"notes.txt"_s, "old contents");
    const QByteArray bytes = quon::FileName::encode(target);
    ASSERT_EQ(::chmod(bytes.constData(), 04640), 0);
    // An owner of -1 leaves the owner as it is, which matters because a file owned by someone else
    // is written in place. Setting this group takes privilege or membership in it.
    ASSERT_EQ(::chown(bytes.constData(), uid_t(-1), 65534), 0);
    ASSERT_EQ(::setxattr(bytes.constData(), "user.tag", "blue", 4, 0), 0);
    // A file renamed into place brings its own inode number, while rewriting keeps the old one.
    const ino_t before = lstatOf(target).st_ino;

    LocalFileWriter::write("new", target);

    EXPECT_EQ(test::fileContents(target), "new");
    const struct stat after = lstatOf(target);
    EXPECT_NE(after.st_ino, before) << "not replaced through a staging file";
    EXPECT_EQ(after.st_mode & 07777, 0640u) << "set-user-ID is not carried over";
    EXPECT_EQ(after.st_gid, 65534u);
    char tag[8] = {};
    // The value was stored as 4 bytes without a terminating zero; the zero-filled buffer supplies
    // it for the string comparison.
    EXPECT_EQ(::getxattr(bytes.constData(), "user.tag", tag, sizeof tag), 4);
    EXPECT_STREQ(tag, "blue");
    EXPECT_EQ(othersIn(dir.path(), {u"notes.txt"_s}), QStringList());
}

// Renaming a new file over the target would cut it off from its other hard link, or hand it to the
// writing user. In these cases inode, owner and link count must therefore stay the same.
TEST(LocalFileWriter, WritesInPlaceWhereReplacingWouldChangeTheFile)
{
    struct Case {
        const char* name;
        QByteArray old;
        QByteArray contents;
        void (*setUp)(const TempDir& dir, const QString& target);
    };
    // The lengths matter when rewriting: "ab" over ten bytes must leave two, with no old tail, and
    // the other cases grow the file or empty it.
    const Case cases[] = {
        {"second hard link", "0123456789", "ab",
            [](const TempDir& dir, const QString& target) { hardLink(target, dir.file(u"other"_s)); }},
        {"owned by someone else", "old", "longer than before",
            [](const TempDir&, const QString& target) {
                ASSERT_EQ(::chown(quon::FileName::encode(target).constData(), 65534, 65534), 0);
            }},
        {"emptied", "old", "",
            [](const TempDir& dir, const QString& target) { hardLink(target, dir.file(u"other"_s)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const QString target = dir.write(u"file"_s, c.old);
        c.setUp(dir, target);
        // Taken after setUp, which itself changes the owner or the link count.
        const struct stat before = lstatOf(target);

        LocalFileWriter::write(c.contents, target);

        EXPECT_EQ(test::fileContents(target), c.contents);
        const struct stat after = lstatOf(target);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        // Only the hard link cases create the second name, and it must show the new contents as
        // well.
        if (before.st_nlink > 1) {
            EXPECT_EQ(test::fileContents(dir.file(u"other"_s)), c.contents);
        }
        EXPECT_EQ(othersIn(dir.path(), {u"file"_s, u"other"_s}), QStringList());
    }
}

// Bytes made as they go out may fail to be made: the file is then left as it was,
// whether a copy was staged beside it or the file itself was to be rewritten.
TEST(LocalFileWriter, ContentsThatFailWhileBeingMadeLeaveTheFileWhole)
{
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "rewritten in place" : "staged");
        const TempDir dir;
        const QString target = dir.write(u"file"_s, "old contents");
        // The second link is what forces the writer onto the in-place path.
        if (inPlace)
            hardLink(target, dir.file(u"other"_s));
        // Both callables throw, so the failure arises whichever one the writer uses. The first
        // hands over one piece beforehand, so a writer that passed pieces straight into the target
        // would already have damaged it.
        const LocalFileWriter::Contents failing(
            [](const LocalFileWriter::Contents::Sink& sink) {
                sink("the first piece");
                throw std::runtime_error("the second piece cannot be made");
            },
            []() -> qint64 { throw std::runtime_error("the second piece cannot be made"); });
        // The maker's own exception type comes through, not a FileOperationError.
        EXPECT_THROW(LocalFileWriter::write(failing, target), std::runtime_error);
        EXPECT_EQ(test::fileContents(target), "old contents");
        EXPECT_EQ(othersIn(dir.path(), {u"file"_s, u"other"_s}), QStringList());
    }
}

TEST(LocalFileWriter, SymbolicLinkStaysALink)
{
    const TempDir dir;
    const QString pointee = dir.write(u"real.txt"_s, "old");
    const QString link = dir.file(u"link.txt"_s);
    // The link text is relative and resolves from the link's own folder, not from the working
    // directory of the process.
    ASSERT_EQ(::symlink("real.txt", quon::FileName::encode(link).constData()), 0);

    // A rename onto the link's own name would turn it into a regular file and leave real.txt old.
    LocalFileWriter::write("new", link);

    EXPECT_TRUE(S_ISLNK(lstatOf(link).st_mode));
    EXPECT_EQ(test::fileContents(pointee), "new");
}

TEST(LocalFileWriter, APipeInTheFilesPlaceIsRefusedWithoutWaiting)
{
    const TempDir dir;
    const QString pipe = dir.file(u"pipe"_s);
    const QString link = dir.file(u"link"_s);
    ASSERT_EQ(::mkfifo(quon::FileName::encode(pipe).constData(), 0600), 0);
    ASSERT_EQ(::symlink("pipe", quon::FileName::encode(link).constData()), 0);
    // Without a reader an open for writing would wait; with one, the bytes would go down the pipe.
    for (const bool reader : {false, true}) {
        SCOPED_TRACE(reader ? "a reader is there" : "no reader");
        // O_NONBLOCK lets the reading end open at once although nobody has the pipe open for
        // writing.
        const int reading = reader ? ::open(quon::FileName::encode(pipe).constData(), O_RDONLY | O_NONBLOCK) : -1;
        for (const QString& target : {pipe, link}) {
            const FileOperationError error = writeError("text", target);
            EXPECT_EQ(error.kind(), FileOperationError::Kind::failed);
            // With no reader, a non-blocking open for writing fails with ENXIO. With one that open
            // can succeed, and the pipe is refused with EINVAL instead.
            EXPECT_EQ(error.code(), reader ? EINVAL : ENXIO);
        }
        if (reading >= 0) {
            char byte = 0;
            // An empty pipe gives 0 when no writer has it open and -1 when one does; a result of 1
            // would mean that text got through.
            EXPECT_LE(::read(reading, &byte, 1), 0) << "nothing was written into the pipe";
            ::close(reading);
        }
    }
    EXPECT_TRUE(S_ISFIFO(lstatOf(pipe).st_mode));
    EXPECT_EQ(othersIn(dir.path(), {u"pipe"_s, u"link"_s}), QStringList());
}

TEST(LocalFileWriter, CreatesAMissingFileUnderTheCreationMask)
{
    const TempDir dir;
    const QString target = dir.file(u"new.txt"_s);
    // The mask is shared by the whole process, so it is put back right after the write. A creation
    // mode of 0666 without the bits of 027 gives 0640.
    const mode_t oldMask = ::umask(027);
    LocalFileWriter::write("made", target);
    ::umask(oldMask);
    EXPECT_EQ(test::fileContents(target), "made");
    EXPECT_EQ(lstatOf(target).st_mode & 0777, 0640u);
}

// Codes such as ENOSPC or EROFS end the write with the old contents kept. EACCES and EEXIST may
// concern only the staging file, so the target is still written in place.
TEST(LocalFileWriter, StagingFailureIsFinalOrFallsBackInPlace)
{
    struct Case {
        int code;
        bool final;
    };
    const Case cases[]
        = {{ENOSPC, true}, {EDQUOT, true}, {EIO, true}, {EFBIG, true}, {EROFS, true}, {EACCES, false}, {EEXIST, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const TempDir dir;
        const QString target = dir.write(u"file"_s, "old");
        // A staging step that leaves a complete file behind, then fails.
        const auto failing
            = [&](const LocalFileWriter::Contents& contents, const QString& staging, const QString& forTarget) {
                  // The real step runs first so that a finished copy exists when the error comes;
                  // write() has to remove it in both outcomes.
                  LocalFileWriter::stage(contents, staging, forTarget);
                  throw FileOperationError::failed(forTarget, c.code);
              };
        if (c.final) {
            EXPECT_EQ(writeError("new", target, failing), FileOperationError::failed(target, c.code));
            EXPECT_EQ(test::fileContents(target), "old");
        } else {
            LocalFileWriter::write("new", target, failing);
            EXPECT_EQ(test::fileContents(target), "new");
        }
        EXPECT_EQ(othersIn(dir.path(), {u"file"_s}), QStringList());
    }
}

TEST(LocalFileWriter, StagingNeverTouchesAnExistingItemOfItsName)
{
    const TempDir dir;
    const QString target = dir.write(u"file"_s, "old");
    const QString staging = dir.write(u".file.quon-12345678"_s, "someone else's");
    try {
        LocalFileWriter::stage("new", staging, target);
        ADD_FAILURE() << "no failure";
    } catch (const FileOperationError& error) {
        // The error names the target, the file the caller knows, and not the staging path that was
        // taken.
        EXPECT_EQ(error, FileOperationError::failed(target, EEXIST));
    }
    EXPECT_EQ(test::fileContents(staging), "someone else's");
}

TEST(LocalFileWriter, AStagingCopyACrashLeavesIsSweptAtTheNextStart)
{
    const TempDir dir;
    const QString target = dir.write(u"notes.txt"_s, "old");
    // A real process has to die here, because an exception would let write() clean up after
    // itself. The child leaves through _exit, so it runs none of the destructors or exit handlers
    // it inherited from the test.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Dies with the copy staged, before it is renamed into place.
        LocalFileWriter::write("new", target,
            [](const LocalFileWriter::Contents& contents, const QString& staging, const QString& forTarget) {
                LocalFileWriter::stage(contents, staging, forTarget);
                ::_exit(0);
            });
        ::_exit(1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Zero means the child ended inside the stage step; had write() returned, the exit code would
    // be 1.
    ASSERT_EQ(status, 0);
    ASSERT_EQ(othersIn(dir.path(), {u"notes.txt"_s}).size(), 1);

    // The copy was staged by another process, so the journal must have recorded it outside that
    // process's memory. Exactly one item is swept.
    EXPECT_EQ(quon::StagingJournal::shared().sweep(), 1);
    EXPECT_EQ(othersIn(dir.path(), {u"notes.txt"_s}), QStringList());
    EXPECT_EQ(test::fileContents(target), "old");
}

TEST(LocalFileWriter, FullDiskLeavesTheOldContents)
{
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "in place" : "through staging");
        const TmpfsMount disk;
        ASSERT_TRUE(disk.mounted()) << disk.error().toStdString();
        // With 4096-byte pages the old contents take two pages and the 40,000 new bytes need ten,
        // so the new text cannot fit into the space already held.
        const QByteArray old(6000, 'o');
        const QString target = disk.file(u"file"_s);
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        f.close();
        if (hardLinked) {
            hardLink(target, disk.file(u"other"_s));
        }
        // Filling comes last, since creating the target and its link needs room as well.
        disk.fill();

        // For the hard-linked file the shortage must show before any old byte is cut off or
        // overwritten, as there is no second copy to go back to.
        EXPECT_EQ(writeError(QByteArray(40'000, 'n'), target), FileOperationError::failed(target, ENOSPC));
        EXPECT_EQ(test::fileContents(target), old);
        EXPECT_EQ(othersIn(disk.path(), {u"file"_s, u"other"_s, u"filler"_s}), QStringList());
    }
}

TEST(FileFingerprint, DescribesTheFileAndNoticesEveryWrite)
{
    const TempDir dir;
    EXPECT_EQ(FileFingerprint::local(dir.file(u"missing"_s)), std::nullopt);

    const QString target = dir.write(u"file"_s, "v1");
    const QString link = dir.file(u"link"_s);
    ASSERT_EQ(::symlink("file", quon::FileName::encode(link).constData()), 0);
    const auto first = FileFingerprint::local(target);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, 2);
    EXPECT_EQ(first->inode, uint64_t(lstatOf(target).st_ino));
    EXPECT_EQ(FileFingerprint::local(link), first) << "a link describes the file it points to";

    // Same size and, in place, the same inode: only the time can tell.
    hardLink(target, dir.file(u"other"_s));
    // File times may advance only with the kernel's clock tick, so two writes close together could
    // carry the same time. The pause keeps them apart.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    LocalFileWriter::write("v2", target);
    const auto second = FileFingerprint::local(target);
    ASSERT_TRUE(second);
    // An unchanged inode confirms the write went in place, so the inequality below cannot come
    // from the inode.
    EXPECT_EQ(second->inode, first->inode);
    EXPECT_NE(second, first);
}
