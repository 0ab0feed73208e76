#pragma once

#include "model/notice.h"
#include "solver/stop_signal.h"

#include <vector>

namespace celvo {

class CCrossword;

// Checks what a solver has painted and crossed so far against the clues, never revealing an
// open cell. With one solution every marked cell is compared with it; with two or more only the
// cells that complete line logic settles from the clues alone are, since any other cell can
// still go either way.
struct ProgressCheck {
    enum class End {
        Checked,    // `wrong` and `checked` below
        ClueFault,  // the clue check failed: `clueFault`
        NoSolution, // the clues have no solution
        Stopped,
    };
    struct Cell {
        int row = 0, column = 0; // from 0
        bool operator==(const Cell&) const = default;
    };
    End end = End::Checked;
    Notice clueFault;
    bool unique = false;     // the clues have exactly one solution
    int checked = 0;         // marked cells compared
    std::vector<Cell> wrong; // marked cells that contradict, in row-major order
};

// `crossword`: clues and the solver's cells (CELL_EMPTY open, CELL_CROSS a cross, else a colour).
ProgressCheck CheckProgress(const CCrossword& crossword, CStopSignal* stop = nullptr);

} // namespace celvo
