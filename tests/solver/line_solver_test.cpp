#include "model/text_grid.h"
#include "random_lines.h"
#include "reference_line_solver.h"
#include "solver/line_solver.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace celvo;

namespace {

struct LineCase {
    const char* name;
    std::string cells;
    std::vector<LineRun> runs;
    std::optional<std::string> expected; // nullopt: contradiction
    bool changes;
};

// Shown as "cells [length:colour ...] -> result", so a failing line reads as its own picture.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.cells << " [";
    for (std::size_t i = 0; i < c.runs.size(); ++i)
        *os << (i ? " " : "") << int(c.runs[i].length) << ':' << int(c.runs[i].color);
    *os << "] -> " << c.expected.value_or("contradiction");
}

const LineCase LINE_CASES[] = {
    {"LongRunFillsItsOverlap", "..........", {{8, 1}}, "..111111..", true},
    {"ShortRunsSettleNothing", "..........", {{3, 1}, {2, 1}}, "..........", false},
    {"SameColourRunsNeedTheGapBetween", "..........", {{5, 1}, {4, 1}}, "11111x1111", true},
    {"DifferentColoursMayTouch", "..........", {{5, 1}, {4, 2}}, ".1111.222.", true},
    {"OneCellOfSlackSettlesEachRunsMiddle", ".......", {{2, 1}, {2, 2}, {2, 1}}, ".1.2.1.", true},
    {"CrossPushesTheRunAside", "..x...", {{3, 1}}, "xxx111", true},
    {"PaintedCellAnchorsItsRun", "...2...", {{2, 1}, {2, 2}}, ".1.2.xx", true},
    {"RunsThatDoNotFitContradict", ".....", {{3, 1}, {2, 1}}, std::nullopt, false},
    {"PaintedCellNoRunCanCoverContradicts", "...2......", {{3, 1}, {2, 1}}, std::nullopt, false},
    {"CellBeforeItsRunCanReachContradicts", ".1......", {{2, 2}, {3, 1}}, std::nullopt, false},
    // A line without numbers becomes crosses, but a painted cell there is a contradiction.
    {"LineWithoutNumbersBecomesCrosses", "..x.", {}, "xxxx", true},
    {"CrossedLineWithoutNumbersStays", "xxxx", {}, "xxxx", false},
    {"PaintedCellInALineWithoutNumbersContradicts", ".2..", {}, std::nullopt, false},
    // A settled line is left as it is.
    {"SettledLineIsLeftAlone", "11111x1111", {{5, 1}, {4, 1}}, "11111x1111", false},
    // Every run fills its line exactly; one cell too short contradicts.
    {"RunFillsTheLineExactly", "...", {{3, 7}}, "777", true},
    {"LineOneCellTooShortContradicts", "..", {{3, 7}}, std::nullopt, false},
    // Coloured cells pull the runs before them to the right.
    {"PaintedCellsPullTheRunsRight", "........1.1", {{1, 1}, {1, 1}}, "xxxxxxxx1x1", true},
    {"PaintedCellsPinRunsOfTwoColours", ".2.1.....", {{1, 2}, {2, 1}}, "x2.1.xxxx", true},
};

std::vector<std::uint8_t> Cells(const std::string& text) {
    return ParseCells(text).value();
}

class ExampleLines : public testing::TestWithParam<LineCase> {};

TEST_P(ExampleLines, BothSolversSettleThemAsExpected) {
    const LineCase& c = GetParam();
    for (bool reference : {false, true}) {
        SCOPED_TRACE(reference ? "reference" : "fast");
        std::vector<std::uint8_t> cells = Cells(c.cells);
        bool changed = false;
        const bool ok = reference ? ReferenceSolveLineCells(cells, c.runs, changed)
                                  : SolveLineCells(cells, c.runs, changed);
        ASSERT_EQ(ok, c.expected.has_value());
        EXPECT_EQ(FormatCells(cells.data(), cells.size()), c.expected.value_or(c.cells));
        EXPECT_EQ(changed, c.changes);
    }
}

INSTANTIATE_TEST_SUITE_P(LineSolver, ExampleLines, testing::ValuesIn(LINE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineSolver, ChangedIsNeverCleared) {
    std::vector<std::uint8_t> cells = Cells("..........");
    bool changed = true;
    ASSERT_TRUE(SolveLineCells(cells, std::vector<LineRun>{{3, 1}, {2, 1}}, changed));
    EXPECT_TRUE(changed);
}

TEST(LineSolver, PlacementsAreTheExtremeValidOnes) {
    const std::vector<std::uint8_t> cells = Cells("...2......");
    const std::vector<LineRun> runs{{2, 1}, {2, 2}, {1, 2}};
    int left[3], right[3];
    ASSERT_TRUE(FindLeftmostPlacement(cells, runs, left));
    ASSERT_TRUE(FindRightmostPlacement(cells, runs, right));
    EXPECT_EQ(std::vector<int>(left, left + 3), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(std::vector<int>(right, right + 3), (std::vector<int>{1, 3, 9}));
}

TEST(LineSolver, RunOfLengthZeroCannotBePlaced) {
    std::vector<std::uint8_t> cells = Cells(".....");
    bool changed = false;
    EXPECT_FALSE(SolveLineCells(cells, std::vector<LineRun>{{2, 1}, {0, 0}}, changed));
    EXPECT_FALSE(changed);
}

// The fast placements must equal the restart-from-zero transcription in every respect.
TEST(LineSolver, MatchesTheReferenceOnRandomLines) {
    std::mt19937 rng(20240611);
    int contradictions = 0, changes = 0;
    for (int i = 0; i < 100000; ++i) {
        const RandomLine line = RandomTestLine(rng);
        const std::size_t k = line.runs.size();
        std::vector<std::uint8_t> fastCells = line.cells, refCells = line.cells;
        bool fastChanged = false, refChanged = false;
        ReferencePlacements ref;
        const bool refOk = ReferenceSolveLineCells(refCells, line.runs, refChanged, &ref);
        const bool fastOk = SolveLineCells(fastCells, line.runs, fastChanged);
        std::vector<int> left(k), right(k);
        const bool leftFound = FindLeftmostPlacement(line.cells, line.runs, left.data());
        const bool rightFound =
            leftFound && FindRightmostPlacement(line.cells, line.runs, right.data());

        const bool same =
            fastOk == refOk && fastCells == refCells && fastChanged == refChanged &&
            (k == 0 || (leftFound == ref.leftFound && rightFound == ref.rightFound &&
                        (!leftFound || left == ref.left) && (!rightFound || right == ref.right)));
        if (!same) {
            std::string runs;
            for (const LineRun& run : line.runs)
                runs += std::to_string(run.length) + "/" + std::to_string(run.color) + " ";
            FAIL() << "line " << i << ": " << FormatCells(line.cells.data(), line.cells.size())
                   << " runs " << runs;
        }
        contradictions += refOk ? 0 : 1;
        changes += refChanged ? 1 : 0;
    }
    // The generator must reach both outcomes often, or the comparison proves little.
    EXPECT_GT(contradictions, 20000);
    EXPECT_GT(changes, 20000);
}

} // namespace
