#pragma once

#include "core/fs/FileEntry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

class FolderMetadata;

// The folder tree of one archive, so that its inside lists like a folder.
// Keys are normalised inner paths ("" for the root, "docs/img"); every folder
// the index knows has a key, possibly with no rows. Rows are unsorted. An
// immutable value once read; copies share their data.
class ArchiveIndex {
public:
    QHash<QString, QList<FileEntry>> children;

    // Reads every header of the archive (data skipped). Fails with
    // ArchiveError; a header that cannot be read fails the whole read.
    static ArchiveIndex read(const QString& path);

    // The rows of the folder with that key, looked up unchanged.
    std::optional<QList<FileEntry>> entries(const QString& inside) const;
    bool isDirectory(const QString& inner) const { return children.contains(inner); }

    // The components of a stored path with every empty, "." and ".." component
    // dropped (not resolved), so no entry can climb above the archive's root.
    static QStringList normalizedComponents(QStringView path);

    // Extracts each inner path, with everything below it, to `destination`
    // joined with its last component; returns those it put something at, in the
    // given order.
    // See ArchiveExtraction for the rules.
    // With `deferred`, the folders' permissions and times are handed there
    // instead of applied, for a caller that moves the items first.
    static QStringList extractAll(const QStringList& paths, const QString& archive, const QString& destination,
        FolderMetadata* deferred = nullptr);
};

} // namespace quon
