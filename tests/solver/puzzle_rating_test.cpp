#include "crossword_builders.h"
#include "notice_fixtures.h"
#include "reference_search.h"
#include "search_crosswords.h"
#include "search_recorder.h"
#include "solver/puzzle_rating.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

using namespace celvo;

namespace {

// Unique; line logic leaves 19 cells open, a probe settles them.
const std::vector<std::string> NEEDS_PROBING = {"....11", "..111.", ".111..",
                                                ".....1", "11..1.", "111..1"};
// Unique, and probing stalls too: only the search settles it.
const std::vector<std::string> NEEDS_GUESSING = {
    "11.......1..", "1..1..1...11", "1.1.1.1..1..", "......11.11.", "1.1....1..1.", "11..11..1...",
    "1..1..1.1..1", ".11.11..1..1", "1....1..111.", "1111.1..1...", ".......1....", "....11.1..1.",
};

// Every solution by the plain reference search, at most `limit`.
std::size_t CountSolutions(const CCrossword& crossword, std::size_t limit = 0) {
    CSearchRecorder recorder;
    if (limit) {
        recorder.script.assign(limit - 1, SolutionAnswer::Next);
        recorder.script.push_back(SolutionAnswer::Stop);
    }
    CReferenceSearch(crossword).FindAllSolutions(recorder);
    return recorder.shown.size();
}

} // namespace

TEST(PuzzleRating, RatesALineSolvableCrosswordEasy) {
    const PuzzleRating rating = RatePuzzle(*FourByThreeCrossword());
    ASSERT_EQ(rating.end, PuzzleRating::End::Rated);
    EXPECT_EQ(rating.solutions, 1);
    EXPECT_TRUE(rating.lineSolvable);
    EXPECT_TRUE(rating.probeSolvable);
    EXPECT_EQ(rating.openAfterLines, 0);
    EXPECT_EQ(rating.passes, 2);
    EXPECT_EQ(rating.probes, 0u);
    EXPECT_EQ(rating.nodes, 0u);
    EXPECT_EQ(rating.difficulty, Difficulty::Easy);
    EXPECT_TRUE(rating.differing.empty());
    EXPECT_FALSE(rating.lineContradiction);
}

// Line logic solves both from the blank grid, the first in exactly EASY_PASSES passes and the
// second in one more: the limit itself is still easy.
TEST(PuzzleRating, TheEasyPassLimitIsEasyAndOnePassMoreIsMedium) {
    const std::vector<std::string> tenPasses = {"..1.....", "111...1.", "....1111", "..11.1..",
                                                "111.11..", "11...111", ".1..11.1", ".1..1.1."};
    const std::vector<std::string> elevenPasses = {"11...1..", ".11..1..", "1.1..11.", "1...1..1",
                                                   "..11.111", "....111.", "...1..11", "11...111"};
    const PuzzleRating atLimit = RatePuzzle(*FromPicture(tenPasses, 2, true));
    ASSERT_TRUE(atLimit.lineSolvable);
    ASSERT_EQ(atLimit.passes, EASY_PASSES);
    EXPECT_EQ(atLimit.difficulty, Difficulty::Easy);
    const PuzzleRating past = RatePuzzle(*FromPicture(elevenPasses, 2, true));
    ASSERT_TRUE(past.lineSolvable);
    ASSERT_EQ(past.passes, EASY_PASSES + 1);
    EXPECT_EQ(past.difficulty, Difficulty::Medium);
}

TEST(PuzzleRating, ACrosswordThatNeedsProbingIsHard) {
    const PuzzleRating rating = RatePuzzle(*FromPicture(NEEDS_PROBING, 2, true));
    EXPECT_EQ(rating.solutions, 1);
    EXPECT_FALSE(rating.lineSolvable);
    EXPECT_EQ(rating.openAfterLines, 19);
    EXPECT_TRUE(rating.probeSolvable);
    EXPECT_GT(rating.probes, 0u);
    EXPECT_EQ(rating.nodes, 0u);
    EXPECT_EQ(rating.difficulty, Difficulty::Hard);
}

