#pragma once

#include "commands/command_group.h"

namespace celvo {

// The solver's comforts of the Edit menu: the check of the cells solved so far, and, for an
// author, changing an ambiguous picture until its solution is unique.
class CPlayerCommands : public CCommandGroup {
public:
    using CCommandGroup::CCommandGroup;

    // The most cells Make unique changes before it gives up.
    static constexpr int MAKE_UNIQUE_LIMIT = 50;

    // Solving mode: compares the painted and crossed cells with what the clues settle, on a
    // worker thread; the view outlines the wrong ones in red until the next edit or Esc, and a
    // message says how many there are. Open cells are never shown.
    void OnCheckProgress();
    // Editor mode: changes the picture cell by cell until its solution is unique, shows the
    // changed cells and, if the user agrees, applies them and the clues they give as one step.
    void OnMakeUnique();
};

} // namespace celvo
