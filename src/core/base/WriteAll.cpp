/*
 * Loops over write() until the whole view has gone out, advancing by what each call accepted.
 */
#include "core/base/WriteAll.h"

#include <cerrno>
#include <unistd.h>

namespace quon {

bool writeAll(int fd, QByteArrayView bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return false;
        if (wrote == 0) {
            // A zero return sets no errno, so one is supplied; retrying instead could loop
            // forever.
            errno = EIO;
            return false;
        }
        done += wrote;
    }
    return true;
}

} // namespace quon
