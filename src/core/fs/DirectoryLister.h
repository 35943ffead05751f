#pragma once

#include "core/fs/FileEntry.h"

#include <QList>
#include <QString>

namespace quon {

// Reads one local folder into rows, in the order the system returns them.
// Blocking: callers run it off the main thread. Holds no state between calls,
// so one lister may list on many threads at once.
class DirectoryLister {
public:
    virtual ~DirectoryLister() = default;
    // Throws ListingFailure when the folder cannot be read.
    virtual QList<FileEntry> list(const QString& path) const = 0;
};

} // namespace quon
