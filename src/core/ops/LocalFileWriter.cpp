#include "core/ops/LocalFileWriter.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/base/WriteAll.h"
#include "core/fs/PathText.h"
#include "core/ops/ExtendedAttributes.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/StagingJournal.h"

#include <QUuid>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace quon {

namespace {

// Failures that another route would meet as well: the target is then left
// untouched rather than rewritten in place.
bool isFinal(int code)
{
    return code == ENOSPC || code == EDQUOT || code == EIO || code == EFBIG || code == EROFS;
}

[[noreturn]] void fail(const QString& path, int code)
{
    throw FileOperationError::failed(path, code);
}

// Makes sure `size` bytes fit before the first old byte is overwritten, so
// a full disk stops the write while the old contents are still whole.
int reserve(int fd, off_t oldSize, off_t size)
{
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0)
        return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // No reservation on this file system: at least check the free space.
    struct statvfs vfs { };
    if (size <= oldSize || ::fstatvfs(fd, &vfs) != 0)
        return 0;
    return off_t(vfs.f_bavail) * off_t(vfs.f_frsize) < size - oldSize ? ENOSPC : 0;
}

} // namespace

LocalFileWriter::Contents::Contents(Pieces pieces, std::function<qint64()> size)
    : m_pieces(std::move(pieces)), m_size(std::move(size))
{
}

void LocalFileWriter::Contents::pieces(const Sink& sink) const
{
    if (!m_pieces) {
        sink(m_bytes);
        return;
    }
    m_pieces(sink);
}

qint64 LocalFileWriter::Contents::size() const
{
    return m_size ? m_size() : m_bytes.size();
}

QByteArray LocalFileWriter::Contents::all() const
{
    if (!m_pieces)
        return m_bytes;
    QByteArray bytes;
    pieces([&bytes](QByteArrayView piece) { bytes.append(piece); });
    return bytes;
}

void LocalFileWriter::write(const Contents& contents, const QString& target)
{
    write(contents, target, &LocalFileWriter::stage);
}

void LocalFileWriter::write(const Contents& contents, const QString& target, const Stage& stage)
{
    if (!canReplace(target)) {
        writeInPlace(contents, target);
        return;
    }
    const QString stagingPath = stagingPathFor(target);
    const QByteArray staging = FileName::encode(stagingPath);
    struct stat st { };
    const bool existedBefore = ::lstat(staging.constData(), &st) == 0;
    StagingRecord recorded = existedBefore ? StagingRecord() : StagingJournal::shared().record(stagingPath);
    const auto dropStaging = [&] {
        if (!existedBefore)
            ::unlink(staging.constData());
    };
    try {
        stage(contents, stagingPath, target);
    } catch (const FileOperationError& error) {
        dropStaging();
        if (error.kind() == FileOperationError::Kind::failed && isFinal(error.code()))
            throw;
        writeInPlace(contents, target);
        return;
    } catch (...) {
        dropStaging();
        throw;
    }
    if (::rename(staging.constData(), FileName::encode(target).constData()) == 0) {
        recorded.done();
        return;
    }
    const int code = errno;
    dropStaging();
    if (isFinal(code))
        fail(target, code);
    writeInPlace(contents, target);
}

bool LocalFileWriter::canReplace(const QString& target)
{
    struct stat st { };
    if (::lstat(FileName::encode(target).constData(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::getuid())
        return false;
    const QByteArray folder = FileName::encode(PathText::deletingLastComponent(target));
    return ::access(folder.isEmpty() ? "." : folder.constData(), W_OK) == 0;
}

void LocalFileWriter::stage(const Contents& contents, const QString& stagingPath, const QString& target)
{
    const QByteArray targetBytes = FileName::encode(target);
    struct stat targetStat { };
    const bool examined = ::lstat(targetBytes.constData(), &targetStat) == 0;
    const UniqueFd fd(::open(FileName::encode(stagingPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0)
        fail(target, errno);
    writeAll(contents, fd.get(), target);
    // A group we may not give the replacement is a reason to write in place instead.
    if (examined)
        carryOver(target, targetStat, fd.get());
    if (::fsync(fd.get()) != 0)
        fail(target, errno);
}

QString LocalFileWriter::stagingPathFor(const QString& target)
{
    const QString random = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(8);
    return PathText::appendingComponent(PathText::deletingLastComponent(target),
        u'.' + PathText::lastComponent(target) + QStringLiteral(".quon-") + random);
}

void LocalFileWriter::carryOver(const QString& target, const struct stat& examined, int fd)
{
    struct stat own { };
    if (::fstat(fd, &own) != 0)
        fail(target, errno);
    // Only root may give a file away; everyone else keeps files of their own.
    const uid_t owner = ::geteuid() == 0 && own.st_uid != examined.st_uid ? examined.st_uid : uid_t(-1);
    if ((owner != uid_t(-1) || own.st_gid != examined.st_gid) && ::fchown(fd, owner, examined.st_gid) != 0)
        fail(target, errno);
    if (::fchmod(fd, examined.st_mode & 0777) != 0)
        fail(target, errno);
    // After the mode: an access ACL sets the group bits as its mask.
    if (const int code = ExtendedAttributes::copyAll(FileName::encode(target), fd); code != 0)
        fail(target, code);
}

void LocalFileWriter::writeInPlace(const Contents& contents, const QString& target)
{
    // Every piece is sure to be made before the first old byte is overwritten.
    const qint64 size = contents.size();
    // No O_TRUNC: the old contents stay until the new ones are sure to fit. No
    // waiting: a pipe put in the file's place fails the save instead of holding it.
    const UniqueFd fd(
        ::open(FileName::encode(target).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644));
    if (fd.get() < 0)
        fail(target, errno);
    struct stat st { };
    if (::fstat(fd.get(), &st) != 0)
        fail(target, errno);
    // The contents of a file go to a file only, never into a pipe or device.
    if (!S_ISREG(st.st_mode))
        fail(target, EINVAL);
    if (size > 0) {
        if (const int code = reserve(fd.get(), st.st_size, size); code != 0)
            fail(target, code);
    }
    writeAll(contents, fd.get(), target);
    if (st.st_size > size && ::ftruncate(fd.get(), size) != 0)
        fail(target, errno);
    if (::fsync(fd.get()) != 0)
        fail(target, errno);
}

void LocalFileWriter::writeAll(const Contents& contents, int fd, const QString& path)
{
    contents.pieces([fd, &path](QByteArrayView piece) {
        if (!quon::writeAll(fd, piece))
            fail(path, errno);
    });
}

} // namespace quon
