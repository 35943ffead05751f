#pragma once

#include "core/fs/DirectoryLister.h"
#include "core/fs/ListingFailure.h"

namespace quon {

// The lister of every local folder: reads entries in large batches
// (getdents64) and reads each entry's status relative to the open folder.
class BulkLister final : public DirectoryLister {
public:
    using Failure = ListingFailure;

    static constexpr int defaultBufferSize = 262144;

    explicit BulkLister(int bufferSize = defaultBufferSize) : bufferSize(bufferSize) { }

    // Rows without "." and ".."; an entry that vanishes while being read is
    // left out, one whose status cannot be read comes without it, and links are
    // resolved against the listed folder.
    QList<FileEntry> list(const QString& path) const override;

    // How many entries the folder holds ("." and ".." not counted), without building rows.
    qsizetype countEntries(const QString& path) const;

    int bufferSize; // bytes read per batch
};

} // namespace quon
