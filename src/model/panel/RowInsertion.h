#pragma once

#include <vector>

namespace quon {

// Rows that came into a list without moving the others out of order: their
// positions in the new rows, ascending. A view showing the list as it was at
// revision `since` reaches revision `revision` by inserting them, without
// reloading every row.
struct RowInsertion {
    int since = -1;
    int revision = -1;
    std::vector<int> rows;

    // Where a row of the old list went.
    int shifted(int row) const;
    // The rows put in by `later`, a further insertion, taken into this one.
    void add(const std::vector<int>& later);
    // The runs of adjacent new rows, as first and last row.
    std::vector<std::pair<int, int>> runs() const;
};

} // namespace quon
