/*
 * Finds the rows of single paths by listing their parent folders and picking out the matching
 * names, so a provider needs only a folder listing for it.
 */
#include "core/fs/FileSystemProvider.h"

#include <QHash>

namespace quon {

QFuture<QList<FileEntry>> FileSystemProvider::entries(const QList<VirtualPath>& paths) const
{
    // Holding `self` keeps the provider alive until the job has ended.
    return offCaller([self = shared_from_this(), paths] {
        QHash<VirtualPath, QHash<QString, FileEntry>> listed;
        QList<FileEntry> found;
        for (const VirtualPath& path : paths) {
            const VirtualPath folder = path.parent();
            // Rows are kept by folder and name, so ten paths in one folder cost one listing; a
            // path given twice yields its row twice.
            auto rows = listed.find(folder);
            if (rows == listed.end()) {
                QHash<QString, FileEntry> byName;
                for (FileEntry& row : awaitOnPool(self->list(folder)))
                    byName.insert(row.name, std::move(row));
                rows = listed.insert(folder, std::move(byName));
            }
            const auto row = rows->constFind(path.leaf());
            if (row != rows->cend())
                found.append(*row);
        }
        return found;
    });
}

} // namespace quon
