#pragma once

#include "core/fs/DirectoryLister.h"
#include "core/fs/ListingFailure.h"

#include <optional>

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

    // One entry as the folder's record tells it: its name and its type
    // (d_type, DT_UNKNOWN where the file system does not say), no status read.
    struct Record {
        QString name;
        unsigned char type;
    };
    // Every record of the folder but "." and ".."; a walk that looks at names
    // first reads the status of only the entries it keeps.
    QList<Record> records(const QString& path) const;
    // The row `list` gives for `name` in `folder`; nothing when it is gone.
    static std::optional<FileEntry> row(const QString& folder, const QString& name);
    // The same in the folder open as `folder` (O_PATH will do).
    static std::optional<FileEntry> rowIn(int folder, const QString& name);

    // The kind a record's type names: links and unknown types count as `other`.
    static FileEntry::Kind kindOfType(unsigned char type);

    // How many entries the folder holds ("." and ".." not counted), without building rows.
    qsizetype countEntries(const QString& path) const;

    int bufferSize; // bytes read per batch
};

} // namespace quon
