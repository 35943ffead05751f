#pragma once

#include "core/fs/EntrySort.h"
#include "core/fs/FileEntry.h"
#include "model/panel/PanelStats.h"

#include <QList>
#include <vector>

namespace quon {

// Sorted rows with a batch of new rows put where a full sort would place
// them. Made off the main thread for long lists: it reads its own copy of the
// rows, so the panel can check that they have not changed before taking it.
// Everything that grows with the rows is worked out here, so that taking the
// merge in only swaps lists.
struct RowMerge {
    QList<FileEntry> before; // the rows merged into, shared, not copied
    QList<FileEntry> added; // the batch, sorted
    std::vector<int> inserted; // the row of `rows` that each row of `added` became
    QList<FileEntry> rows;
    std::vector<int> everyRow; // 0, 1, … up to the last of `rows`
    PanelStats addedStats; // the figures of `added`, filled in by the panel

    static RowMerge of(QList<FileEntry> before, QList<FileEntry> added, EntrySort sort, bool ascending, bool numeric);
};

} // namespace quon
