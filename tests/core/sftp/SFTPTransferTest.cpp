/*
 * Moves files through SFTPSession in both directions and compares bytes, permissions and times,
 * then breaks transfers in various ways and checks what stays behind. Sources are written straight
 * into the served folder and handed over before the session reads them. RunningTransfer puts a
 * transfer on a second thread, so the test can wait for a byte count and then pause, cancel or
 * kill the server in the middle of it. Local trouble is expected as FileOperationError, the
 * server's as SFTPError, and a cancel as Cancelled.
 */
#include "SftpPeers.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"
#include "core/sftp/SFTPError.h"
#include "core/sftp/SFTPSession.h"
#include "support/PrintQString.h"
#include "support/Shell.h"
#include "support/TmpfsMount.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace quon;
using namespace quon::test;

namespace {

// A file of `size` bytes in which every 32 KiB block differs from the others.
void makePatterned(const QString& path, int64_t size, mode_t mode, time_t modified)
{
    // The extra 4099 bytes keep repeats of the pattern from lining up with block borders: the
    // second copy starts 4099 bytes into a 32 KiB block, the third 8198.
    QByteArray pattern((1 << 20) + 4099, Qt::Uninitialized);
    for (qsizetype i = 0; i < pattern.size(); ++i)
        pattern[i] = char((i * 131 + i / 977) & 0xff);
    UniqueFd file(::open(FileName::encode(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    ASSERT_TRUE(file.valid());
    // Size 0 skips the loop and leaves an empty file. 100,000 bytes take one partial write; 1 GiB
    // takes 1020 whole patterns of 1,052,675 bytes and a last write of 13,324.
    for (int64_t done = 0; done < size;) {
        const int64_t count = std::min<int64_t>(pattern.size(), size - done);
        ASSERT_EQ(::write(file.get(), pattern.constData(), size_t(count)), count);
        done += count;
    }
    ::fchmod(file.get(), mode);
    // Set after the last write, which would otherwise stamp the current time. The access time
    // comes first and is 100 seconds older, so a transfer that mixed up the two would show in the
    // modification time.
    const timespec times[2] = {{modified - 100, 0}, {modified, 0}};
    ::futimens(file.get(), times);
}

// Uses lstat, so a link is described itself. On failure the test is marked failed and a zeroed
// struct is returned.
struct stat statusOf(const QString& path)
{
    struct stat status { };
    EXPECT_EQ(::lstat(FileName::encode(path).constData(), &status), 0) << path.toStdString();
    return status;
}

// cmp exits with 0 only for equal files, so one that cannot be read counts as different.
bool sameBytes(const QString& a, const QString& b)
{
    return shell(QStringLiteral("cmp -s %1 %2").arg(shellQuote(a), shellQuote(b))).status == 0;
}

// Runs the step and returns a copy of the E it threw; exceptions of another type pass through to
// the test. With nothing thrown there is no E to return, so it records the failure and throws to
// end the test.
template<typename E> E thrown(const std::function<void()>& step)
{
    try {
        step();
    } catch (const E& error) {
        return error;
    }
    ADD_FAILURE() << "not thrown";
    throw std::logic_error("not thrown");
}

// Times are compared in whole seconds, which is all that the protocol's 32-bit time fields carry.
// The mode check covers the nine permission bits.
void expectSameFile(const QString& copy, const QString& original, const char* what)
{
    EXPECT_TRUE(sameBytes(copy, original)) << what;
    const struct stat a = statusOf(copy), b = statusOf(original);
    EXPECT_EQ(a.st_size, b.st_size) << what;
    EXPECT_EQ(a.st_mode & 0777, b.st_mode & 0777) << what;
    EXPECT_EQ(a.st_mtime, b.st_mtime) << what;
}

TEST(SFTPTransfer, DownloadAndUploadKeepContentTimesAndModes)
{
    // Both folders lie in /dev/shm, so the 1 GiB case works in memory instead of on a disk.
    ServedFolder folder(QStringLiteral("/dev/shm"));
    QTemporaryDir localDir(QStringLiteral("/dev/shm/quon-local-XXXXXX"));
    const QString local = localDir.path();
    struct Case {
        const char* what;
        int64_t size;
        mode_t mode;
    };
    const Case cases[] = {{"empty", 0, 0600}, {"100,000 bytes", 100000, 0750}, {"1 GiB", int64_t(1) << 30, 0640}};
    auto session = folder.connect();
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.what);
        makePatterned(folder.file(name), c.size, c.mode, 1500000000);
        // Run as root, the test has just created this file as root; with mode 0600 the server's
        // user could not read it before the change of owner.
        folder.handOver();
        const QString down = local + u'/' + name;
        session->download(name, down);
        expectSameFile(down, folder.file(name), c.what);
        // Removing the source before the upload keeps at most two copies at a time: 2 GiB at the
        // peak for the largest case, not 3.
        session->removeFile(name);
        const QString back = name + QStringLiteral(" back");
        session->upload(down, back);
        expectSameFile(folder.file(back), down, c.what);
        session->removeFile(back);
        ::unlink(FileName::encode(down).constData());
    }
}

TEST(SFTPTransfer, WriteFileReplacesTheWholeContent)
{
    ServedFolder folder;
    auto session = folder.connect();
    // 70,000 bytes span two full 32 KiB blocks and 4464 bytes more. The values repeat every 251
    // bytes, which does not divide 32,768, so a block written in the place of its neighbour would
    // not match.
    QByteArray data(70000, Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i % 251);
    session->writeFile(data, QStringLiteral("new"));
    EXPECT_EQ(contents(folder.file(QStringLiteral("new"))), data);
    // Five bytes over 70,000: any tail of the old content left behind would fail the comparison.
    session->writeFile("short", QStringLiteral("new"));
    EXPECT_EQ(contents(folder.file(QStringLiteral("new"))), QByteArray("short"));
    session->writeFile({}, QStringLiteral("new"));
    EXPECT_EQ(statusOf(folder.file(QStringLiteral("new"))).st_size, 0);

    // A second server on the same folder, started read-only, while the first session stays open.
    auto readOnly = folder.connect({QStringLiteral("-R")});
    const auto refused = thrown<SFTPError>([&] { readOnly->writeFile("x", QStringLiteral("new")); });
    EXPECT_EQ(refused.code(), SFTPError::permissionDenied);
    EXPECT_EQ(refused.path(), QStringLiteral("new"));
}

TEST(SFTPTransfer, WriteFileInPlaceWritesOverTheOldBytesAndCutsTheSize)
{
    ServedFolder folder;
    ASSERT_TRUE(QFile(folder.file(QStringLiteral("old"))).open(QIODevice::WriteOnly));
    shell(QStringLiteral("printf 'old content' > ") + shellQuote(folder.file(QStringLiteral("old"))));
    folder.handOver();
    auto session = folder.connect();
    // Writing three bytes over "old content" gives "new content" at first; cutting the size to 3
    // then leaves "new".
    session->writeFile("new", QStringLiteral("old"), SFTPSession::WriteMode::inPlace);
    EXPECT_EQ(contents(folder.file(QStringLiteral("old"))), QByteArray("new"));

    // A device's size cannot be cut: the bytes go, and the refused cut is the failure.
    const SFTPError cut
        = sftpError([&] { session->writeFile("x", QStringLiteral("/dev/null"), SFTPSession::WriteMode::inPlace); });
    EXPECT_EQ(cut.kind(), SFTPError::Kind::status);
    EXPECT_EQ(cut.path(), QStringLiteral("/dev/null"));
    EXPECT_TRUE(session->isAlive());
    // Five bytes over three, so this time the file grows. It also shows that the refused cut did
    // not harm the session.
    session->writeFile("again", QStringLiteral("old"), SFTPSession::WriteMode::inPlace);
    EXPECT_EQ(contents(folder.file(QStringLiteral("old"))), QByteArray("again"));
}

TEST(SFTPTransfer, ExistingTargetsAreLeftAlone)
{
    ServedFolder folder;
    TempDir local;
    makePatterned(folder.file(QStringLiteral("remote")), 1000, 0644, 1000);
    folder.handOver();
    const QString existing = local.write(QStringLiteral("existing"), "mine");
    auto session = folder.connect();
    // The local file is refused by the local system, so the error carries errno's EEXIST and
    // "mine" stays.
    const auto local_ = thrown<FileOperationError>([&] { session->download(QStringLiteral("remote"), existing); });
    EXPECT_EQ(local_.kind(), FileOperationError::Kind::failed);
    EXPECT_EQ(local_.code(), EEXIST);
    EXPECT_EQ(contents(existing), QByteArray("mine"));

    const auto remote = thrown<SFTPError>([&] { session->upload(existing, QStringLiteral("remote")); });
    EXPECT_EQ(remote.kind(), SFTPError::Kind::status);
    EXPECT_EQ(remote.path(), QStringLiteral("remote"));
    // Still 1000 bytes: the refused upload neither emptied the file nor wrote the four bytes of
    // "mine" into it.
    EXPECT_EQ(statusOf(folder.file(QStringLiteral("remote"))).st_size, 1000);
    EXPECT_TRUE(session->isAlive());
}

// Checks that names survive as bytes in a listing of 10,000 entries, and that a newline, a leading
// dash or invalid UTF-8 does not hinder download, rename, upload or removal.
TEST(SFTPTransfer, NamesThatAreNotPlainTextRoundTrip)
{
    ServedFolder folder;
    TempDir local;
    const QList<QByteArray> odd
        = {QByteArray("line\nbreak"), QByteArray("-leading dash"), QByteArray("bad \xff\xfe utf8")};
    QSet<QByteArray> expected;
    // 9997 numbered names and the three odd ones make 10,000.
    for (int i = 0; i < 10000 - int(odd.size()); ++i)
        expected.insert("entry-" + QByteArray::number(i));
    for (const QByteArray& name : odd)
        expected.insert(name);
    for (const QByteArray& name : expected) {
        // The path is put together from raw bytes, so the files on disk do not depend on the name
        // decoding that the test checks.
        UniqueFd file(::open(QByteArray(FileName::encode(folder.path()) + '/' + name).constData(),
            O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        ASSERT_TRUE(file.valid());
        // Each file contains its own name, so a download that fetched the wrong file is noticed.
        ASSERT_EQ(::write(file.get(), name.constData(), size_t(name.size())), name.size());
    }
    folder.handOver();
    auto session = folder.connect();
    QSet<QByteArray> listed;
    for (const SFTPName& entry : session->listDirectory(QStringLiteral(".")))
        listed.insert(FileName::encode(entry.name));
    EXPECT_EQ(listed, expected);

    for (const QByteArray& bytes : odd) {
        const QString name = FileName::decode(bytes);
        const QString down = local.path() + u'/' + name;
        session->download(name, down);
        EXPECT_EQ(contents(down), bytes);
        // The rename frees the name for the upload that follows, because an upload refuses a
        // target that exists.
        const QString renamed = name + QStringLiteral(" renamed");
        session->rename(name, renamed);
        session->upload(down, name);
        EXPECT_EQ(contents(folder.file(name)), bytes);
        session->removeFile(renamed);
        EXPECT_FALSE(exists(folder.file(renamed)));
    }
}

// A transfer running on a worker under a control of its own.
struct RunningTransfer {
    // Shared with the worker, which keeps its own reference for as long as the transfer runs.
    std::shared_ptr<OperationControl> control = std::make_shared<OperationControl>();
    // get() waits for the worker and rethrows what the transfer threw. A future from std::async
    // also waits in its destructor, so no worker outlives this object.
    std::future<void> done;

    void start(std::function<void()> transfer)
    {
        done = std::async(std::launch::async, [control = control, transfer = std::move(transfer)] {
            // Opened on the worker thread and kept for the whole call, so that the transfer runs
            // under this control.
            OperationControl::Scope scope(control);
            transfer();
        });
    }
    // Waits until the transfer reported at least `bytes`.
    bool reached(int64_t bytes) const
    {
        // Polls 1000 times at 5 ms, so it gives up after about five seconds instead of hanging
        // when a transfer makes no progress.
        for (int i = 0; i < 1000; ++i) {
            if (control->snapshot().bytesDone >= bytes)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

TEST(SFTPTransfer, PauseHoldsAndResumeFinishes)
{
    ServedFolder folder;
    TempDir local;
    makePatterned(folder.file(QStringLiteral("big")), 64 << 20, 0644, 1000);
    folder.handOver();
    auto session = folder.connect();
    const QString target = local.file(QStringLiteral("big"));
    RunningTransfer transfer;
    transfer.start([&] { session->download(QStringLiteral("big"), target); });
    // With 1 MiB of 64 done the copy is under way and far from finished, which leaves something to
    // pause.
    ASSERT_TRUE(transfer.reached(1 << 20));
    transfer.control->pause();
    // Gives writes already in flight time to settle before the state is recorded.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Allocated blocks show what has really been written, whatever length the file claims.
    const int64_t held = statusOf(target).st_blocks;
    const int64_t reported = transfer.control->snapshot().bytesDone;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(statusOf(target).st_blocks, held) << "no bytes move while paused";
    EXPECT_EQ(transfer.control->snapshot().bytesDone, reported);
    transfer.control->resume();
    // Waits for the end and rethrows any failure, so the comparison sees a finished file.
    transfer.done.get();
    EXPECT_TRUE(sameBytes(target, folder.file(QStringLiteral("big"))));
}

TEST(SFTPTransfer, CancelRemovesThePartialFileOnEitherSide)
{
    ServedFolder folder;
    TempDir local;
    makePatterned(folder.file(QStringLiteral("big")), 64 << 20, 0644, 1000);
    folder.handOver();
    auto session = folder.connect();

    RunningTransfer download;
    const QString target = local.file(QStringLiteral("big"));
    download.start([&] { session->download(QStringLiteral("big"), target); });
    ASSERT_TRUE(download.reached(1 << 20));
    download.control->cancel();
    // The cancel surfaces here, through the future. By then the transfer has ended, so the partial
    // file must already be gone.
    EXPECT_THROW(download.done.get(), Cancelled);
    EXPECT_FALSE(exists(target));

    const QString source = local.file(QStringLiteral("source"));
    makePatterned(source, 64 << 20, 0644, 1000);
    RunningTransfer upload;
    // Uses the session whose download was just cancelled, so leftovers of that transfer would
    // disturb this one.
    upload.start([&] { session->upload(source, QStringLiteral("up")); });
    ASSERT_TRUE(upload.reached(1 << 20));
    upload.control->cancel();
    EXPECT_THROW(upload.done.get(), Cancelled);
    EXPECT_FALSE(exists(folder.file(QStringLiteral("up"))));
    EXPECT_TRUE(session->isAlive());
}

TEST(SFTPTransfer, AFullDiskFailsTheDownloadAndLeavesNoFile)
{
    // 1 MiB of space for a 4 MiB file: the download starts well and runs out of room on the way.
    TmpfsMount small("tmpfs", "size=1m");
    ASSERT_TRUE(small.mounted()) << small.error().toStdString();
    ServedFolder folder;
    makePatterned(folder.file(QStringLiteral("big")), 4 << 20, 0644, 1000);
    folder.handOver();
    auto session = folder.connect();
    const QString target = small.file(QStringLiteral("big"));
    const auto error = thrown<FileOperationError>([&] { session->download(QStringLiteral("big"), target); });
    EXPECT_EQ(error.kind(), FileOperationError::Kind::failed);
    EXPECT_EQ(error.code(), ENOSPC);
    // The error names the local target and not the remote file, as it was the local write that
    // failed.
    EXPECT_EQ(error.path(), target);
    EXPECT_FALSE(exists(target));
    EXPECT_TRUE(session->isAlive());
}

TEST(SFTPTransfer, AKilledServerLosesTheConnectionAndLeavesNoZombie)
{
    ServedFolder folder;
    TempDir local;
    makePatterned(folder.file(QStringLiteral("big")), 64 << 20, 0644, 1000);
    folder.handOver();
    const QString pidFile = local.file(QStringLiteral("pid"));
    const QStringList line = folder.command();
    // $$ is the shell's own process id, and exec keeps it, so the file ends up holding the
    // server's id. The id is written before exec and the constructor waits for VERSION, so the
    // file is complete when it is read below.
    SFTPSession session(QStringLiteral("/bin/sh"),
        QStringList {
            QStringLiteral("-c"), QStringLiteral("echo $$ > '%1'; exec \"$@\"").arg(pidFile), QStringLiteral("sh")}
            + line);
    const pid_t pid = pid_t(contents(pidFile).trimmed().toInt());
    ASSERT_GT(pid, 0);

    RunningTransfer transfer;
    const QString target = local.file(QStringLiteral("big"));
    transfer.start([&] { session.download(QStringLiteral("big"), target); });
    ASSERT_TRUE(transfer.reached(1 << 20));
    // Paused first, so that the 64 MiB cannot finish before the kill. The resumed transfer then
    // meets a dead server.
    transfer.control->pause();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    transfer.control->resume();
    const auto error = thrown<SFTPError>([&] { transfer.done.get(); });
    EXPECT_EQ(error.kind(), SFTPError::Kind::connectionLost);
    EXPECT_FALSE(exists(target));

    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    // A dead child keeps its /proc entry until its parent collects it. The loop allows two
    // seconds, 200 steps of 10 ms.
    for (int i = 0; i < 200 && exists(proc); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(exists(proc)) << "reaped, no zombie";
    EXPECT_FALSE(session.isAlive());
    EXPECT_EQ(thrown<SFTPError>([&] { session.stat(QStringLiteral("big")); }).kind(), SFTPError::Kind::connectionLost);
}

// Local rights hold for a user who lacks them: nothing is created on either side.
TEST(SFTPTransfer, LocalFilesOutOfReachFailWithTheirErrorUnprivileged)
{
    ServedFolder folder;
    TempDir local; // 0700 and the test's own: out of reach for nobody
    makePatterned(folder.file(QStringLiteral("remote")), 1000, 0644, 1000);
    folder.handOver();
    const QString secret = local.write(QStringLiteral("secret"), "s");
    ::chmod(FileName::encode(secret).constData(), 0600);
    // The step reports by its return value, the number of wrong outcomes: a transfer that succeeds
    // adds one, and so does an error other than EACCES. Zero means both were refused as expected.
    const int status = runUnprivileged([&] {
        auto session = folder.connect();
        int failures = 0;
        try {
            session->download(QStringLiteral("remote"), local.file(QStringLiteral("copy")));
            ++failures;
        } catch (const FileOperationError& error) {
            failures += error.code() != EACCES;
        }
        try {
            session->upload(secret, QStringLiteral("up"));
            ++failures;
        } catch (const FileOperationError& error) {
            failures += error.code() != EACCES;
        }
        return failures;
    });
    EXPECT_EQ(status, 0);
    // Checked after the unprivileged step has ended, with the test's own rights.
    EXPECT_FALSE(exists(local.file(QStringLiteral("copy"))));
    EXPECT_FALSE(exists(folder.file(QStringLiteral("up"))));
}

} // namespace
