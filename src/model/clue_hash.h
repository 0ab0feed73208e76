#pragma once

#include <cstdint>

namespace celvo {

class CCrossword;

// A fingerprint of the puzzle the clues pose: the size, the number of colours and every line's
// numbers with their colours, in order. Empty slots (the clue depths) and crossed-out marks do
// not count, so crossing numbers out while solving, or another depth, keeps it; the palette's
// RGB values do not count either. FNV-1a, 64 bits: for finding a puzzle again, not for security.
std::uint64_t CluesHash(const CCrossword& crossword);

} // namespace celvo
