/*
 * Merges a sorted batch into rows already in the same order, in one forward walk that fills the
 * joined list and the insertion places together.
 */
#include "app/panel/RowMerge.h"

#include <algorithm>

namespace quon {

RowMerge RowMerge::of(QList<FileEntry> before, QList<FileEntry> added, EntrySort sort, bool ascending, bool numeric)
{
    RowMerge merge {std::move(before), sort.sorted(std::move(added), ascending, numeric), {}, {}};
    const auto precedes
        = [&](const FileEntry& a, const FileEntry& b) { return sort.precedes(a, b, ascending, numeric); };
    const QList<FileEntry>& old = merge.before;
    merge.places.reserve(size_t(merge.added.size()));
    merge.rows.reserve(old.size() + merge.added.size());
    auto from = old.cbegin();
    for (const FileEntry& row : std::as_const(merge.added)) {
        // An old row that compares equal stays ahead of the new one. Since `added` is sorted, the
        // search can start where the last row went in.
        const auto at = std::upper_bound(from, old.cend(), row, precedes);
        merge.rows.append(from, at);
        merge.rows.append(row);
        // Counts old rows only: b and d merged into a, c give places 1 and 2.
        merge.places.push_back(at - old.cbegin());
        from = at;
    }
    merge.rows.append(from, old.cend());
    return merge;
}

} // namespace quon
