#include "crossword_builders.h"
#include "solver/first_solutions.h"
#include "solver/progress_check.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

using Cell = ProgressCheck::Cell;

// A crossword with the clues of `picture` and the solver's cells `cells`.
std::unique_ptr<CCrossword> Solving(const std::vector<std::string>& picture,
                                    const std::vector<std::string>& cells, int colors = 2) {
    auto cw = FromPicture(picture, colors, true);
    for (std::size_t row = 0; row < cells.size(); ++row)
        SetRowCells(*cw, int(row), cells[row]);
    return cw;
}

int SolutionCount(const std::vector<std::string>& picture, int colors) {
    return FindFirstTwoSolutions(*FromPicture(picture, colors, true)).count;
}

const std::vector<std::string> UNIQUE = {"11111", "1...1", "1.2.1", "1...1", "11111"};

TEST(ProgressCheck, MarksExactlyTheWrongPaintAndTheWrongCross) {
    ASSERT_EQ(SolutionCount(UNIQUE, 3), 1);
    // Right: (0,0) 1, (1,1) cross, (2,2) 2. Wrong: (1,2) painted where it is background, (2,0)
    // painted 2 where it is 1, (4,3) crossed where it is 1.
    const auto cw = Solving(UNIQUE, {"1....", ".x1..", "2.2..", ".....", "...x."}, 3);
    const ProgressCheck check = CheckProgress(*cw);
    EXPECT_EQ(check.end, ProgressCheck::End::Checked);
    EXPECT_TRUE(check.unique);
    EXPECT_EQ(check.checked, 6);
    EXPECT_EQ(check.wrong, (std::vector<Cell>{{1, 2}, {2, 0}, {4, 3}}));
}

TEST(ProgressCheck, ARightPartialStateHasNothingWrongAndOpenCellsAreNeverCounted) {
    const auto cw = Solving(UNIQUE, {"11...", "...x.", ".....", ".....", "....."}, 3);
    const ProgressCheck check = CheckProgress(*cw);
    EXPECT_TRUE(check.unique);
    EXPECT_EQ(check.checked, 3);
    EXPECT_TRUE(check.wrong.empty());
}

TEST(ProgressCheck, AnAmbiguousPuzzleChecksOnlyWhatTheCluesForce) {
    // The two lower rows may hold their cells either way round; the first two rows are forced.
    const std::vector<std::string> picture = {"11", "..", "1.", ".1"};
    ASSERT_EQ(SolutionCount(picture, 2), 2);
    // Forced and right: (0,0) painted, (1,1) crossed. Forced and wrong: (1,0) painted. Open to
    // the clues, so not compared: (2,0), (3,0).
    const auto cw = Solving(picture, {"1.", "1x", "1.", "1."});
    const ProgressCheck check = CheckProgress(*cw);
    EXPECT_EQ(check.end, ProgressCheck::End::Checked);
    EXPECT_FALSE(check.unique);
    EXPECT_EQ(check.checked, 3);
    EXPECT_EQ(check.wrong, (std::vector<Cell>{{1, 0}}));
}

TEST(ProgressCheck, CluesWithoutSolutionOrWithAFaultAreSaidSo) {
    auto none = FromPicture({"1.", ".1"}, 2, true);
    SetRowClues(*none, 0, {{2, 1}}); // row totals 3, columns 2
    EXPECT_EQ(CheckProgress(*none).end, ProgressCheck::End::ClueFault);

    // Equal totals, but the first row needs the last column, which is empty.
    auto contradiction = FromPicture({"1.1", "...", "..."}, 2, true);
    SetColumnClues(*contradiction, 1, {{1, 1}});
    SetColumnClues(*contradiction, 2, {});
    EXPECT_EQ(CheckProgress(*contradiction).end, ProgressCheck::End::NoSolution);
}

} // namespace
