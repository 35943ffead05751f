#include "core/fs/StateDatabase.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace quon {

namespace {

// Takes group and other bits off a regular file we own; another user's file
// (root running over a user's folder) keeps its mode.
void narrow(const QByteArray& path, int flags)
{
    // Non-blocking: a FIFO in the file's place must not hang the opening.
    const UniqueFd fd(::open(path.constData(), flags | O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600));
    struct stat status { };
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    if (status.st_uid == ::geteuid() && (status.st_mode & 077) != 0)
        ::fchmod(fd.get(), status.st_mode & 07700);
}

} // namespace

SqliteDatabase StateDatabase::open(const QString& path, std::chrono::milliseconds wait)
{
    const QByteArray bytes = FileName::encode(path);
    // Made here rather than by SQLite, which would make it 0644 under the usual umask.
    narrow(bytes, O_CREAT);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        narrow(bytes + suffix, O_NOFOLLOW);
    SqliteDatabase db = SqliteDatabase::open(path);
    if (db.isOpen())
        sqlite3_busy_timeout(db.handle(), int(wait.count()));
    return db;
}

} // namespace quon
