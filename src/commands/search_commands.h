#pragma once

#include "commands/command_group.h"

namespace celvo {

// Edit > "Решить кроссворд" (F5) and "Найти все решения" (Ctrl+F5), in solving mode only.
class CSearchCommands : public CCommandGroup {
public:
    using CCommandGroup::CCommandGroup;

    // Propagation on the crossword being solved, the grid repainted, the outcome reported.
    void OnSolve();
    // The all-solutions search on a worker thread; the document counts as modified.
    void OnFindAllSolutions();
};

} // namespace celvo
