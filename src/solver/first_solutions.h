#pragma once

#include "solver/solution_search.h"
#include "solver/stop_signal.h"

#include <cstdint>
#include <vector>

namespace celvo {

class CCrossword;

// The first two solutions of a crossword in the order of the all-solutions search (the ones
// Find all solutions shows first and `count --max 2` prints), from the cells as they stand.
struct FirstSolutions {
    enum class End { ClueFault, Counted, Stopped };
    End end = End::Counted;
    int count = 0;                           // 0, 1, or 2 for two or more (see below)
    Notice clueFault;                        // with ClueFault: the fault the clue check found
    std::vector<std::uint8_t> first, second; // row-major cells of the solutions found
    std::uint64_t steps = 0;                 // branching steps the search ran
};
FirstSolutions FindFirstTwoSolutions(const CCrossword& crossword, CStopSignal* stop = nullptr,
                                     SearchTuning tuning = {});

// The same, counting on up to `limit` solutions (2 or more): `count` says how many were found,
// `first` and `second` keep the first two.
FirstSolutions FindFirstSolutions(const CCrossword& crossword, int limit,
                                  CStopSignal* stop = nullptr, SearchTuning tuning = {});

// Cells (row-major numbers) where the two solutions differ; none unless count is 2.
std::vector<int> DifferingCells(const FirstSolutions& solutions);

} // namespace celvo
