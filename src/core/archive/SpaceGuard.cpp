/*
 * Counts items and bytes between looks at the file system, and throws ENOSPC when a look finds too
 * little room. Each item needs beforeItem() first, as it resets the count that whileWriting()
 * subtracts from.
 */
#include "core/archive/SpaceGuard.h"

#include "core/archive/ArchiveError.h"

#include <algorithm>
#include <cerrno>
#include <sys/statvfs.h>

namespace quon {

void SpaceGuard::beforeItem(int fd, const QString& path, int64_t bytes)
{
    m_lastWritten = 0;
    // Both intervals start at 0, so the first item is checked.
    if (++m_items < m_itemInterval && m_unchecked + bytes < m_interval)
        return;
    check(fd, path, bytes);
}

void SpaceGuard::whileWriting(int fd, const QString& path, int64_t written)
{
    // `written` is the item's running total, so only its growth is added.
    m_unchecked += written - m_lastWritten;
    m_lastWritten = written;
    if (m_unchecked >= m_interval)
        check(fd, path, 0);
}

void SpaceGuard::check(int fd, const QString& path, int64_t upcoming)
{
    m_items = 0;
    m_unchecked = 0;
    struct statvfs info { };
    if (::fstatvfs(fd, &info) != 0) {
        // A failed look does not stop the extraction; the next one comes after the widest
        // interval.
        m_interval = largestInterval;
        m_itemInterval = largestItemInterval;
        return;
    }
    const int64_t unit = int64_t(info.f_frsize ? info.f_frsize : info.f_bsize);
    const int64_t total = int64_t(info.f_blocks) * unit;
    const int64_t free = int64_t(info.f_bavail) * unit;
    const int64_t reserve = std::min(largestReserve, total / 20);
    // An item may make a missing folder too: a quarter of the inode reserve
    // between two looks leaves it whole.
    const int64_t inodeReserve = int64_t(info.f_files / 100);
    // A 40 MiB file system has a reserve of 2 MiB and an interval of 1 MiB.
    m_interval = std::clamp<int64_t>(reserve / 2, 1, largestInterval);
    m_itemInterval
        = info.f_files > 0 ? int(std::clamp<int64_t>(inodeReserve / 4, 1, largestItemInterval)) : largestItemInterval;
    const bool noRoom = total > 0 && free - reserve < upcoming;
    const bool noInodes = info.f_files > 0 && int64_t(info.f_favail) <= inodeReserve;
    if (noRoom || noInodes)
        throw ArchiveError::writeFailed(path, ENOSPC);
}

} // namespace quon
