#pragma once

#include "model/cell_grid.h"
#include "model/crossword.h"
#include "model/crossword_types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace celvo {

// BMP import: an uncompressed 16-colour picture becomes a crossword, one cell per pixel.
//
// Pixel index p becomes colour (p + 1) mod 16, so palette entry 15 is the background and entries
// 0..14 are the picture colours 1..15. Only the picture colours that occur stay; they are
// renumbered from 1 in the order of their index and their palette entries move down with them.
// Entries past the new colour count keep what the rotated palette held there after the moves.

// An accepted picture in crossword colours.
struct BmpPicture {
    std::uint8_t nCols = 0; // 1..255
    std::uint8_t nRows = 0; // 1..255
    // 1 + the number of picture colours that occur: 1 when the picture is all background.
    std::uint8_t nColors = 1;
    std::array<COLORREF, MAX_COLORS> colors{}; // entry 0 the background
    CellGrid<std::uint8_t> cells;              // [row][column], row 0 the top of the picture

    bool IsAllBackground() const { return nColors == 1; }
};

// The outcome of decoding: a picture, or the refusal to show (BmpWrongFormat .. BmpBadSize, in
// the order the checks run; nothing has changed then).
struct BmpDecoded {
    std::optional<BmpPicture> picture;
    Notice refusal;
};

// Decodes a BMP file. `fileLength` is the length of the whole file and `head` its first bytes: at
// least min(fileLength, BMP_LARGEST_FILE) of them, since no acceptable file is longer. The checks
// run in a fixed order and the first that fails gives the refusal; every size is computed in 64
// bits, so no header value can wrap around.
BmpDecoded DecodeBmp(std::span<const std::uint8_t> head, std::uint64_t fileLength);

// The palette an all-background picture takes instead of its own (the user's default palette).
struct BmpFallbackPalette {
    std::uint8_t nColors = 2; // 2..16
    std::array<COLORREF, MAX_COLORS> colors{};
};

// The default palette when the user has saved none: white background, every colour black.
BmpFallbackPalette BuiltInDefaultPalette();

// The crossword that import installs: the picture's size, colours and cells, clues calculated
// from the cells, blank flag as a new crossword has it. An all-background picture takes
// `fallback` (count and all 16 colours, background included) and so gets no clues.
std::unique_ptr<CCrossword> BuildImportedCrossword(const BmpPicture& picture,
                                                   const BmpFallbackPalette& fallback);

} // namespace celvo
