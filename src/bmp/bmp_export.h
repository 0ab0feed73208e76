#pragma once

#include "model/crossword.h"

#include <cstdint>
#include <string>
#include <vector>

namespace celvo {

// BMP export: the grid as an uncompressed 16-colour picture that import accepts, one pixel per
// cell; the clues are not written.
//
// Palette entries 0..n-2 are the colours 1..n-1, entries n-1..14 are black and entry 15 is the
// background. Colour k is pixel index k - 1; background, undetermined cells and crosses are all
// index 15, and so is every pixel past the last column (a padding byte is 0xFF).

// The whole file image of `crossword`'s grid.
std::vector<std::uint8_t> EncodeBmp(const CCrossword& crossword);

// Writes the picture to `path` through the project's safe save; the crossword is not changed.
// False with the notice in `error` (when given) on any failure.
bool WriteBmpFile(const CCrossword& crossword, const std::string& path, Notice* error);

} // namespace celvo
