#pragma once

#include "model/crossword.h"

#include <memory>
#include <string>
#include <vector>

namespace celvo {

// Crosswords with many solutions, for the search's tests and benchmarks.

// blockRows x blockCols independent 2x2 checkerboards, each "1." over ".1" in colour
// (block index % (colors - 1)) + 1, with a background row and column between blocks. Each block
// has two solutions, so the crossword has 2^(blockRows * blockCols). Clues only, cells cleared.
std::vector<std::string> CheckerboardBlocksPicture(int blockRows, int blockCols, int colors = 2);
std::unique_ptr<CCrossword> CheckerboardBlocks(int blockRows, int blockCols, int colors = 2);

// Stuck after the first propagation, with no solution at all: the clues of a solvable 4 x 4
// picture with two row lists swapped, so every check passes and every line fits.
std::unique_ptr<CCrossword> StuckWithoutSolution();

} // namespace celvo
