/*
 * Opens the path, judges the open descriptor and reads it to the end into a growing buffer. Type,
 * size and content come from the same descriptor, so a path replaced meanwhile cannot mix two
 * files. System errors throw, while a wrong type or size comes back as an outcome with empty data.
 */
#include "core/ops/BoundedRead.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/ops/FileOperationError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

BoundedRead BoundedRead::file(const QString& path, qint64 limit)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before fstat could
    // tell its type.
    const UniqueFd fd(::open(FileName::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid())
        throw FileOperationError::failed(path, errno);
    struct stat st { };
    if (::fstat(fd.get(), &st) != 0)
        throw FileOperationError::failed(path, errno);
    BoundedRead result;
    if (!S_ISREG(st.st_mode)) {
        result.outcome = Outcome::notRegular;
        return result;
    }
    result.fingerprint = {st.st_size, st.st_mtim.tv_sec, int32_t(st.st_mtim.tv_nsec), uint64_t(st.st_ino)};
    if (st.st_size > limit) {
        result.outcome = Outcome::tooLarge;
        return result;
    }
    // Room for the size found and one byte more: a file that grows since fstat is read on, up to one byte
    // past the limit, which tells that it grew too large.
    result.data.resize(qsizetype(st.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == result.data.size()) {
            if (filled > limit)
                break;
            // With a limit of 10 and 4 bytes at fstat, the buffer goes from 5 to 11 bytes, not a
            // full step further.
            result.data.resize(std::min<qsizetype>(qsizetype(limit) + 1, filled + 1024 * 1024));
        }
        const ssize_t got = ::read(fd.get(), result.data.data() + filled, size_t(result.data.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileOperationError::failed(path, errno);
        // The buffer has room left at each read, so 0 can only mean the end of the file.
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limit) {
        result.outcome = Outcome::tooLarge;
        result.data.clear();
        return result;
    }
    result.data.truncate(filled);
    result.data.squeeze();
    return result;
}

} // namespace quon
