/*
 * Reads the first bytes of a regular file, up to a given limit. The path overload opens the file,
 * counts the opening and passes the descriptor to the other overload, which checks the file's kind
 * and does the reading.
 */
#include "core/fs/FileStart.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

std::atomic<int> opened {0};

} // namespace

std::optional<QByteArray> readFileStart(const QString& path, qsizetype limit)
{
    if (path.isEmpty())
        return std::nullopt;
    // O_NONBLOCK keeps the open from waiting for a writer on a FIFO, since the kind is known only
    // after fstat.
    const UniqueFd fd(::open(FileName::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid())
        return std::nullopt;
    ++opened;
    return readFileStart(fd.get(), limit);
}

std::optional<QByteArray> readFileStart(int fd, qsizetype limit)
{
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // Sized by the file and grown while it reads on: a limit is often far above the
    // file's size, and files of /proc report none.
    QByteArray data;
    // The extra byte leaves room for the read that meets the end: a 10-byte file gets 11 bytes,
    // one read fills 10 and the next returns 0 without the buffer growing.
    data.resize(std::min<qsizetype>(limit, qsizetype(status.st_size) + 1));
    qsizetype filled = 0;
    while (filled < limit) {
        // A full buffer must grow first, because a read of zero bytes would look like the end of
        // the file. A size of 0 gives 1 byte, then 4096, then 8192, capped at the limit.
        if (filled == data.size())
            data.resize(std::min<qsizetype>(limit, std::max<qsizetype>(4096, 2 * data.size())));
        const ssize_t got = ::read(fd, data.data() + filled, static_cast<size_t>(data.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    data.truncate(filled);
    return data;
}

int fileStartsOpened()
{
    return opened;
}

} // namespace quon
