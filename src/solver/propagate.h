#pragma once

#include "model/crossword.h"

namespace celvo {

// Propagation: the line solver over every row from the top, then every column from the left,
// again and again until a whole pass changes no cell. Each line writes its deductions into the
// grid at once; a contradiction ends it there, keeping what was found before.

// Works in place on the crossword's cells: SOLVED, STUCK, or CONTRADICTION naming the line.
SolveResult Propagate(CCrossword& crossword);

// Clears the crossed-out marks of the clues, checks the clues (CheckClues, its fault given to
// `sink`; then CLUES_FAILED), then propagates.
SolveResult CheckAndPropagate(CCrossword& crossword, ISolverMessageSink& sink);

} // namespace celvo
