#pragma once

#include "model/crossword_types.h"

#include <cstdint>
#include <vector>

namespace celvo {

class CCrossword;

// A hint for a user who is solving: the one line that complete line logic advances most from
// the cells as the user has them (never from a hidden answer), and the cells it settles there.
struct Hint {
    enum class Kind {
        Advance,       // `line` settles `cells`
        Contradiction, // `result` names the first line (rows, then columns) the cells contradict
        NoAdvance,     // no line settles a cell: `result` is SOLVED or STUCK
    };
    struct Cell {
        int row = 0, column = 0;
        std::uint8_t value = 0; // a colour or CELL_CROSS
    };
    Kind kind = Kind::NoAdvance;
    SolveResult result;
    bool isRow = true;
    int index = 0;           // of the row or column, from 0
    std::vector<Cell> cells; // in the line's order
};

// Solves each line alone with the exact line solver from the crossword's cells and picks the
// one that settles most cells; a tie goes to a row before a column, then to the lower index.
// Clues must have passed the check. Changes nothing.
Hint FindHint(const CCrossword& crossword);

// Writes the hint's cells into the crossword's grid.
void ApplyHint(CCrossword& crossword, const Hint& hint);

} // namespace celvo
