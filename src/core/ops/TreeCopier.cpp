#include "core/ops/TreeCopier.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/fs/TreeRemoval.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace quon {

namespace {

constexpr size_t rangeChunk = 16 << 20; // between two pause and stop checks
// A read/write copy goes through a buffer of cp's size (coreutils 9.1): 128 KiB,
// or the source's block size when that is a larger power of two.
constexpr size_t smallestBuffer = 128 << 10;
constexpr size_t largestBuffer = 4 << 20;
// A read/write copy reports progress, and so checks pause and stop, once per
// this many bytes rather than after every buffer.
constexpr int64_t progressStep = 1 << 20;

size_t bufferSizeFor(const struct stat& info)
{
    const auto block = size_t(info.st_blksize > 0 ? info.st_blksize : 0);
    if (block <= smallestBuffer || (block & (block - 1)) != 0)
        return smallestBuffer;
    return std::min(block, largestBuffer);
}

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// Closes a descriptor when it goes out of scope.
class Walker {
public:
    explicit Walker(const CopyListener& listener) : m_listener(listener) { }

    bool rootCreated() const { return m_rootCreated; }

    bool copyItem(int srcParent, const char* srcName, int dstParent, const char* dstName, const QByteArray& srcPath,
        const struct stat& info, int depth)
    {
        if (S_ISDIR(info.st_mode))
            return copyFolder(srcParent, srcName, dstParent, dstName, srcPath, info, depth);
        if (!tell(CopyEvent::Kind::fileStart, srcPath))
            return false;
        bool ok = false;
        if (S_ISREG(info.st_mode))
            ok = copyFile(srcParent, srcName, dstParent, dstName, srcPath, info, depth);
        else if (S_ISLNK(info.st_mode))
            ok = copyLink(srcParent, srcName, dstParent, dstName, srcPath, info, depth);
        else if (S_ISFIFO(info.st_mode))
            ok = copyFifo(dstParent, dstName, srcPath, info, depth);
        else
            ok = fail(srcPath, ENOTSUP); // sockets and devices are not copied, and not dropped silently either
        return ok && tell(CopyEvent::Kind::fileFinish, srcPath, info.st_size);
    }

private:
    bool tell(CopyEvent::Kind kind, const QByteArray& srcPath, int64_t bytes = 0)
    {
        return m_listener(CopyEvent {kind, FileName::decode(srcPath), bytes, 0});
    }

    bool fail(const QByteArray& srcPath, int code)
    {
        m_listener(CopyEvent {CopyEvent::Kind::error, FileName::decode(srcPath), 0, code});
        return false;
    }

    void created(int depth)
    {
        if (depth == 0)
            m_rootCreated = true;
    }

