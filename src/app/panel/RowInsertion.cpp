/*
 * Keeps the places of rows put into a list, as ascending row numbers in the finished list, and
 * maps old rows and later insertions onto it.
 */
#include "app/panel/RowInsertion.h"

#include <algorithm>

namespace quon {

int RowInsertion::shifted(int row) const
{
    // Each new row at or before the moving place pushes the old row down one.
    int place = row;
    // With rows {1, 3}, old row 2 moves to 3, meets the new row there and ends at 4.
    for (auto next = rows.begin(); next != rows.end() && *next <= place; ++next)
        ++place;
    return place;
}

void RowInsertion::add(const std::vector<int>& later)
{
    std::vector<int> all;
    all.reserve(rows.size() + later.size());
    auto pushing = later.begin();
    int pushed = 0;
    for (const int row : rows) {
        // `later` counts in the list that already holds `rows`, both ascending: {1, 3} with later
        // {2} gives {1, 2, 4}.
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
        // Both ends are inclusive: {1, 2, 4} gives (1, 2) and (4, 4).
        if (!runs.empty() && runs.back().second + 1 == row)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    return runs;
}

} // namespace quon
