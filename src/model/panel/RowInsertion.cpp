#include "model/panel/RowInsertion.h"

#include <algorithm>

namespace quon {

int RowInsertion::shifted(int row) const
{
    // The new row k pushes the old row down when it lands at or before the
    // old row's place so far, row + k. As rows[k] - k never falls, those new
    // rows come first: a binary search counts them.
    size_t low = 0;
    size_t high = rows.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (rows[middle] - int(middle) <= row)
            low = middle + 1;
        else
            high = middle;
    }
    return row + int(low);
}

void RowInsertion::add(const std::vector<int>& later)
{
    std::vector<int> all;
    all.reserve(rows.size() + later.size());
    auto pushing = later.begin();
    int pushed = 0;
    for (const int row : rows) {
        while (pushing != later.end() && *pushing <= row + pushed) {
            all.push_back(*pushing++);
            ++pushed;
        }
        all.push_back(row + pushed);
    }
    all.insert(all.end(), pushing, later.end());
    rows = std::move(all);
}

std::vector<std::pair<int, int>> RowInsertion::runs() const
{
    std::vector<std::pair<int, int>> runs;
    for (const int row : rows) {
        if (!runs.empty() && runs.back().second + 1 == row)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    return runs;
}

} // namespace quon
