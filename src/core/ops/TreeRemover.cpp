#include "core/ops/TreeRemover.h"

#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"

#include <QThreadPool>
#include <QtConcurrent>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <vector>

namespace quon {

namespace {

constexpr size_t readSize = 32768; // bytes of entries per getdents64, as glibc's readdir reads

// One entry of a folder being emptied.
struct Entry {
    ino64_t inode;
    qsizetype name; // offset of its name in the folder's name buffer
    bool folder; // by the entry's type; unknown types are tried as files first
    bool kept = false; // refused by the walk's filter
    int unlinked = -1; // as a file: 0 when gone, else the error number; -1 not tried
};

// Files of a folder with at least this many entries are unlinked several at once.
constexpr size_t parallelFrom = 16;

// Threads that unlink beside the walk's own.
constexpr int helperThreads = 2;

// A file system in memory never waits for a device: parallel unlinks there
// only contend for the folder's lock.
bool waitsForDevice(int fd)
{
    struct statfs info { };
    return ::fstatfs(fd, &info) != 0 || (info.f_type != TMPFS_MAGIC && info.f_type != RAMFS_MAGIC);
}

struct Walk {
    const OperationControl* control;
    const TreeRemover::Filter* only; // null: everything goes
    bool parallel; // files are unlinked several at once
    std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(readSize);
    int error = 0; // the first failure
    std::unique_ptr<QThreadPool> pool; // the walk's own, made when first needed

    QThreadPool& helpers()
    {
        if (!pool) {
            pool = std::make_unique<QThreadPool>();
            pool->setMaxThreadCount(helperThreads);
        }
        return *pool;
    }

    void fail(int code)
    {
        if (error == 0)
            error = code;
    }
};

bool removeAt(int parent, const char* name, const QString& key, bool knownDirectory, Walk& walk);
bool removeFolder(int parent, const char* name, const QString& key, Walk& walk);

// Unlinks the entries not known to be folders, several at once: on a disk
// mounted with `discard` each unlink waits for the device to trim the file's
// blocks, which happens after the folder is unlocked, so the waits overlap.
void unlinkFiles(int fd, std::vector<Entry>& entries, const QByteArray& names, Walk& walk)
{
    const auto unlink = [&](Entry& entry) {
        if (entry.folder || entry.kept || (walk.control && walk.control->isCancelled()))
            return;
        entry.unlinked = ::unlinkat(fd, names.constData() + entry.name, 0) == 0 ? 0 : errno;
    };
    if (!walk.parallel || entries.size() < parallelFrom) {
        std::for_each(entries.begin(), entries.end(), unlink);
        return;
    }
    QtConcurrent::blockingMap(&walk.helpers(), entries, unlink);
}

// Every entry of the folder open as `fd` but "." and "..", names kept in `names`.
bool readEntries(int fd, Walk& walk, std::vector<Entry>& entries, QByteArray& names)
{
    for (;;) {
        const ssize_t filled = ::getdents64(fd, walk.buffer.get(), readSize);
        if (filled < 0) {
            walk.fail(errno);
            return false;
        }
        if (filled == 0)
            return true;
        for (ssize_t at = 0; at < filled;) {
            const auto* entry = reinterpret_cast<const dirent64*>(walk.buffer.get() + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            entries.push_back({entry->d_ino, names.size(), entry->d_type == DT_DIR});
            names.append(name, qsizetype(std::strlen(name)) + 1);
        }
    }
}

// Empties the folder open as `fd`; `key` is its path relative to the item
// removed. As rm does, the whole folder is read before anything in it goes; its
// items go in the order of their inode numbers, which on ext4 is the order of
// the inode table and of the bitmaps that each removal changes: the files
// first, then the folders.
bool emptyFolder(int fd, const QString& key, Walk& walk)
{
    std::vector<Entry> entries;
    QByteArray names;
    if (!readEntries(fd, walk, entries, names))
        return false;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.inode < b.inode; });
    const auto keyOf = [&](const Entry& entry) {
        const char* name = names.constData() + entry.name;
        const QString decoded = FileName::decode(name, qsizetype(std::strlen(name)));
        return key.isEmpty() ? decoded : key + u'/' + decoded;
    };
    if (walk.only)
        for (Entry& entry : entries)
            entry.kept = !(*walk.only)(keyOf(entry)); // kept; the folder then stays too
    unlinkFiles(fd, entries, names, walk);
    bool ok = true;
    for (const Entry& entry : entries) {
        if (walk.control && walk.control->isCancelled())
            throw Cancelled();
        if (entry.kept || entry.unlinked == 0)
            continue;
        if (entry.unlinked > 0 && entry.unlinked != EISDIR && entry.unlinked != EPERM) {
            walk.fail(entry.unlinked);
            ok = false;
            continue;
        }
        // Like rm -rf, goes on with the rest; the first failure is reported.
        if (!removeFolder(fd, names.constData() + entry.name, walk.only ? keyOf(entry) : QString(), walk))
            ok = false;
    }
    return ok;
}

bool removeAt(int parent, const char* name, const QString& key, bool knownDirectory, Walk& walk)
{
    if (!knownDirectory) {
        if (::unlinkat(parent, name, 0) == 0)
            return true;
        if (errno != EISDIR && errno != EPERM) {
            walk.fail(errno);
            return false;
        }
    }
    return removeFolder(parent, name, key, walk);
}

bool removeFolder(int parent, const char* name, const QString& key, Walk& walk)
{
    {
        const UniqueFd folder(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder.valid()) {
            // Not a folder after all (EPERM above came from something else): report that.
            walk.fail(errno == ENOTDIR || errno == ELOOP ? EPERM : errno);
            return false;
        }
        if (!emptyFolder(folder.get(), key, walk))
            return false;
    }
    if (::unlinkat(parent, name, AT_REMOVEDIR) != 0) {
        walk.fail(errno);
        return false;
    }
    return true;
}

} // namespace

void TreeRemover::remove(const QString& path, const OperationControl* control, const Filter* only)
{
    QByteArray bytes = FileName::encode(path);
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    if (bytes == "/")
        throw FileOperationError::failed(path, EBUSY);
    const qsizetype slash = bytes.lastIndexOf('/');
    const QByteArray parent = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : bytes.left(slash);
    const QByteArray name = bytes.mid(slash + 1);
    const UniqueFd parentFd(::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parentFd.valid())
        throw FileOperationError::failed(path, errno);
    Walk walk {control, only, waitsForDevice(parentFd.get())};
    const bool ok = (!only || (*only)(QString())) && removeAt(parentFd.get(), name.constData(), QString(), false, walk);
    if (only && !(*only)(QString()))
        walk.fail(ENOTEMPTY);
    if (!ok)
        throw FileOperationError::failed(path, walk.error != 0 ? walk.error : EIO);
}

} // namespace quon
