// The remote provider against a real sshd, as quontest: listing, single
// items, whole-file reads and saves, and what a lost connection does.
#include "RemoteFixture.h"

#include "core/base/FileName.h"
#include "core/fs/Scratch.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"
#include "core/remote/RemoteRows.h"
#include "support/CoreApplication.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/Shell.h"
#include "support/TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace quon;
using namespace quon::test;

namespace {

using Kind = FileEntry::Kind;

// The pointer leads into `rows`, so the list must outlive it and stay unchanged; null when no row
// has the name.
const FileEntry* rowNamed(const QList<FileEntry>& rows, const QString& name)
{
    for (const FileEntry& row : rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

} // namespace

class SFTPFileSystemTest : public RemoteFixture { };

TEST(RemoteRows, OwnerLabelsComeFromTheLongName)
{
    // Owner and group are the third and fourth words, however many blanks lie between: here "ann"
    // and "staff". Numeric ids are taken as they stand, and a line that ends before the group
    // gives no label.
    EXPECT_EQ(RemoteRows::ownerLabel(QStringLiteral("-rw-r--r--    1 ann   staff  12 Jan  1 10:00 a")),
        QStringLiteral("ann:staff"));
    EXPECT_EQ(RemoteRows::ownerLabel(QStringLiteral("drwx 2 1000 1000 4096 x")), QStringLiteral("1000:1000"));
    EXPECT_EQ(RemoteRows::ownerLabel(QStringLiteral("-rw-r--r-- 1 ann")), std::nullopt);
    // A server may send no attributes at all. The row then has fallback values, and only the
    // leading dot of the name still says that it is hidden.
    const FileEntry bare = RemoteRows::row(QStringLiteral(".x"), SFTPAttributes {}, false);
    EXPECT_EQ(bare.kind, Kind::other);
    EXPECT_EQ(bare.mode, 0u);
    EXPECT_EQ(bare.ownerID, FileEntry::unknownID);
    EXPECT_TRUE(bare.isHidden);
    // The size on the wire is unsigned: 2^64 - 1 is held at the largest signed value, as a plain
    // conversion would make it -1.
    EXPECT_EQ(
        RemoteRows::row(QStringLiteral("huge"), SFTPAttributes {.size = ~uint64_t(0), .permissions = 0100644}, false)
            .size,
        std::numeric_limits<int64_t>::max());
}

TEST_F(SFTPFileSystemTest, ListingResolvesLinksAndShowsOwners)
{
    if (ranAsUser())
        return;
    const QString folder = inHome(QStringLiteral("list"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
    writeBytes(folder + QStringLiteral("/sub/file"), "12345");
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/sub"), folder + QStringLiteral("/to-sub")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/nowhere"), folder + QStringLiteral("/dangling")));
    ASSERT_TRUE(QDir().mkpath(inHome(QStringLiteral("empty"))));

    const QList<FileEntry> rows = wait(provider->list(remote(folder)));
    // The three are `sub`, `to-sub` and `dangling`; neither the "." and ".." entries nor the file
    // inside `sub` are rows.
    ASSERT_EQ(rows.size(), 3);
    const FileEntry* toSub = rowNamed(rows, QStringLiteral("to-sub"));
    ASSERT_TRUE(toSub);
    // A link takes the kind of what it leads to and is still marked as a link. With no target to
    // ask, the dangling one below keeps the kind symlink.
    EXPECT_EQ(toSub->kind, Kind::directory);
    EXPECT_TRUE(toSub->isSymlink);
    const FileEntry* dangling = rowNamed(rows, QStringLiteral("dangling"));
    ASSERT_TRUE(dangling);
    EXPECT_EQ(dangling->kind, Kind::symlink);
    EXPECT_TRUE(dangling->isSymlink);
    EXPECT_EQ(rowNamed(rows, QStringLiteral("sub"))->ownerLabel, user() + u':' + user());
    EXPECT_TRUE(wait(provider->list(remote(inHome(QStringLiteral("empty"))))).isEmpty());

    // Re-read rows: a vanished path is left out, the order kept.
    const QList<FileEntry> again = wait(provider->entries({remote(folder + QStringLiteral("/sub/file")),
        remote(folder + QStringLiteral("/gone")), remote(folder + QStringLiteral("/to-sub"))}));
    // Three paths were asked for and two rows come back, so a caller cannot match rows to paths by
    // index.
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[0].name, QStringLiteral("file"));
    EXPECT_EQ(again[0].size, 5);
    EXPECT_EQ(again[1].kind, Kind::directory);

