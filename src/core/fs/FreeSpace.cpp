/*
 * Works out the free bytes of a volume from statvfs, either on the caller's thread or as a
 * background job around the same function.
 */
#include "core/fs/FreeSpace.h"

#include "core/base/FileName.h"
#include "core/tools/ToolRun.h"

#include <cerrno>
#include <limits>
#include <sys/statvfs.h>

namespace quon::FreeSpace {

std::optional<qint64> readBlocking(const QString& folder)
{
    struct statvfs info { };
    const QByteArray path = FileName::encode(folder);
    int status;
    do
        status = ::statvfs(path.constData(), &info);
    while (status != 0 && errno == EINTR);
    if (status != 0)
        return std::nullopt;
    const unsigned long long blocks = info.f_bavail;
    // Block counts are in units of f_frsize; f_bsize stands in when that is 0.
    const unsigned long long size = info.f_frsize ? info.f_frsize : info.f_bsize;
    // Dividing first detects a product above the qint64 range before it can overflow, and such a
    // volume reports the maximum.
    if (size != 0 && blocks > static_cast<unsigned long long>(std::numeric_limits<qint64>::max()) / size)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(blocks * size);
}

QFuture<std::optional<qint64>> read(const QString& folder)
{
    return ToolRun::inBackground([folder] { return readBlocking(folder); });
}

} // namespace quon::FreeSpace
