#include "crossword_builders.h"
#include "model/crossword.h"
#include "search_crosswords.h"
#include "solver/sat_check.h"
#include "solver/search_grid.h"

#include <gtest/gtest.h>

#include <random>

using namespace celvo;

namespace {

// The grid's cells as one value each, '1' for colour 1 and 'x' for background.
std::string WitnessText(const std::vector<CellMask>& witness) {
    std::string text;
    for (const CellMask value : witness)
        text += value == BACKGROUND_BIT ? 'x' : value == ColorBit(1) ? '1' : '?';
    return text;
}

} // namespace

// "1." over ".1" and ".1" over "1.": the cells fixed so far choose between them, and fixing two
// cells of one row to colour leaves none.
TEST(SatCheck, AnswersForTheCellsTheSearchFixed) {
    const auto cw = CheckerboardBlocks(1, 1);
    CSearchGrid grid(*cw);
    ASSERT_TRUE(grid.Propagate());
    const std::atomic<std::int32_t> stops{0};
    CSatCheck check(grid, stops);
    ASSERT_TRUE(check.Usable());

    const std::size_t root = grid.TrailMark();
    const int first[] = {0};
    std::vector<CellMask> witness;
    grid.Restrict(0, ColorBit(1));
    ASSERT_EQ(check.Check(grid, first, witness), CSatCheck::Answer::Solution);
    EXPECT_EQ(WitnessText(witness), "1xx1");
    grid.UndoTo(root);
    grid.Restrict(0, BACKGROUND_BIT);
    ASSERT_EQ(check.Check(grid, first, witness), CSatCheck::Answer::Solution);
    EXPECT_EQ(WitnessText(witness), "x11x");
    grid.UndoTo(root);

    const int both[] = {0, 1};
    grid.Restrict(0, ColorBit(1));
    grid.Restrict(1, ColorBit(1));
    EXPECT_EQ(check.Check(grid, both, witness), CSatCheck::Answer::NoSolution);
    // What it learned does not outlive the question: the first cell alone still has a solution.
    grid.UndoTo(root);
    grid.Restrict(0, ColorBit(1));
    EXPECT_EQ(check.Check(grid, first, witness), CSatCheck::Answer::Solution);
    EXPECT_EQ(check.Checks(), 4u);
}

// Alone, or raced from the start by the second solver, which must stop as well.
TEST(SatCheck, APendingStopRequestEndsTheCheck) {
    std::mt19937 rng(5);
    const auto cw = FromPicture(RandomPicture(rng, 40, 40, 2, 50), 2, true);
    for (const int raceAfterMs : {-1, 0}) {
        CSearchGrid grid(*cw);
        ASSERT_TRUE(grid.Propagate());
        const std::atomic<std::int32_t> stops{1};
        CSatCheck check(grid, stops, false, CSatCheck::Simplifying::Full, raceAfterMs);
        ASSERT_TRUE(check.Usable());
        std::vector<CellMask> witness;
        EXPECT_EQ(check.Check(grid, {}, witness), CSatCheck::Answer::Stopped);
        EXPECT_TRUE(witness.empty());
        EXPECT_EQ(check.PartnerAnswers(), 0u);
    }
}

// A formula past the budget is never made, so a very large open grid costs no solver memory:
// the search then keeps its probing check.
TEST(SatCheck, ALargeOpenGridStaysWithinTheBudget) {
    std::mt19937 rng(9);
    const auto cw = FromPicture(RandomPicture(rng, 255, 255, 4, 50), 4, true);
    CSearchGrid grid(*cw);
    const std::atomic<std::int32_t> stops{0};
    CSatCheck check(grid, stops);
    EXPECT_FALSE(check.Usable());
}
