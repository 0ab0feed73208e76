#pragma once

#include <cstdint>
#include <span>

namespace celvo {

// The line solver: the overlap of the two extreme placements of a line's runs.
//
// A cell that run j covers both in the leftmost and in the rightmost valid placement has run j's
// colour in every valid placement, because run j can only slide between those two; a cell that
// lies between the end of run j - 1 in the rightmost placement and the start of run j in the
// leftmost one is covered by no run in any placement and is background. This finds less than a
// complete line search, but it is linear, and repeating it to a fixed point over all lines is
// what the Solve command and the search promise.
//
// The leftmost placement is found in one forward sweep with backtracking that never restarts from
// position 0. Every start the sweep records is a lower bound on that run's start in every valid
// placement: a run is pushed past a cell whose colour it cannot take, and when the sweep leaves a
// coloured cell uncovered, the runs after it cannot reach it, so the previous run must be pulled
// right to end on it. Starts therefore only grow, runs already placed keep their starts as lower
// bounds when an earlier run moves, and the sweep ends with every run at its least valid start,
// which is the leftmost placement, or proves that no placement exists. The questions the sweep
// asks ("the first cell in this stretch that this colour cannot cover", "the first coloured cell
// in this gap") are answered from bit sets of the known cells, a word of 64 cells at a time, so
// the work grows with the number of runs and corrections rather than with the line's length
// times the corrections. The rightmost placement is the leftmost one of the line read backwards
// through the same bit sets.
//
// Cells hold CELL_EMPTY (undetermined), CELL_CROSS (background) or any other byte, a colour. A run
// of colour c may cover a cell holding 0 or c; background may lie on 0 or CELL_CROSS. Colour bytes
// are taken as they are, so clues that were never checked are still handled safely.

// Longest line of a crossword: every dimension is a byte.
constexpr int MAX_LINE_LENGTH = 255;

struct LineRun {
    std::uint8_t length = 0; // 1..127 for a list that passed the clue check
    std::uint8_t color = 0;
};

// Start of every run in the leftmost valid placement, written to `start` (runs.size() entries).
// False when no placement agrees with the cells (then `start` holds no meaning). A run of length 0
// cannot be placed. cells.size() is at most MAX_LINE_LENGTH, runs.size() at most 255.
bool FindLeftmostPlacement(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                           int* start);
// The same for the rightmost valid placement.
bool FindRightmostPlacement(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                            int* start);

// Settles `cells` in place by the overlap of the two placements and returns true; sets `changed`
// whenever a written value differs and never clears it. With no runs every cell becomes a cross,
// unless one is coloured. False on a contradiction, with `cells` untouched.
bool SolveLineCells(std::span<std::uint8_t> cells, std::span<const LineRun> runs, bool& changed);

} // namespace celvo
