#include "crossword_builders.h"
#include "solver/hint.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

struct HintCase {
    const char* name;
    std::vector<std::string> picture;
    std::vector<std::string> cells; // the user's cells
    bool isRow;
    int index;
    std::vector<std::string> after;
};

class HintTies : public testing::TestWithParam<HintCase> {};

const HintCase HINT_CASES[] = {
    // Row 1 and column 1 both settle five cells: the row wins.
    {"RowBeforeColumn",
     {"11111", "1....", "1....", "1....", "1...."},
     {".....", ".....", ".....", ".....", "....."},
     true,
     0,
     {"11111", ".....", ".....", ".....", "....."}},
    // Then every column settles four: the lowest index wins.
    {"LowerIndexAmongColumns",
     {"11111", "1....", "1....", "1....", "1...."},
     {"11111", ".....", ".....", ".....", "....."},
     false,
     0,
     {"11111", "1....", "1....", "1....", "1...."}},
    // Row 3 settles five cells, each of the first three columns three, row 1 one: most cells
    // wins over the lower index.
    {"MostCellsFirst",
     {"111..", "1....", "11111"},
     {".....", ".....", "....."},
     true,
     2,
     {".....", ".....", "11111"}},
    // Row 1, half done by the user, settles two new cells; row 3 and column 3 three each.
    {"CountsOnlyNewCells",
     {"1.1", ".1.", "111"},
     {"1..", "...", "..."},
     true,
     2,
     {"1..", "...", "111"}},
};

} // namespace

TEST_P(HintTies, SettlesOnlyTheLineThatSettlesMostCells) {
    const HintCase& c = GetParam();
    auto cw = FromPicture(c.picture, 2, true);
    for (int r = 0; r < int(c.cells.size()); ++r)
        SetRowCells(*cw, r, c.cells[r]);
    const Hint hint = FindHint(*cw);
    ASSERT_EQ(hint.kind, Hint::Kind::Advance);
    EXPECT_EQ(hint.isRow, c.isRow);
    EXPECT_EQ(hint.index, c.index);
    EXPECT_EQ(GridText(*cw), c.cells) << "finding a hint changes nothing";
    ApplyHint(*cw, hint);
    EXPECT_EQ(GridText(*cw), c.after);
    int changed = 0;
    for (int r = 0; r < int(c.cells.size()); ++r) {
        for (int col = 0; col < int(c.cells[r].size()); ++col)
            changed += c.cells[r][col] != c.after[r][col];
    }
    EXPECT_EQ(int(hint.cells.size()), changed);
    for (const Hint::Cell& cell : hint.cells)
        EXPECT_EQ(c.isRow ? cell.row : cell.column, c.index);
}

INSTANTIATE_TEST_SUITE_P(Hint, HintTies, testing::ValuesIn(HINT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hint, ACellThatContradictsItsLineIsNamedAndNothingChanges) {
    // Row 2's 2 cannot cover its cross; column 1 contradicts too, but rows come first.
    auto cw = FromPicture({"1.", "11"}, 2, true);
    SetRowCells(*cw, 1, "x.");
    const Hint hint = FindHint(*cw);
    EXPECT_EQ(hint.kind, Hint::Kind::Contradiction);
    EXPECT_EQ(hint.result, SolveResult::Contradiction(1, true));
    EXPECT_TRUE(hint.cells.empty());

    auto column = FromPicture({"1.", "1."}, 2, true);
    SetRowCells(*column, 1, "x.");
    EXPECT_EQ(FindHint(*column).result, SolveResult::Contradiction(0, false));
}

TEST(Hint, WhenNoLineAdvancesItSaysSolvedOrStuck) {
    auto stuck = FromPicture({"1.", ".1"}, 2, true);
    const Hint none = FindHint(*stuck);
    EXPECT_EQ(none.kind, Hint::Kind::NoAdvance);
    EXPECT_EQ(none.result.code, SolveResult::STUCK);

    auto solved = FromPicture({"1.", ".1"}, 2, true);
    SetRowCells(*solved, 0, "1x");
    SetRowCells(*solved, 1, "x1");
    EXPECT_EQ(FindHint(*solved).result.code, SolveResult::SOLVED);
    EXPECT_EQ(FindHint(*solved).kind, Hint::Kind::NoAdvance);
}
