#pragma once

#include "model/crossword.h"
#include "solver/line_solver.h"

#include <cstdint>
#include <span>

namespace celvo {

// One row or column of a crossword as the line solver sees it.

// Cells of the line, copied into `cells` (room for MAX_LINE_LENGTH); returns the line's length.
int ReadLineCells(const CCrossword& crossword, bool isRow, int index, std::uint8_t* cells);
void WriteLineCells(CCrossword& crossword, bool isRow, int index, const std::uint8_t* cells);

// Runs of the line into `runs` (room for 255), their number into `count`: with k filled slots,
// run j is slot depth - k + j, the crossed-out mark ignored. False when one of those slots is
// empty, that is when the list has a hole; the clue check reports such a list and the solver
// treats it as a contradiction rather than guess which numbers were meant.
bool ReadLineRuns(const CCrossword& crossword, bool isRow, int index, LineRun* runs, int& count);

// Number of filled slots of row list `index`, or of column list `index` when isColumn.
int CountNumbers(const CCrossword& crossword, std::uint8_t index, bool isColumn);

// Settles one line by the overlap of its two extreme placements. False on a contradiction (also
// for a list with a hole), with the line's cells untouched. Sets `changed` whenever it writes a
// different value.
bool SolveLine(CCrossword& crossword, bool isRow, std::uint8_t index, bool& changed);

// Settles the line with `runs` by the line solver and writes what it finds into the grid. False
// on a contradiction, the line's cells untouched. Sets `changed` when it writes a different value
// (never clears it) and, when `written` is given (one flag per cell of the line), sets the flag
// of every cell it changed.
bool SettleLine(CCrossword& crossword, bool isRow, int index, std::span<const LineRun> runs,
                bool& changed, std::uint8_t* written = nullptr);

} // namespace celvo
