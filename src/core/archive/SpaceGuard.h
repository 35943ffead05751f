#pragma once

#include <QString>
#include <cstdint>

namespace quon {

// Keeps an extraction from filling the disk unseen: before an item and while
// one is written, the free space and the free inodes (where the file system
// counts them) must stay above a reserve, else the write fails with
// ArchiveError::writeFailed and ENOSPC. A bomb that expands without end is so
// stopped with room left, whatever its declared sizes say. The looks come at
// most half a reserve apart, so a small file system keeps its reserve too.
class SpaceGuard {
public:
    // Room kept free: 64 MiB, or a twentieth of a smaller file system.
    static constexpr int64_t largestReserve = 64LL << 20;
    // Data written between two looks at the free space, at most.
    static constexpr int64_t largestInterval = 4LL << 20;
    // Items begun between two looks when they bring little data, at most.
    static constexpr int largestItemInterval = 64;

    // Before a new item declared to hold `bytes` is written through `fd` (its
    // folder or itself); holes of a sparse item count as data.
    void beforeItem(int fd, const QString& path, int64_t bytes);
    // While an item is written: `written` bytes of it so far.
    void whileWriting(int fd, const QString& path, int64_t written);

private:
    void check(int fd, const QString& path, int64_t upcoming);

    int64_t m_unchecked = 0; // bytes written since the last look
    int m_items = 0; // items begun since the last look
    int64_t m_lastWritten = 0;
    // Set by each look from the file system's size; 0 before the first.
    int64_t m_interval = 0;
    int m_itemInterval = 0;
};

} // namespace quon
