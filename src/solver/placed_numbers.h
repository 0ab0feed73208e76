#pragma once

#include "solver/line_solver.h"

#include <cstdint>
#include <span>
#include <vector>

namespace celvo {

class CCrossword;

// Clue numbers that the user's cells have placed: a closed block (a maximal stretch of one colour
// whose ends touch a cross, the edge or another colour) is matched to a number when that number
// is the only one of the line's runs that some arrangement consistent with every cell of the line
// can put exactly on the block. A block two numbers could be stays unmatched, so a number is only
// ever marked when the cells leave no doubt which one it is.
//
// Feasibility comes from two sweeps over the line (runs fitted from the left end and from the
// right end), so a line costs O(length x runs).

// One flag per run of `runs` (line order): true when a closed block of `cells` is that run.
// `cells`: CELL_EMPTY undetermined, CELL_CROSS background, else a colour. All false when no
// arrangement fits the cells.
std::vector<bool> PlacedRuns(std::span<const std::uint8_t> cells, std::span<const LineRun> runs);

// The placed numbers of every list, slot by slot as the clue tables hold them: [column][slot]
// and [row][slot], an empty slot never placed.
struct PlacedNumbers {
    std::vector<std::vector<bool>> columns, rows;
    bool operator==(const PlacedNumbers&) const = default;
};
PlacedNumbers FindPlacedNumbers(const CCrossword& crossword);

// Crosses out each number placed in `after` and not in `before`, and clears the mark of each one
// placed in `before` and not in `after`; what the user marked by hand on other numbers stays.
// True when a mark changed.
bool CrossOutPlacedNumbers(CCrossword& crossword, const PlacedNumbers& before,
                           const PlacedNumbers& after);

} // namespace celvo
