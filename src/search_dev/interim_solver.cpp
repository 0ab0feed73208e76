// Temporary stand-in until the overlap solver is merged: no clue check, no deductions.
#include "crossword.h"

SolveResult CCrossword::Propagate() {
    for (auto cell : m_cells.Data())
        if (cell == CELL_EMPTY)
            return SolveResult::NoLine(SolveResult::STUCK);
    return SolveResult::NoLine(SolveResult::SOLVED);
}

SolveResult CCrossword::CheckAndPropagate(bool, ISolverMessageSink&) {
    ResetMarks(true, false);
    return Propagate();
}
