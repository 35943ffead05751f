/*
 * Checks that a state database and the journal, WAL and shared memory files beside it are open to
 * their owner alone. One helper takes a folder through a new and an older database and returns a
 * bit mask, so the same check can run directly or through runUnprivileged and come back as one
 * int. The other tests cover a file owned by another user and the stores that open the state file
 * themselves. The umask belongs to the whole process, so the code that sets it puts the old value
 * back afterwards.
 */
#include "core/fs/StateDatabase.h"

#include "core/base/FileName.h"
#include "core/fs/PreviewMemory.h"
#include "core/git/GitTrust.h"
#include "core/sql/ConnectionStore.h"
#include "core/sql/MemorySecrets.h"
#include "core/sql/TableHistory.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps only the permission bits, since st_mode also holds the file type. A failed stat gives 0,
// so a missing file never passes for 0600.
mode_t modeOf(const QString& path)
{
    struct stat status { };
    return ::stat(FileName::encode(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void make(const QString& path, mode_t mode)
{
    // The umask cuts the mode given to open but not the one given to fchmod, so 0664 arrives whole
    // under umask 022.
    const int fd = ::open(FileName::encode(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ::fchmod(fd, mode);
    ::close(fd);
}

// Under the usual umask, a new state file, an older one with wider bits and
// the leftover WAL beside it, and the journal and WAL that SQLite writes
// later: one bit of the result for each that others may read.
int readableByOthers(const QString& folder)
{
    const mode_t oldMask = ::umask(022);
    int found = 0;
    // A result of 5, bits 0 and 2, would name the new database and its WAL.
    const auto check = [&found](int bit, const QString& path) {
        if (modeOf(path) != 0600)
            found |= 1 << bit;
    };
    const QString fresh = folder + u"/fresh.sqlite"_s;
    {
        SqliteDatabase db = StateDatabase::open(fresh);
        check(0, fresh);
        // The transaction stays open so that the rollback journal is on disk for the check; only
        // then does COMMIT end it and WAL mode bring the next two files.
        db.exec("BEGIN IMMEDIATE; CREATE TABLE t (v); INSERT INTO t VALUES (1);");
        check(1, fresh + u"-journal"_s);
        db.exec("COMMIT; PRAGMA journal_mode = WAL; INSERT INTO t VALUES (2);");
        check(2, fresh + u"-wal"_s);
        check(3, fresh + u"-shm"_s);
    }
    const QString older = folder + u"/older.sqlite"_s;
    make(older, 0644);
    make(older + u"-wal"_s, 0664);
    // The returned database is a temporary, closed by the end of this line. A WAL removed on the
    // way would read as mode 0 and set bit 5.
    StateDatabase::open(older);
    check(4, older);
    check(5, older + u"-wal"_s);
    ::umask(oldMask);
    return found;
}

TEST(StateDatabase, ItsFilesAreForTheOwnerAlone)
{
    TempDir dir;
    // Another user needs search permission here to reach the subfolder, whose 0777 then lets that
    // user create files.
    ASSERT_EQ(::chmod(dir.bytes().constData(), 0755), 0);
    for (const bool unprivileged : {false, true}) {
        SCOPED_TRACE(unprivileged ? "unprivileged" : "as is");
        const QString folder = dir.mkdir(unprivileged ? u"nobody"_s : u"owner"_s);
        ASSERT_EQ(::chmod(FileName::encode(folder).constData(), 0777), 0);
        const auto check = [&folder] { return readableByOthers(folder); };
        EXPECT_EQ(unprivileged ? runUnprivileged(check) : check(), 0);
    }
}

// Root opening a user's file leaves its mode to its owner.
TEST(StateDatabase, AnotherUsersFileKeepsItsMode)
{
    if (!isRoot())
        GTEST_SKIP() << "only root opens another user's file for writing";
    TempDir dir;
    const QString theirs = dir.file(u"theirs.sqlite"_s);
    make(theirs, 0644);
    ASSERT_EQ(::chown(FileName::encode(theirs).constData(), 65534, 65534), 0);
    EXPECT_TRUE(StateDatabase::open(theirs).isOpen());
    EXPECT_EQ(modeOf(theirs), 0644);
}

// Every store on "state.sqlite" opens it the one way, whichever comes first.
TEST(StateDatabase, EveryStoreOnTheStateFileMakesItPrivate)
{
    TempDir dir;
    const mode_t oldMask = ::umask(022);
    // Each store gets a file of its own: on a shared one, the first store could set the mode and
    // hide a later one that does not.
    const std::pair<const char*, std::function<void(const QString&)>> stores[] = {
        {"git trust", [](const QString& path) { GitTrust trust(path); }},
        {"preview memory", [](const QString& path) { PreviewMemory memory(path); }},
        {"connections", [](const QString& path) { ConnectionStore store(path, std::make_shared<MemorySecrets>()); }},
        {"table history", [](const QString& path) { TableHistory history(path); }},
    };
    for (const auto& [name, open] : stores) {
        const QString path = dir.file(QString::fromLatin1(name) + u".sqlite"_s);
        open(path);
        EXPECT_EQ(modeOf(path), 0600) << name;
    }
    ::umask(oldMask);
}

} // namespace
