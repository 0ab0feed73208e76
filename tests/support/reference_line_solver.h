#pragma once

#include "model/crossword.h"
#include "solver/line_solver.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace celvo {

// A step-by-step transcription of the documented line solver: runs packed tightly, and after every
// correction of the packing the scan of the line starts again from its first cell. Slow on purpose;
// the fast solver must give exactly its results. Same cells, runs and results as line_solver.h.
bool ReferenceLeftmostPlacement(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                                int* start);
bool ReferenceRightmostPlacement(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                                 int* start);
// What the two passes of one solve found, for comparing them as well as the cells.
struct ReferencePlacements {
    bool leftFound = false, rightFound = false;
    std::vector<int> left, right;
};
bool ReferenceSolveLineCells(std::span<std::uint8_t> cells, std::span<const LineRun> runs,
                             bool& changed, ReferencePlacements* placements = nullptr);

// The plain propagation: all rows from the top, then all columns from the left, every line solved
// in every pass with `solveLine`, until a pass changes nothing.
using LineSolverFunction =
    std::function<bool(std::span<std::uint8_t>, std::span<const LineRun>, bool&)>;
SolveResult PlainPropagate(CCrossword& crossword, const LineSolverFunction& solveLine);

} // namespace celvo