TEST(PuzzleRating, ACrosswordThatNeedsGuessingSaysSo) {
    const auto cw = FromPicture(NEEDS_GUESSING, 2, true);
    ASSERT_EQ(CountSolutions(*cw), 1u);
    const PuzzleRating rating = RatePuzzle(*cw);
    EXPECT_EQ(rating.solutions, 1);
    EXPECT_FALSE(rating.lineSolvable);
    EXPECT_FALSE(rating.probeSolvable);
    EXPECT_GT(rating.probes, 0u);
    EXPECT_GT(rating.nodes, 0u);
    EXPECT_EQ(rating.difficulty, Difficulty::NeedsSearch);
}

TEST(PuzzleRating, TwoSolutionsAreAmbiguousWithTheirDifferingCells) {
    // Two blocks of "1." over ".1" side by side: four solutions. The search branches on the
    // last open cell, so its first two solutions share the right block and differ in the left.
    const PuzzleRating rating = RatePuzzle(*CheckerboardBlocks(1, 2));
    EXPECT_EQ(rating.solutions, 2);
    EXPECT_EQ(rating.difficulty, Difficulty::Ambiguous);
    EXPECT_EQ(rating.differing, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(rating.firstSolution.size(), std::size_t(2 * 5));
}

TEST(PuzzleRating, NoSolutionIsSaidAsSuch) {
    const PuzzleRating rating = RatePuzzle(*StuckWithoutSolution());
    EXPECT_EQ(rating.solutions, 0);
    EXPECT_FALSE(rating.probeSolvable);
    EXPECT_EQ(rating.difficulty, Difficulty::NoSolution);
}

TEST(PuzzleRating, RatesTheCluesWhateverTheCellsHold) {
    auto cw = FourByThreeCrossword();
    SetRowCells(*cw, 1, "1111"); // wrong cells, as a user may leave them
    cw->m_rowClues[0][0].count |= CLUE_CROSSED;
    const PuzzleRating rating = RatePuzzle(*cw);
    EXPECT_EQ(rating.solutions, 1);
    EXPECT_TRUE(rating.lineSolvable);
    EXPECT_EQ(RowText(*cw, 1), "1111") << "the crossword itself is left alone";
}

TEST(PuzzleRating, FaultyCluesGiveTheCheckMessage) {
    auto cw = FourByThreeCrossword();
    SetColumnClues(*cw, 3, {});
    const PuzzleRating rating = RatePuzzle(*cw);
    EXPECT_EQ(rating.end, PuzzleRating::End::ClueFault);
    EXPECT_EQ(rating.clueFault, TotalsDiffer(1, 3, 2));
}

TEST(PuzzleRating, AgreesWithAFullCountOnRandomCrosswords) {
    std::mt19937 rng(1903);
    int kinds[3] = {};
    for (int trial = 0; trial < 300; ++trial) {
        const int colors = 2 + trial % 3;
        const auto cw =
            FromPicture(RandomPicture(rng, 3 + trial % 5, 3 + trial % 4, colors, 50), colors, true);
        const PuzzleRating rating = RatePuzzle(*cw);
        const std::size_t count = CountSolutions(*cw, 2);
        ASSERT_EQ(std::size_t(rating.solutions), count) << "trial " << trial;
        if (rating.probeSolvable) {
            ASSERT_EQ(rating.solutions, 1) << "trial " << trial;
        }
        if (rating.lineSolvable) {
            ASSERT_TRUE(rating.probeSolvable);
        }
        ++kinds[rating.solutions];
    }
    EXPECT_GT(kinds[1], 30);
    EXPECT_GT(kinds[2], 30);
}

TEST(PuzzleRating, StopEndsARatingEarly) {
    CStopSignal stop;
    stop.Stop();
    EXPECT_EQ(RatePuzzle(*FromPicture(NEEDS_GUESSING, 2, true), &stop).end,
              PuzzleRating::End::Stopped);
    // A line-solvable one needs no probe and no search: nothing to stop.
    EXPECT_EQ(RatePuzzle(*FourByThreeCrossword(), &stop).end, PuzzleRating::End::Rated);
}
