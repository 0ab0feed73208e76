#include "crossword_builders.h"
#include "solver/crossword_lines.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

// Column lines are gathered and written back as well as rows; the crossed-out mark is ignored.
TEST(SolveLine, SettlesARowAndAColumnOfTheGrid) {
    auto cw = MakeBlank(10, 10, 2, 2, 3);
    SetRowClues(*cw, 3, {{8, 1}});
    cw->m_rowClues[3][1].count |= CLUE_CROSSED;
    SetColumnClues(*cw, 9, {{5, 1}, {4, 2}});
    bool changed = false;
    ASSERT_TRUE(SolveLine(*cw, true, 3, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(RowText(*cw, 3), "..111111..");

    changed = false;
    ASSERT_TRUE(SolveLine(*cw, false, 9, changed));
    EXPECT_TRUE(changed);
    std::string column;
    for (int r = 0; r < 10; ++r)
        column += RowText(*cw, r).back();
    EXPECT_EQ(column, ".1111.222.");
}

TEST(SolveLine, LeavesTheGridAsItWasOnAContradiction) {
    auto cw = MakeBlank(8, 1, 2, 1, 3);
    SetRowClues(*cw, 0, {{2, 2}, {3, 1}});
    SetRowCells(*cw, 0, ".1.....x");
    bool changed = false;
    EXPECT_FALSE(SolveLine(*cw, true, 0, changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(RowText(*cw, 0), ".1.....x");
}

// The line solver reads runs from the grid side; a list with a hole there has no sound reading.
TEST(SolveLine, ListWithAHoleIsAContradiction) {
    auto cw = MakeBlank(6, 1, 3, 1);
    cw->m_rowClues[0][0] = {2, 1};
    cw->m_rowClues[0][1] = {0, 0};
    cw->m_rowClues[0][2] = {2, 1};
    EXPECT_EQ(CountNumbers(*cw, 0, false), 2);
    bool changed = false;
    EXPECT_FALSE(SolveLine(*cw, true, 0, changed));
    EXPECT_EQ(RowText(*cw, 0), "......");
}

TEST(SolveLine, CountNumbersCountsFilledSlotsOfEitherSide) {
    auto cw = MakeBlank(3, 2, 3, 2);
    SetRowClues(*cw, 1, {{1, 1}, {1, 1}});
    cw->m_rowClues[1][0] = {CLUE_CROSSED, 0}; // the mark alone is no number
    SetColumnClues(*cw, 2, {{1, 1}});
    EXPECT_EQ(CountNumbers(*cw, 1, false), 2);
    EXPECT_EQ(CountNumbers(*cw, 0, false), 0);
    EXPECT_EQ(CountNumbers(*cw, 2, true), 1);
    EXPECT_EQ(CountNumbers(*MakeBlank(2, 2, 0, 0), 1, true), 0);
}

} // namespace
