/*
 * Merges a batch into sorted rows in one forward pass, which is correct only if `before` already
 * follows the same sort, direction and numeric setting.
 */
#include "model/panel/RowMerge.h"

#include <algorithm>
#include <numeric>

namespace quon {

RowMerge RowMerge::of(QList<FileEntry> before, QList<FileEntry> added, EntrySort sort, bool ascending, bool numeric)
{
    RowMerge merge {std::move(before), sort.sorted(std::move(added), ascending, numeric), {}, {}, {}, {}};
    const auto precedes
        = [&](const FileEntry& a, const FileEntry& b) { return sort.precedes(a, b, ascending, numeric); };
    const QList<FileEntry>& old = merge.before;
    merge.inserted.reserve(size_t(merge.added.size()));
    merge.rows.reserve(old.size() + merge.added.size());
    auto from = old.cbegin();
    for (const FileEntry& row : std::as_const(merge.added)) {
        // A new row goes after old rows equal to it. Old 10, 20, 30 with added 20, 25 gives 10,
        // 20, 20, 25, 30 and inserted rows 2 and 3.
        const auto at = std::upper_bound(from, old.cend(), row, precedes);
        merge.rows.append(from, at);
        merge.inserted.push_back(int(merge.rows.size()));
        merge.rows.append(row);
        from = at;
    }
    merge.rows.append(from, old.cend());
    merge.everyRow.resize(size_t(merge.rows.size()));
    std::iota(merge.everyRow.begin(), merge.everyRow.end(), 0);
    return merge;
}

} // namespace quon
