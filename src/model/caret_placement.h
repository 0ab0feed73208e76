#pragma once

#include "model/crossword.h"
#include "model/crossword_layout.h"

#include <cstdint>

namespace celvo {

// Where the clue-entry caret goes: its box and the scrolling that brings the box into view.

constexpr int CARET_SIZE = 11; // the caret covers one whole box

// Pulls a caret slot past its block's depth back to the last slot (with a depth of 0 the slot
// becomes 255 and so finds no box) and finds the caret item's box. False, with `area` set to
// AREA_NONE, when the item does not exist; the caret then stays hidden.
bool LocateCaret(const CCrossword& crossword, Area& area, std::uint8_t& x, std::uint8_t& y,
                 int& boxX, int& boxY);

// The scroll position along one axis that brings a box at document offset `boxPos` into a client
// extent of `clientSize` at scroll position `scrollPos`: a box before the client's start comes to
// its start, one past its end to its end. When the client is smaller than a box, the box's start
// is kept on the client's start, so one step always settles it. `boxSize` is the box's extent in
// the same units (a zoomed view's boxes are larger).
int ScrollToShowBox(int boxPos, int scrollPos, int clientSize, int boxSize = CARET_SIZE);

} // namespace celvo
