#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace celvo {

// The one BMP layout the editor reads and writes: a BITMAPFILEHEADER (14 bytes), a
// BITMAPINFOHEADER (40 bytes), 16 RGBQUAD palette entries (blue, green, red, reserved) and the
// pixel rows at 4 bits per pixel, bottom row first, every row padded to a multiple of 4 bytes. All
// numbers are little-endian.

constexpr std::size_t BMP_HEADERS_SIZE = 54;   // both headers
constexpr std::size_t BMP_PIXELS_OFFSET = 118; // headers and the 64 palette bytes
constexpr std::uint32_t BMP_INFO_HEADER_SIZE = 40;
constexpr std::uint16_t BMP_TYPE = 0x4D42; // "BM"

// Byte offsets of the header fields.
constexpr std::size_t BMP_OFF_TYPE = 0;
constexpr std::size_t BMP_OFF_FILE_SIZE = 2;
constexpr std::size_t BMP_OFF_PIXELS_OFFSET = 10;
constexpr std::size_t BMP_OFF_INFO_SIZE = 14;
constexpr std::size_t BMP_OFF_WIDTH = 18;
constexpr std::size_t BMP_OFF_HEIGHT = 22;
constexpr std::size_t BMP_OFF_PLANES = 26;
constexpr std::size_t BMP_OFF_BIT_COUNT = 28;
constexpr std::size_t BMP_OFF_COMPRESSION = 30;
constexpr std::size_t BMP_OFF_SIZE_IMAGE = 34;
constexpr std::size_t BMP_OFF_PALETTE = 54;

// Palette index that stands for the crossword's background.
constexpr std::uint8_t BMP_BACKGROUND_INDEX = 15;

// The largest picture that can become a crossword is 255 x 255.
constexpr std::int64_t BMP_MAX_SIDE = 255;

// Byte length of one pixel row of `width` pixels: 4 x ((width + 7) div 8). Wide enough for any
// width a header can hold, negative ones included.
constexpr std::int64_t BmpStride(std::int64_t width) {
    return 4 * ((width + 7) / 8);
}

// The longest file that can hold an acceptable picture; nothing beyond it is ever needed.
constexpr std::size_t BMP_LARGEST_FILE = BMP_PIXELS_OFFSET + BMP_MAX_SIDE * BmpStride(BMP_MAX_SIDE);

std::uint16_t ReadLe16(const std::uint8_t* p);
std::uint32_t ReadLe32(const std::uint8_t* p);
void AppendLe16(std::vector<std::uint8_t>& out, std::uint16_t value);
void AppendLe32(std::vector<std::uint8_t>& out, std::uint32_t value);

} // namespace celvo