    bool copyFile(int srcParent, const char* srcName, int dstParent, const char* dstName, const QByteArray& srcPath,
        const struct stat& info, int depth)
    {
        UniqueFd in(::openat(srcParent, srcName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
        if (!in.valid())
            return fail(srcPath, errno);
        // Private until complete; the final mode is set at the end.
        UniqueFd out(::openat(dstParent, dstName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!out.valid())
            return fail(srcPath, errno);
        created(depth);
        if (!copyData(in.get(), out.get(), srcPath, info))
            return false;
        copyAttributes(in.get(), out.get(), srcPath);
        if (!finishMetadata(out.get(), srcPath, info))
            return false;
        if (!out.close())
            return fail(srcPath, errno);
        return true;
    }

    bool copyData(int in, int out, const QByteArray& srcPath, const struct stat& info)
    {
        const int64_t expected = info.st_size;
        if (expected > 0 && ::ioctl(out, FICLONE, in) == 0)
            return tell(CopyEvent::Kind::progress, srcPath, expected);
        // Like cp: the source is read front to back, so the kernel may read
        // further ahead. Only advice; a file system without it is no failure.
        if (expected > 0)
            ::posix_fadvise(in, 0, 0, POSIX_FADV_SEQUENTIAL);
        int64_t done = 0;
        bool inKernel = true;
        while (inKernel && (expected == 0 || done < expected)) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, rangeChunk, 0);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (done == 0
                    && (errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS || errno == EBADF
                        || errno == EPERM)) {
                    inKernel = false;
                    break;
                }
                return fail(srcPath, errno);
            }
            if (n == 0) {
                // Files of pseudo file systems report no size and give nothing
                // here; read them byte by byte.
                inKernel = done > 0;
                break;
            }
            done += n;
            if (!tell(CopyEvent::Kind::progress, srcPath, done))
                return false;
        }
        if (inKernel)
            return true;
        const size_t bufferSize = bufferSizeFor(info);
        if (m_bufferSize < bufferSize) {
            m_buffer = std::make_unique<char[]>(bufferSize);
            m_bufferSize = bufferSize;
        }
        int64_t reported = done;
        for (;;) {
            const ssize_t got = ::read(in, m_buffer.get(), bufferSize);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return fail(srcPath, errno);
            }
            if (got == 0)
                return done == reported || tell(CopyEvent::Kind::progress, srcPath, done);
            for (ssize_t written = 0; written < got;) {
                const ssize_t n = ::write(out, m_buffer.get() + written, size_t(got - written));
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    return fail(srcPath, errno);
                }
                if (n == 0)
                    return fail(srcPath, EIO);
                written += n;
            }
            done += got;
            if (done - reported >= progressStep) {
                reported = done;
                if (!tell(CopyEvent::Kind::progress, srcPath, done))
                    return false;
            }
        }
    }

    // Extended attributes, access lists among them (system.posix_acl_*). A
    // name space we may not write (trusted.*, security.* for a user) is no failure.
    void copyAttributes(int in, int out, const QByteArray& srcPath)
    {
        char names[16384];
        const ssize_t length = ::flistxattr(in, names, sizeof names);
        if (length <= 0) {
            if (length < 0 && errno != ENOTSUP)
                m_listener(CopyEvent {CopyEvent::Kind::attributeError, FileName::decode(srcPath), 0, errno});
            return;
        }
        QByteArray value;
        for (const char* name = names; name < names + length; name += std::strlen(name) + 1) {
            ssize_t size = ::fgetxattr(in, name, nullptr, 0);
            if (size >= 0) {
                value.resize(size);
                size = ::fgetxattr(in, name, value.data(), size_t(value.size()));
            }
            if (size < 0 || ::fsetxattr(out, name, value.constData(), size_t(size), 0) != 0)
                m_listener(CopyEvent {CopyEvent::Kind::attributeError, FileName::decode(srcPath), 0, errno});
        }
    }

    // Owner (where allowed), mode and times, in this order: a change of owner
    // clears set-id bits, and every change touches the times.
    bool finishMetadata(int out, const QByteArray& srcPath, const struct stat& info)
    {
        if (::fchown(out, info.st_uid, info.st_gid) != 0)
            ::fchown(out, uid_t(-1), info.st_gid); // a user keeps the group when it is one of theirs
        if (::fchmod(out, info.st_mode & 07777) != 0)
            return fail(srcPath, errno);
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        if (::futimens(out, times) != 0)
            return fail(srcPath, errno);
        return true;
    }

    bool finishNodeMetadata(int dstParent, const char* dstName, const QByteArray& srcPath, const struct stat& info)
    {
        if (::fchownat(dstParent, dstName, info.st_uid, info.st_gid, AT_SYMLINK_NOFOLLOW) != 0)
            ::fchownat(dstParent, dstName, uid_t(-1), info.st_gid, AT_SYMLINK_NOFOLLOW);
        if (!S_ISLNK(info.st_mode) && ::fchmodat(dstParent, dstName, info.st_mode & 07777, 0) != 0)
            return fail(srcPath, errno);
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        if (::utimensat(dstParent, dstName, times, AT_SYMLINK_NOFOLLOW) != 0)
            return fail(srcPath, errno);
        return true;
    }

    bool copyLink(int srcParent, const char* srcName, int dstParent, const char* dstName, const QByteArray& srcPath,
        const struct stat& info, int depth)
    {
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 4096) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlinkat(srcParent, srcName, target.data(), size_t(target.size()));
        if (length < 0)
            return fail(srcPath, errno);
        if (length >= target.size())
            return fail(srcPath, ENAMETOOLONG); // the link changed while it was read
        target.truncate(length);
        if (::symlinkat(target.constData(), dstParent, dstName) != 0)
            return fail(srcPath, errno);
        created(depth);
        return tell(CopyEvent::Kind::progress, srcPath, info.st_size)
            && finishNodeMetadata(dstParent, dstName, srcPath, info);
    }

    bool copyFifo(int dstParent, const char* dstName, const QByteArray& srcPath, const struct stat& info, int depth)
    {
        if (::mkfifoat(dstParent, dstName, 0600) != 0)
            return fail(srcPath, errno);
        created(depth);
        return finishNodeMetadata(dstParent, dstName, srcPath, info);
    }

    bool copyFolder(int srcParent, const char* srcName, int dstParent, const char* dstName, const QByteArray& srcPath,
        const struct stat& info, int depth)
    {
        if (!tell(CopyEvent::Kind::folderStart, srcPath))
            return false;
        UniqueFd in(::openat(srcParent, srcName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!in.valid())
            return fail(srcPath, errno);
        // Writable for us until its contents are in; the final mode comes last.
        if (::mkdirat(dstParent, dstName, 0700) != 0)
            return fail(srcPath, errno);
        created(depth);
        UniqueFd out(::openat(dstParent, dstName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!out.valid())
            return fail(srcPath, errno);
        DIR* dir = ::fdopendir(::dup(in.get()));
        if (!dir)
            return fail(srcPath, errno);
        bool ok = true;
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(dir);
            if (!entry) {
                if (errno != 0)
                    ok = fail(srcPath, errno);
                break;
            }
            if (isDotOrDotDot(entry->d_name))
                continue;
            const QByteArray childPath = srcPath + '/' + entry->d_name;
            struct stat child { };
            if (::fstatat(in.get(), entry->d_name, &child, AT_SYMLINK_NOFOLLOW) != 0) {
                ok = fail(childPath, errno);
                break;
            }
            if (!copyItem(in.get(), entry->d_name, out.get(), entry->d_name, childPath, child, depth + 1)) {
                ok = false;
                break;
            }
        }
        ::closedir(dir);
        if (!ok)
            return false;
        copyAttributes(in.get(), out.get(), srcPath);
        return finishMetadata(out.get(), srcPath, info);
    }

    const CopyListener& m_listener;
    std::unique_ptr<char[]> m_buffer;
    size_t m_bufferSize = 0;
    bool m_rootCreated = false;
};

