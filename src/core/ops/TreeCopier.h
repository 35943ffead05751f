#pragma once

#include "core/ops/CopyEvent.h"

#include <QString>

namespace quon {

class HardLinks;

// Copies one item (a file, a symbolic link as a link, a FIFO, or a folder with
// everything in it) to a path where nothing is yet, with mode, owner where
// allowed, nanosecond times and extended attributes. File data goes by
// FICLONE where the file system can, else by copy_file_range, else by
// read/write, in chunks with a progress event after each; holes of sparse
// files stay holes. Names of one item (hard links) stay names of one copy.
// Sockets and devices cannot be copied and fail the copy.
class TreeCopier {
public:
    // True when the copy is complete. On an error or when the listener says
    // stop, everything this call made is removed again, so no half copy
    // remains; a destination that was already there is never touched.
    // `links`, shared by the copies of one operation, keeps hard links between
    // them; without it, only those within this item are kept.
    static bool copy(
        const QString& source, const QString& destination, const CopyListener& listener, HardLinks* links = nullptr);
};

} // namespace quon
