#pragma once

#include "core/fs/FileEntry.h"

#include <QStringList>

namespace quon::test {

// Listing rows for views and requests that only show them.
inline FileEntry fileRow(const QString& name, qint64 size)
{
    return {name, size, 0, FileEntry::Kind::file, 0100644, 0, 0, false, false};
}

inline FileEntry folderRow(const QString& name)
{
    return {name, 0, 0, FileEntry::Kind::directory, 040755, 0, 0, false, false};
}

// The rows' names, in the rows' order.
inline QStringList entryNames(const QList<FileEntry>& rows)
{
    QStringList names;
    for (const FileEntry& row : rows)
        names.append(row.name);
    return names;
}

} // namespace quon::test
