#pragma once

#include "model/crossword.h"

namespace celvo {

// The clue check run before a crossword may be solved: every number in range, every colour valid,
// no hole in a list, every line's numbers able to fit in it, and for each colour the same total
// on the left as on top. Rows come before columns, the colour totals last; within a line the
// holes, then the slots in order (number before colour), then the minimal length.

// Checks the clue tables and reports the first fault through the sink (at most one notice).
// True when every check passes. A count byte holding the crossed-out mark alone is made an empty
// slot in every line the check reaches, which is why it takes the crossword to write.
bool CheckClues(CCrossword& crossword, ISolverMessageSink& sink);

} // namespace celvo
