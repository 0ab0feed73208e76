#pragma once

#include "model/crossword.h"

#include <array>
#include <cstdint>

namespace celvo {

// Gives the crossword the first `count` colours (2..16) of `colors` and brings it into line: cells
// of a colour that no longer exists become CELL_EMPTY (crosses stay), clue slots of such a colour
// take colour 1 with their number and cross-out mark unchanged. Palette entries from `count` on
// keep their old values.
void ApplyPalette(CCrossword& crossword, std::uint8_t count,
                  const std::array<COLORREF, MAX_COLORS>& colors);

} // namespace celvo
