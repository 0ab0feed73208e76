#pragma once

#include "crossword.h"
#include "line_solver.h"

#include <cstdint>

// One row or column of a crossword as the line solver sees it.

// Cells of the line, copied into `cells` (room for MAX_LINE_LENGTH); returns the line's length.
int ReadLineCells(const CCrossword& crossword, bool isRow, int index, std::uint8_t* cells);
void WriteLineCells(CCrossword& crossword, bool isRow, int index, const std::uint8_t* cells);

// Runs of the line into `runs` (room for 255), their number into `count`: with k filled slots,
// run j is slot depth - k + j, the crossed-out mark ignored. False when one of those slots is
// empty, that is when the list has a hole; the clue check reports such a list and the solver
// treats it as a contradiction rather than guess which numbers were meant.
bool ReadLineRuns(const CCrossword& crossword, bool isRow, int index, LineRun* runs, int& count);
