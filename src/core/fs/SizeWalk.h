#pragma once

#include "core/fs/DirectoryTotal.h"
#include "core/fs/FileEntry.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace quon {

// Walks a folder tree and gives the total of every folder in it. Files count
// their data length once per name; symbolic links are never followed or
// counted; pseudo file systems (proc, sysfs, ...) count nothing. A folder that
// cannot be read counts 0, and a file whose size cannot be read counts nothing;
// either makes its folder's total and every total above it partial.
class SizeWalk {
public:
    using Totals = QHash<QString, DirectoryTotal>;
    // A folder path in, its rows out; may fail. Called from the walk's thread.
    using Listing = std::function<QFuture<QList<FileEntry>>(const QString&)>;

    // The local disk, read with the bulk lister on up to `threads` threads.
    static Totals local(const QString& root, int threads = defaultThreads());

    // Through `listing`, one folder after another. Once `cancelled` says so,
    // each folder left counts 0, partial.
    static Totals listed(const QString& root, const Listing& listing, const std::function<bool()>& cancelled);

    static int defaultThreads();
};

} // namespace quon