    // Unlike a listing, kind() reports nothing for a dangling link, just as for a path that is not
    // there.
    EXPECT_EQ(wait(provider->kind(remote(folder + QStringLiteral("/dangling")))), std::nullopt);
    EXPECT_EQ(wait(provider->kind(remote(folder + QStringLiteral("/gone")))), std::nullopt);
    EXPECT_EQ(wait(provider->kind(remote(folder + QStringLiteral("/to-sub")))), Kind::directory);
    EXPECT_EQ(wait(provider->home()), home());
    EXPECT_EQ(provider->identity(), u"sftp://" + host().authority());
}

TEST_F(SFTPFileSystemTest, NewFoldersRenamesAndDeletionsCheckNamesFirst)
{
    if (ranAsUser())
        return;
    const QString folder = inHome(QStringLiteral("edit"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(folder + QStringLiteral("/a"), "a");
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/nowhere"), folder + QStringLiteral("/dangling")));

    // An empty name, the two names for the folder itself and its parent, and a name with a slash
    // would all reach some other place than a new item in `folder`.
    for (const QString& bad : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b")}) {
        EXPECT_EQ(failureOf<FileOperationError>(provider->makeDirectory(bad, remote(folder))).kind(),
            FileOperationError::Kind::invalidName)
            << bad.toStdString();
        EXPECT_EQ(failureOf<FileOperationError>(provider->rename(remote(folder + QStringLiteral("/a")), bad)).kind(),
            FileOperationError::Kind::invalidName)
            << bad.toStdString();
    }
    // Blanks around the name are trimmed before the folder is made, and the returned path has the
    // trimmed name.
    EXPECT_EQ(
        wait(provider->makeDirectory(QStringLiteral("  new  "), remote(folder))).real, folder + QStringLiteral("/new"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/new")).isDir());
    // The link's target is missing, but the name is taken all the same. A check that followed
    // links would call it free.
    EXPECT_EQ(failureOf<FileOperationError>(provider->makeDirectory(QStringLiteral("dangling"), remote(folder))).kind(),
        FileOperationError::Kind::destinationExists);

    // Renaming to the present name succeeds and must not report the item as a clash with itself.
    EXPECT_EQ(wait(provider->rename(remote(folder + QStringLiteral("/a")), QStringLiteral("a"))),
        remote(folder + QStringLiteral("/a")));
    EXPECT_EQ(failureOf<FileOperationError>(
                  provider->rename(remote(folder + QStringLiteral("/a")), QStringLiteral("dangling")))
                  .kind(),
        FileOperationError::Kind::destinationExists);
    EXPECT_EQ(wait(provider->rename(remote(folder + QStringLiteral("/a")), QStringLiteral("-b"))).real,
        folder + QStringLiteral("/-b"));
    EXPECT_EQ(readBytes(folder + QStringLiteral("/-b")), "a");

    // A link to a folder goes as a link; the folder keeps its content.
    const QString kept = inHome(QStringLiteral("kept"));
    ASSERT_TRUE(QDir().mkpath(kept));
    writeBytes(kept + QStringLiteral("/k"), "k");
    ASSERT_TRUE(QFile::link(kept, folder + QStringLiteral("/new/link")));
    // `new` is not empty, so the deletion has to go through its content, where it meets the link
    // to `kept`.
    wait(provider->deleteItems(
        {remote(folder + QStringLiteral("/new")), remote(folder + QStringLiteral("/-b"))}, false));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/new")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/-b")));
    EXPECT_EQ(readBytes(kept + QStringLiteral("/k")), "k");
    EXPECT_FALSE(provider->deletesToTrash());
}

TEST_F(SFTPFileSystemTest, ReadsAndSavesKeepTheOldFileWhole)
{
    if (ranAsUser())
        return;
    const QString file = inHome(QStringLiteral("note.txt"));
    // 0640 differs from the helper's default 0644, so a save that lost the mode would show below.
    writeBytes(file, "old content", 0640);
    ASSERT_TRUE(QFile::link(file, inHome(QStringLiteral("link.txt"))));
    EXPECT_EQ(wait(provider->read(remote(file))), "old content");
    // A read goes through a temporary file with this prefix, and none may remain, neither after
    // success nor after the failed read that follows.
    EXPECT_TRUE(Scratch::leftovers(SFTPFileSystem::readPrefix.toString(), Scratch::temporary(), 0).isEmpty());
    failureOf<SFTPError>(provider->read(remote(inHome(QStringLiteral("missing")))));
    EXPECT_TRUE(Scratch::leftovers(SFTPFileSystem::readPrefix.toString(), Scratch::temporary(), 0).isEmpty());

    // Saved through the link: the link stays a link, the file keeps its mode.
    wait(provider->write("new", remote(inHome(QStringLiteral("link.txt")))));
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_TRUE(QFileInfo(inHome(QStringLiteral("link.txt"))).isSymLink());
    struct stat info { };
    ASSERT_EQ(::stat(FileName::encode(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    const FileFingerprint print = wait(provider->fingerprint(remote(file)));
    // "new" has three bytes, and the time is the one the disk itself gives, in seconds.
    EXPECT_EQ(print.size, 3);
    EXPECT_EQ(print.modifiedSeconds, info.st_mtim.tv_sec);

    // A folder that takes no new file: written in place, shorter than before.
    const QString locked = inHome(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    writeBytes(locked + QStringLiteral("/f"), "a long old content");
    ASSERT_EQ(::chmod(FileName::encode(locked).constData(), 0555), 0);
    wait(provider->write("short", remote(locked + QStringLiteral("/f"))));
    // The old text has 18 bytes and the new one 5. Without cutting the file, it would read "shortg
    // old content".
    EXPECT_EQ(readBytes(locked + QStringLiteral("/f")), "short");
    ::chmod(FileName::encode(locked).constData(), 0755);

    // No old file exists here, so there is no mode or link to keep.
    wait(provider->write("fresh", remote(inHome(QStringLiteral("fresh")))));
    EXPECT_EQ(readBytes(inHome(QStringLiteral("fresh"))), "fresh");
    EXPECT_TRUE(QDir(home()).entryList({QStringLiteral(".quondeck-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST_F(SFTPFileSystemTest, AQueryOutlivesItsSshAndACopyDoesNot)
{
    if (ranAsUser())
        return;
    const QString folder = inHome(QStringLiteral("q"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(folder + QStringLiteral("/x"), "x");
    // The first listing opens the session, which starts exactly one ssh child; its id is what the
    // kill below needs.
    ASSERT_EQ(wait(provider->list(remote(folder))).size(), 1);
    ASSERT_EQ(sshPids().size(), 1);
    // The session's ssh dies; the listing runs again on a new child.
    ASSERT_EQ(::kill(sshPids().first(), SIGKILL), 0);
    EXPECT_EQ(wait(provider->list(remote(folder))).size(), 1);
    // One more id, so a single new child was enough for the repeated listing.
    EXPECT_EQ(sshPids().size(), 2);

    // A copy under way: the connection is lost, and no step runs again.
    const QString big = folder + QStringLiteral("/big");
    ASSERT_EQ(shell(u"head -c 200000000 /dev/urandom > " + shellQuote(big)).status, 0);
    auto control = std::make_shared<OperationControl>();
    QFuture<QStringList> copy;
    {
        // The scope covers just the start of the copy, which has to take up the control within
        // that call.
        OperationControl::Scope bound(control);
        copy = provider->copyOut({remote(big)}, scratch.path());
    }
    // Polls for up to about ten seconds. The assertion after it makes sure that the kill hits a
    // copy whose bytes are already flowing.
    for (int i = 0; i < 1000 && control->snapshot().bytesDone < (1 << 20); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GE(control->snapshot().bytesDone, 1 << 20);
    // The last id belongs to the second child, as the first is already dead.
    ASSERT_EQ(::kill(sshPids().last(), SIGKILL), 0);
    EXPECT_EQ(failureOf<SFTPError>(copy).kind(), SFTPError::Kind::connectionLost);
    // Still two ids: the copy failed without opening another connection.
    EXPECT_EQ(sshPids().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(scratch.file(QStringLiteral("big"))));
}

TEST_F(SFTPFileSystemTest, ASaveCutShortLeavesTheOldBytes)
{
    if (ranAsUser())
        return;
    const QString file = inHome(QStringLiteral("saved"));
    writeBytes(file, "old bytes");
    // Reading first opens the session, so an ssh child already exists, and it proves the content
    // that must survive.
    ASSERT_EQ(wait(provider->read(remote(file))), "old bytes");
    // 300 MiB take long enough for the kill below to land in the middle of the write.
    auto saving = provider->write(QByteArray(300 << 20, 'n'), remote(file));
    // The new content grows under a staging name; the session's ssh dies meanwhile.
    ASSERT_TRUE(turnedUntil(
        [&] {
            for (const QFileInfo& item :
                QDir(home()).entryInfoList({QStringLiteral(".quondeck-*")}, QDir::Files | QDir::Hidden))
                if (item.size() > (1 << 20))
                    return true;
            return false;
        },
        std::chrono::seconds(20)));
    // At this point more than a mebibyte lies under the staging name, so the save has begun but
    // not replaced the file.
    ASSERT_EQ(::kill(sshPids().last(), SIGKILL), 0);
    EXPECT_EQ(failureOf<SFTPError>(saving).kind(), SFTPError::Kind::connectionLost);
    // The old file is not touched until the new content is complete, so a save that breaks off
    // leaves it as it was.
    EXPECT_EQ(readBytes(file), "old bytes");
}

TEST_F(SFTPFileSystemTest, WhatCannotBeReadFailsAndChangesNothing)
{
    if (ranAsUser())
        return;
    // Only root reads this folder.
    const SFTPError refused = failureOf<SFTPError>(provider->list(remote(folder() + QStringLiteral("/root-only"))));
    // The server answered and refused, which is a status error and not a lost connection. It must
    // not pass for a missing file either, as callers can tell these apart with isNoSuchFile().
    EXPECT_EQ(refused.kind(), SFTPError::Kind::status);
    EXPECT_FALSE(refused.isNoSuchFile());
    // A file that went between the listing and the copy.
    EXPECT_TRUE(failureOf<SFTPError>(provider->copyOut({remote(inHome(QStringLiteral("gone")))}, scratch.path()))
                    .isNoSuchFile());
    // Nothing may be created locally before the source has been found.
    EXPECT_FALSE(QFileInfo::exists(scratch.file(QStringLiteral("gone"))));
}

// A download onto a small local disk that fills up: the disk is mounted by
// root before the test runs again as quontest, who may write on it.
class SFTPFullDiskTest : public RemoteFixture {
protected:
    // The mount has to come before the base SetUp, which is where the test is run again as the
    // other user. That run is no longer root, so it mounts nothing and learns the folder from the
    // environment variable. Mode 1777 lets it write there.
    void SetUp() override
    {
        if (::geteuid() == 0 && !SshdFixture::inherited()) {
            disk = std::make_unique<TmpfsMount>("tmpfs", "size=256k,mode=1777");
            ASSERT_TRUE(disk->mounted()) << disk->error().toStdString();
            place = std::make_unique<ScopedEnv>(fullDiskVariable, disk->path().toUtf8());
        }
        RemoteFixture::SetUp();
    }

    // Carries the folder of the small disk from the run as root to the one as quontest, where
    // `disk` and `place` stay null.
    static constexpr const char* fullDiskVariable = "QUON_TEST_FULL_DISK";
    std::unique_ptr<TmpfsMount> disk;
    std::unique_ptr<ScopedEnv> place;
};

TEST_F(SFTPFullDiskTest, ADownloadThatFillsTheDiskFailsAndLeavesNothingBehind)
{
    if (ranAsUser())
        return;
    const QString small = qEnvironmentVariable(fullDiskVariable);
    // An empty value would mean that no disk was prepared, and the copy would then not be tested
    // against a full one.
    ASSERT_FALSE(small.isEmpty());
    const QString big = inHome(QStringLiteral("big"));
    // 1 MiB is four times the 256 KiB of the disk, so the download is bound to run out of space.
    writeBytes(big, QByteArray(1 << 20, 'b'));
    const FileOperationError failure = failureOf<FileOperationError>(provider->copyOut({remote(big)}, small));
    EXPECT_EQ(failure.kind(), FileOperationError::Kind::failed);
    // The local error number is passed on, so a full disk is not mistaken for trouble with the
    // connection.
    EXPECT_EQ(failure.code(), ENOSPC);
    // The message names the path the user asked for, whatever name the partial file had.
    EXPECT_TRUE(failure.description().contains(small + QStringLiteral("/big"))) << failure.description().toStdString();
    EXPECT_TRUE(QDir(small).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << "no partial file under the final name, nor anywhere else";
    // The failure on the local side leaves the source on the host unchanged.
    EXPECT_EQ(readBytes(big), QByteArray(1 << 20, 'b'));
}
