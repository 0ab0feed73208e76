#pragma once

#include "model/crossword.h"

#include <cstdint>
#include <memory>

namespace celvo {

// A crossword of the new size with the old one's colours, carrying over the cells of the common
// rectangle and each common line's clue entries nearest to the grid: a deeper list gets empty
// slots in front, a shallower one loses the entries farthest from the grid.
std::unique_ptr<CCrossword> ResizeCrossword(const CCrossword& old, std::uint8_t nCols,
                                            std::uint8_t nRows, std::uint8_t nLeftDepth,
                                            std::uint8_t nTopDepth);

} // namespace celvo
