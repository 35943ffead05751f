#include "core/ops/TreeRemover.h"

#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

struct Walk {
    const OperationControl* control;
    const TreeRemover::Filter* only; // null: everything goes
    int error = 0; // the first failure

    void fail(int code)
    {
        if (error == 0)
            error = code;
    }
};

bool removeAt(int parent, const char* name, const QString& key, bool knownDirectory, Walk& walk);

// Empties the folder open as `fd` (which this call owns); `key` is its path
// relative to the item removed.
bool emptyFolder(int fd, const QString& key, Walk& walk)
{
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        walk.fail(errno);
        ::close(fd);
        return false;
    }
    bool ok = true;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0) {
                walk.fail(errno);
                ok = false;
            }
            break;
        }
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        if (walk.control && walk.control->isCancelled()) {
            ::closedir(dir);
            throw Cancelled();
        }
        QString childKey;
        if (walk.only) {
            const QString decoded = FileName::decode(name, qsizetype(std::strlen(name)));
            childKey = key.isEmpty() ? decoded : key + u'/' + decoded;
            if (!(*walk.only)(childKey))
                continue; // kept; the folder then stays too
        }
        // Like rm -rf, goes on with the rest; the first failure is reported.
        if (!removeAt(::dirfd(dir), name, childKey, entry->d_type == DT_DIR, walk))
            ok = false;
    }
    ::closedir(dir);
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
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Not a folder after all (EPERM above came from something else): report that.
        walk.fail(errno == ENOTDIR || errno == ELOOP ? EPERM : errno);
        return false;
    }
    if (!emptyFolder(fd, key, walk))
        return false;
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
    Walk walk {control, only};
    const int parentFd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        throw FileOperationError::failed(path, errno);
    bool ok = false;
    try {
        ok = (!only || (*only)(QString())) && removeAt(parentFd, name.constData(), QString(), false, walk);
        if (only && !(*only)(QString()))
            walk.fail(ENOTEMPTY);
    } catch (...) {
        ::close(parentFd);
        throw;
    }
    ::close(parentFd);
    if (!ok)
        throw FileOperationError::failed(path, walk.error != 0 ? walk.error : EIO);
}

} // namespace quon
