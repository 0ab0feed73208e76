#pragma once

#include "model/crossword_types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace celvo {

// BMP files written byte by byte for the import tests, independent of the codec under test.

// 16 distinct palette colours, none of them black or white.
const std::array<COLORREF, MAX_COLORS>& BmpTestPalette();

// A valid uncompressed 4-bit file. `indexRows` is the picture from the top row down, one hex digit
// (palette index 0..f) per pixel, all rows of one length. Every unused nibble and padding byte of
// a row is filled with `filler` (0..15), which a reader must ignore.
std::vector<std::uint8_t> FourBitBmp(const std::vector<std::string>& indexRows,
                                     const std::array<COLORREF, MAX_COLORS>& palette,
                                     std::uint8_t filler = 0);

// Valid 8-bit (256-entry palette) and 24-bit files of the given size, all pixels 0.
std::vector<std::uint8_t> EightBitBmp(int width, int height);
std::vector<std::uint8_t> TwentyFourBitBmp(int width, int height);

// The header fields of a 4-bit file of any size, even one no picture fits, followed by a grey
// palette and `pixelBytes` zero bytes; every size field is as the values given say.
struct BmpHeader {
    std::uint16_t type = 0x4D42;
    std::uint32_t fileSize = 0;
    std::uint32_t pixelsOffset = 118;
    std::uint32_t infoSize = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 4;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
};
std::vector<std::uint8_t> RawBmp(const BmpHeader& header, std::size_t pixelBytes);

// Overwrites a little-endian field in place.
void PatchLe16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value);
void PatchLe32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

} // namespace celvo
