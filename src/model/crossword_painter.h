#pragma once

#include "model/crossword.h"
#include "model/pixel_sink.h"

#include <cstdint>

namespace celvo {

// The one implementation of the crossword's drawing, shared by the window and celvo-cli render so
// the two can never draw differently.

// The view's background outside the frame: the window colour of the default desktop palette, so
// a rendered picture matches the window.
constexpr COLORREF VIEW_BACKGROUND = MakeRgb(239, 239, 239);

// One grid cell showing `value` (0..15 a palette colour, CELL_CROSS background with a cross).
// Indices must be valid.
void DrawCell(const CCrossword& crossword, int column, int row, std::uint8_t value,
              IPixelSink& sink);

// Everything: frame, corner, every clue slot, every cell. Nothing outside the frame is touched.
// thinStrike selects the one-pixel cross-out stroke, otherwise it is two pixels wide.
void PaintCrossword(const CCrossword& crossword, IPixelSink& sink, bool thinStrike);

} // namespace celvo