// The folder part and the name of a path, as bytes.
std::pair<QByteArray, QByteArray> split(const QString& path)
{
    QByteArray bytes = FileName::encode(path);
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    const qsizetype slash = bytes.lastIndexOf('/');
    if (slash < 0)
        return {QByteArray("."), bytes};
    return {slash == 0 ? QByteArray("/") : bytes.left(slash), bytes.mid(slash + 1)};
}

} // namespace

bool TreeCopier::copy(const QString& source, const QString& destination, const CopyListener& listener)
{
    const auto [srcFolder, srcName] = split(source);
    const auto [dstFolder, dstName] = split(destination);
    const QByteArray srcPath = FileName::encode(source);
    Walker walker(listener);
    const auto failWith = [&](int code) {
        listener(CopyEvent {CopyEvent::Kind::error, source, 0, code});
        return false;
    };
    UniqueFd srcParent(::open(srcFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!srcParent.valid())
        return failWith(errno);
    UniqueFd dstParent(::open(dstFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dstParent.valid())
        return failWith(errno);
    struct stat info { };
    if (::fstatat(srcParent.get(), srcName.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return failWith(errno);
    const bool ok
        = walker.copyItem(srcParent.get(), srcName.constData(), dstParent.get(), dstName.constData(), srcPath, info, 0);
    if (!ok && walker.rootCreated())
        removeTree(destination);
    return ok;
}

} // namespace quon
