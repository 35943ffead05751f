/*
 * Opens an existing SQLite file and reports a failure through `problem` and `message` instead of
 * throwing. `stat` first sorts out missing and non-regular paths; then the path becomes a URI, to
 * which a read-only open may add the immutable option. SQLITE_OPEN_CREATE is not among the flags,
 * so a file that vanishes after the check is refused, not made anew.
 */
#include "core/sql/SQLiteFile.h"

#include "core/base/FileName.h"
#include "core/fs/FileStart.h"

#include <QFileInfo>
#include <sqlite3.h>
#include <sys/stat.h>

namespace quon {

namespace {

// A file in write-ahead-log mode says so in its header's read and write versions.
bool isWalFile(const QString& path)
{
    const std::optional<QByteArray> start = readFileStart(path, 20);
    // Bytes 18 and 19 are the write and read versions, 2 for WAL; a shorter or unreadable file
    // counts as not WAL.
    return start && start->size() == 20 && start->at(18) == 2 && start->at(19) == 2;
}

bool exists(const QByteArray& path)
{
    struct stat status { };
    return ::lstat(path.constData(), &status) == 0;
}

QByteArray uriFor(const QString& absolute, bool writable)
{
    QByteArray uri = FileName::fileUri(absolute);
    // With a log present, immutable would make SQLite ignore the commits still in it.
    if (!writable && isWalFile(absolute) && !exists(FileName::encode(absolute) + "-wal"))
        uri += "?immutable=1";
    return uri;
}

} // namespace

SQLiteFile SQLiteFile::open(const QString& path, bool writable, Locking locking)
{
    SQLiteFile file;
    struct stat status { };
    // Followed through links: a link to a database is a database.
    if (::stat(FileName::encode(path).constData(), &status) != 0) {
        file.problem = Problem::missing;
        file.message = u"no such file: " + path;
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        file.problem = Problem::notRegular;
        file.message = u"not a regular file: " + path;
        return file;
    }
    const int access = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    const int threading = locking == Locking::serialized ? SQLITE_OPEN_FULLMUTEX : SQLITE_OPEN_NOMUTEX;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    file.db = SqliteDatabase::open(uriFor(absolute, writable), access | SQLITE_OPEN_URI | threading, file.message);
    if (!file.db.isOpen())
        file.problem = Problem::refused;
    return file;
}

} // namespace quon
