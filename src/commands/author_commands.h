#pragma once

#include "commands/command_group.h"

#include <QString>

#include <functional>

namespace celvo {

class CStopSignal;

// The author's tools of the Edit menu: the crossword's size and palette, complete line logic
// (Shift+F5), the hint (Ctrl+H), the check of the crossword (F6) with its differences, and the
// fixes of an ambiguous picture.
class CAuthorCommands : public CCommandGroup {
public:
    using CCommandGroup::CCommandGroup;

    void OnChangeSize();
    void OnPalette();
    // Complete line logic from the cells as they stand, reported as F5 reports; nothing in
    // editor mode.
    void OnSolveByLineLogic();
    // Settles the one line complete line logic advances most and has the view outline its
    // cells; a contradiction or nothing to add is said and changes nothing. Solving mode.
    void OnHint();
    // Both modes: rates the clues on a worker thread behind the search's progress dialog, then
    // shows what it found, with the differences and the fixes on offer.
    void OnCheckCrossword();
    // Editor mode: single-cell changes of the picture that make its solution unique; the one
    // chosen is drawn and the clues are calculated again.
    void OnSuggestFixes();

private:
    // Runs `work` behind the progress dialog, which names it by `title` and `text`; false when
    // the user stopped it.
    bool RunInBackground(const QString& title, const QString& text,
                         const std::function<void(CStopSignal&)>& work);
};

} // namespace celvo
