#pragma once

#include "model/crossword.h"

namespace celvo {

// Pixel layout of the crossword on screen, in document pixels. Every item is an 11 x 11 box at a
// pitch of 10; the grid doubles every fifth line and its outer outline; a frame rings it all.
// The view, the hit test, the caret, window fitting and celvo-cli render all read these numbers.

constexpr int AREA_NONE = 0; // no item, also the empty corner
constexpr int AREA_TOP = 1;  // column clues: a = column, b = slot
constexpr int AREA_LEFT = 2; // row clues: a = slot, b = row
constexpr int AREA_GRID = 3; // cells: a = column, b = row

// right and bottom exclusive
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The black-outlined white rectangle around everything.
PixelRect FrameRect(const CCrossword& crossword);
// The empty block above the row clues and left of the column clues (one pixel without clues).
PixelRect CornerRect(const CCrossword& crossword);
// The whole scrollable area; 0 x 0 without a crossword.
PixelSize ScrollSize(const CCrossword* crossword);

} // namespace celvo
