#pragma once

#include "core/fs/EntrySort.h"
#include "core/fs/FileEntry.h"

#include <QList>
#include <vector>

namespace quon {

// Sorted rows with a batch of new rows put where a full sort would place
// them. Made off the main thread for long lists: it reads its own copy of the
// rows, so the panel can check that they have not changed before taking it.
struct RowMerge {
    QList<FileEntry> before; // the rows merged into, shared, not copied
    QList<FileEntry> added; // the batch, sorted
    // For each row of `added`, how many rows of `before` go ahead of it.
    std::vector<qsizetype> places;
    QList<FileEntry> rows;

    static RowMerge of(QList<FileEntry> before, QList<FileEntry> added, EntrySort sort, bool ascending, bool numeric);
};

} // namespace quon
