#pragma once

#include "core/fs/FileEntry.h"
#include "support/PrintFileEntry.h"
#include "support/TempDir.h"

#include <QList>

namespace quon::test {

// A folder holding one of each kind of entry a listing meets: a file with
// known mode and time, a folder, a hidden file, links to a file and a folder,
// a dangling link and a named pipe.
class ListingFolder {
public:
    ListingFolder();
    QString path() const { return m_dir.path(); }
    const TempDir& dir() const { return m_dir; }
    // Creates `name` (raw bytes) as a file holding `contents`.
    void writeRaw(const QByteArray& name, const QByteArray& contents) const;

    static constexpr qint64 fileTime = 1000000000;

private:
    TempDir m_dir;
};

// Rows by name order, for comparing listings whose order is the system's.
QList<FileEntry> byName(QList<FileEntry> rows);

} // namespace quon::test
