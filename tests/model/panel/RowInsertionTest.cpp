#include "model/panel/RowInsertion.h"

#include <gtest/gtest.h>

using namespace quon;

namespace {

// The list after putting new rows (negative numbers) at `rows`, positions in the result.
std::vector<int> inserted(const std::vector<int>& list, const std::vector<int>& rows, int label)
{
    std::vector<int> result;
    auto old = list.begin();
    auto next = rows.begin();
    while (old != list.end() || next != rows.end()) {
        if (next != rows.end() && *next == int(result.size())) {
            result.push_back(label--);
            ++next;
        } else {
            result.push_back(*old++);
        }
    }
    return result;
}

} // namespace

// Two insertions a view has not seen yet add up to one that takes the old
// rows to the same places, whichever order and overlap the new rows have.
TEST(RowInsertion, TwoInsertionsAddUpToOne)
{
    struct Case {
        std::vector<int> first, second;
    };
    const Case cases[] = {
        {{0}, {0}},
        {{0, 1, 2}, {7, 8}},
        {{3}, {3, 4}},
        {{1, 3, 5}, {0, 2, 4, 6, 8}},
        {{5, 6}, {0, 1}},
        {{}, {2}},
        {{4}, {}},
    };
    const std::vector<int> start {0, 1, 2, 3, 4, 5};
    for (const Case& c : cases) {
        const std::vector<int> middle = inserted(start, c.first, -1);
        const std::vector<int> end = inserted(middle, c.second, -100);
        RowInsertion both {0, 1, c.first};
        both.add(c.second);
        EXPECT_EQ(both.rows.size(), c.first.size() + c.second.size());
        for (int row = 0; row < int(start.size()); ++row)
            EXPECT_EQ(end.at(size_t(both.shifted(row))), start.at(size_t(row))) << row;
        for (const int row : both.rows)
            EXPECT_LT(end.at(size_t(row)), 0) << row;
    }
}

TEST(RowInsertion, RunsJoinAdjacentRows)
{
    EXPECT_EQ((RowInsertion {0, 1, {2, 3, 4, 7, 9, 10}}.runs()),
        (std::vector<std::pair<int, int>> {{2, 4}, {7, 7}, {9, 10}}));
    EXPECT_TRUE(RowInsertion().runs().empty());
}
