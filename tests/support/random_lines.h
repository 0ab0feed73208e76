#pragma once

#include "solver/line_solver.h"

#include <cstdint>
#include <random>
#include <vector>

namespace celvo {

// Random lines for comparing the line solver with the reference and for benchmarks.
struct RandomLine {
    std::vector<std::uint8_t> cells;
    std::vector<LineRun> runs;
};

// A random picture line of exactly `runCount` runs (fewer when they cannot fit) in colours
// 1..colors - 1, each of its cells known with probability `revealed`, the others undetermined.
RandomLine RandomLineWithRuns(std::mt19937& rng, int length, int colors, int runCount,
                              double revealed);

// A line meant to exercise every branch of the solver: random length 1..255 and 2..16 colours;
// cells partly revealed from the picture, partly wrong, or runs not from the picture at all, so
// that many lines contradict.
RandomLine RandomTestLine(std::mt19937& rng);

} // namespace celvo
