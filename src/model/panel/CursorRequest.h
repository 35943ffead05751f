#pragma once

#include <set>

namespace quon {

// A model's request to a list view to move its cursor and select rows. A view
// applies a request once: it is new when its token differs from the token of
// the last request that view applied.
struct CursorRequest {
    int index = 0;
    std::set<int> rows {0};
    int token = 0;
    // Only follows a file that stays under the cursor while the rows change.
    bool keepsPlace = false;

    bool operator==(const CursorRequest&) const = default;
};

} // namespace quon
