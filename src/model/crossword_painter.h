#pragma once

#include "model/crossword.h"
#include "model/crossword_layout.h"
#include "model/pixel_sink.h"

#include <cstdint>

namespace celvo {

// The one implementation of the crossword's drawing, shared by the window and celvo-cli render so
// the two can never draw differently.

// The view's background outside the frame: the window colour of the default desktop palette, so
// a rendered picture matches the window.
constexpr COLORREF VIEW_BACKGROUND = MakeRgb(239, 239, 239);

// The ink of digits and strokes on `fill`: white on a dark fill, black on a light one.
COLORREF ChooseInk(COLORREF fill);

// One 3 x 7 glyph of the built-in digit font with its top-left pixel at (x, y); nothing for a
// value outside 0..9.
void DrawDigit(int x, int y, int digit, COLORREF ink, IPixelSink& sink);

// One clue slot (AREA_TOP or AREA_LEFT): its box in the run's colour, the number (1..99; an
// empty slot or 100..127 shows the box alone) and, when crossed out, the stroke. Nothing for an
// item outside the clue blocks.
void DrawClue(const CCrossword& crossword, const Item& clue, IPixelSink& sink, bool thinStrike);

// One grid cell showing `value` (0..15 a palette colour, CELL_CROSS background with a cross).
// Indices must be valid.
void DrawCell(const CCrossword& crossword, int column, int row, std::uint8_t value,
              IPixelSink& sink);

// Everything: frame, corner, every clue slot, every cell. Nothing outside the frame is touched.
// thinStrike selects the one-pixel cross-out stroke, otherwise it is two pixels wide.
void PaintCrossword(const CCrossword& crossword, IPixelSink& sink, bool thinStrike);

} // namespace celvo
