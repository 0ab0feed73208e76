#pragma once

#include "solver/fix_suggestions.h"

#include <vector>

namespace celvo {

class CCrossword;

// Changes an ambiguous picture cell by cell until its clues have one solution. The first two
// solutions show one ambiguity at a time (where they differ); each step asks for the single-cell
// changes that settle it, of those the ones that leave the fewest cells where the next first two
// solutions differ (none, when a change makes the picture unique), and takes the one nearest the
// centre of the cells that differ now, so the picture changes where the ambiguity is rather than at
// its top-left corner. No step gives a cell a value it had before, so the steps never undo each
// other.
struct MadeUnique {
    enum class End {
        Unique,       // the clues of the picture with `changes` applied have one solution
        LimitReached, // `maxChanges` were applied and it is still ambiguous
        NoChange,     // no change left that keeps a valid puzzle
        NoPicture,    // no cell of the picture is coloured
        ClueFault,    // the picture's calculated clues fail the check: `clueFault`
        Stopped,
    };
    End end = End::Unique;
    Notice clueFault;
    int differingBefore = 0;        // cells where the first two solutions differ at the start
    int differingAfter = 0;         // and after the changes (0 when unique)
    std::vector<FixChange> changes; // in the order applied
};

MadeUnique MakeUnique(const CCrossword& picture, int maxChanges, CStopSignal* stop = nullptr,
                      unsigned threads = 0);

} // namespace celvo
