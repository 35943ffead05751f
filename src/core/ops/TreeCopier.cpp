#include "core/ops/TreeCopier.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/fs/TreeRemoval.h"
#include "core/ops/ExtendedAttributes.h"
#include "core/ops/HardLinks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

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
    Walker(const CopyListener& listener, HardLinks& links, const QByteArray& dstFolder)
        : m_listener(listener), m_links(links), m_dstFolder(dstFolder)
    {
    }

    bool rootCreated() const { return m_rootCreated; }

    bool copyItem(int srcParent, const char* srcName, int dstParent, const char* dstName, const QByteArray& srcPath,
        const struct stat& info, int depth)
    {
        if (S_ISDIR(info.st_mode))
            return copyFolder(srcParent, srcName, dstParent, dstName, srcPath, info, depth);
        if (!tell(CopyEvent::Kind::fileStart, srcPath))
            return false;
        const bool linked = m_links.mayHaveCopy(info) && linkToFirstCopy(dstParent, dstName, info, depth);
        bool ok = false;
        if (linked)
            ok = tell(CopyEvent::Kind::progress, srcPath, info.st_size);
        else if (S_ISREG(info.st_mode))
            ok = copyFile(srcParent, srcName, dstParent, dstName, srcPath, info, depth);
        else if (S_ISLNK(info.st_mode))
            ok = copyLink(srcParent, srcName, dstParent, dstName, srcPath, info, depth);
        else if (S_ISFIFO(info.st_mode))
            ok = copyFifo(dstParent, dstName, srcPath, info, depth);
        else
            ok = fail(srcPath, ENOTSUP); // sockets and devices are not copied, and not dropped silently either
        if (ok && !linked && info.st_nlink > 1)
            m_links.remember(info, m_dstFolder + '/' + dstName);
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

    // A further name of an item copied before becomes a link to that copy.
    // False when there is none, or it cannot be linked to (a file system
    // without hard links, too many links): then the item gets a copy of its own.
    bool linkToFirstCopy(int dstParent, const char* dstName, const struct stat& info, int depth)
    {
        const QByteArray first = m_links.copyOf(info);
        if (first.isEmpty() || ::linkat(AT_FDCWD, first.constData(), dstParent, dstName, 0) != 0)
            return false;
        created(depth);
        return true;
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
        const int64_t size = info.st_size;
        if (size > 0 && ::ioctl(out, FICLONE, in) == 0)
            return tell(CopyEvent::Kind::progress, srcPath, size);
        // Like cp: the source is read front to back, so the kernel may read
        // further ahead. Only advice; a file system without it is no failure.
        if (size > 0)
            ::posix_fadvise(in, 0, 0, POSIX_FADV_SEQUENTIAL);
        Range range {in, out, srcPath, info, looksSparse(info)};
        // Files of pseudo file systems report no size; they are read to their end.
        if (!range.sparse)
            return copyRange(range, 0, size > 0 ? size : std::numeric_limits<int64_t>::max());
        // As cp does: only the data is copied, holes stay holes.
        for (int64_t at = 0; at < size;) {
            const off_t data = ::lseek(in, at, SEEK_DATA);
            if (data < 0 && at == 0 && errno == EINVAL) // a file system that cannot tell
                return copyRange(range, 0, size);
            if (data < 0 && errno != ENXIO) // ENXIO: nothing but a hole from here on
                return fail(srcPath, errno);
            if (data < 0 || data >= size)
                break;
            const off_t hole = ::lseek(in, data, SEEK_HOLE);
            if (hole < 0)
                return fail(srcPath, errno);
            const int64_t end = std::min<int64_t>(hole, size);
            if (!copyRange(range, data, end))
                return false;
            if (range.reached < end)
                return true; // the file ended early (it shrank, or a pseudo file told a size it does not have)
            at = hole;
        }
        if (::ftruncate(out, size) != 0)
            return fail(srcPath, errno);
        return tell(CopyEvent::Kind::progress, srcPath, size);
    }

    // One file's copy: the kernel's copy_file_range serves until it says it
    // cannot (another file system, no support), then read and write do.
    struct Range {
        int in;
        int out;
        const QByteArray& srcPath;
        const struct stat& info;
        bool sparse; // copied range by range; looking for them moves the source's offset
        bool inKernel = true;
        bool copiedInKernel = false;
        int64_t reached = 0; // where the last range's copy ended
    };

    // Fewer allocated blocks than the size needs: the file has holes.
    static bool looksSparse(const struct stat& info) { return info.st_blocks < info.st_size / 512; }

    // Copies bytes [from, to) of the source to the same offsets of the copy,
    // stopping early at the source's end.
    bool copyRange(Range& range, int64_t from, int64_t to)
    {
        const QByteArray& srcPath = range.srcPath;
        loff_t inAt = from;
        loff_t outAt = from;
        while (range.inKernel && inAt < to) {
            const ssize_t n = ::copy_file_range(
                range.in, &inAt, range.out, &outAt, size_t(std::min<int64_t>(rangeChunk, to - inAt)), 0);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (!range.copiedInKernel
                    && (errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS || errno == EBADF
                        || errno == EPERM)) {
                    range.inKernel = false;
                    break;
                }
                return fail(srcPath, errno);
            }
            if (n == 0) {
                // A pseudo file gives nothing here; read it instead.
                range.inKernel = range.copiedInKernel;
                break;
            }
            range.copiedInKernel = true;
            if (!tell(CopyEvent::Kind::progress, srcPath, inAt))
                return false;
        }
        range.reached = inAt;
        if (range.inKernel)
            return true;
        const size_t bufferSize = bufferSizeFor(range.info);
        if (m_bufferSize < bufferSize) {
            m_buffer = std::make_unique<char[]>(bufferSize);
            m_bufferSize = bufferSize;
        }
        if (range.sparse && (::lseek(range.in, from, SEEK_SET) < 0 || ::lseek(range.out, from, SEEK_SET) < 0))
            return fail(srcPath, errno);
        int64_t done = from;
        int64_t reported = done;
        while (done < to) {
            const ssize_t got
                = ::read(range.in, m_buffer.get(), size_t(std::min<int64_t>(int64_t(bufferSize), to - done)));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return fail(srcPath, errno);
            }
            if (got == 0)
                break;
            for (ssize_t written = 0; written < got;) {
                const ssize_t n = ::write(range.out, m_buffer.get() + written, size_t(got - written));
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
        range.reached = done;
        return done == reported || tell(CopyEvent::Kind::progress, srcPath, done);
    }

    // Extended attributes, access lists among them (system.posix_acl_*). A
    // name space we may not write (trusted.*, security.* for a user) is no failure.
    void copyAttributes(int in, int out, const QByteArray& srcPath)
    {
        QByteArray names;
        if (const int code = ExtendedAttributes::listNames(in, names); code != 0) {
            if (code != ENOTSUP)
                m_listener(CopyEvent {CopyEvent::Kind::attributeError, FileName::decode(srcPath), 0, code});
            return;
        }
        QByteArray value;
        for (const char* name = names.constData(); name < names.constEnd(); name += std::strlen(name) + 1) {
            int code = ExtendedAttributes::readValue(in, name, value);
            if (code == ENODATA) // removed meanwhile
                continue;
            if (code == 0 && ::fsetxattr(out, name, value.constData(), size_t(value.size()), 0) != 0)
                code = errno;
            if (code != 0)
                m_listener(CopyEvent {CopyEvent::Kind::attributeError, FileName::decode(srcPath), 0, code});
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
        const QByteArray parentFolder = std::exchange(m_dstFolder, QByteArray(m_dstFolder + '/' + dstName));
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
        m_dstFolder = parentFolder;
        if (!ok)
            return false;
        copyAttributes(in.get(), out.get(), srcPath);
        return finishMetadata(out.get(), srcPath, info);
    }

    const CopyListener& m_listener;
    HardLinks& m_links;
    QByteArray m_dstFolder; // the path of the folder that dstParent is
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

bool TreeCopier::copy(const QString& source, const QString& destination, const CopyListener& listener, HardLinks* links)
{
    const auto [srcFolder, srcName] = split(source);
    const auto [dstFolder, dstName] = split(destination);
    const QByteArray srcPath = FileName::encode(source);
    HardLinks ownLinks;
    Walker walker(listener, links ? *links : ownLinks, dstFolder);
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
