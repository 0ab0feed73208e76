#include "bmp/bmp_export.h"

#include "bmp/bmp_format.h"
#include "model/atomic_file.h"

#include <algorithm>

namespace celvo {

namespace {

std::uint8_t PixelIndex(std::uint8_t cell) {
    if (cell == CELL_EMPTY || cell == CELL_CROSS)
        return BMP_BACKGROUND_INDEX;
    return std::uint8_t((cell - 1) & 0x0F);
}

void AppendRgbQuad(std::vector<std::uint8_t>& out, COLORREF color) {
    out.push_back(std::uint8_t(color >> 16)); // blue
    out.push_back(std::uint8_t(color >> 8));  // green
    out.push_back(std::uint8_t(color));       // red
    out.push_back(0);
}

void AppendHeaders(std::vector<std::uint8_t>& out, int width, int height, std::uint32_t stride) {
    const std::uint32_t imageSize = std::uint32_t(height) * stride;
    AppendLe16(out, BMP_TYPE);
    AppendLe32(out, std::uint32_t(BMP_PIXELS_OFFSET) + imageSize);
    AppendLe16(out, 0); // reserved
    AppendLe16(out, 0);
    AppendLe32(out, std::uint32_t(BMP_PIXELS_OFFSET));
    AppendLe32(out, BMP_INFO_HEADER_SIZE);
    AppendLe32(out, std::uint32_t(width));
    AppendLe32(out, std::uint32_t(height)); // positive: bottom row first
    AppendLe16(out, 1);                     // planes
    AppendLe16(out, 4);                     // bits per pixel
    AppendLe32(out, 0);                     // uncompressed
    AppendLe32(out, imageSize);
    for (int i = 0; i < 4; ++i) // resolution and colour counts
        AppendLe32(out, 0);
}

void AppendPalette(std::vector<std::uint8_t>& out, const CCrossword& crossword) {
    const int used = std::min<int>(crossword.m_nColors, MAX_COLORS);
    for (int index = 0; index < BMP_BACKGROUND_INDEX; ++index)
        AppendRgbQuad(out, index + 1 < used ? crossword.m_colors[index + 1] : 0);
    AppendRgbQuad(out, crossword.m_colors[0]);
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const CCrossword& crossword) {
    const int width = crossword.m_nCols;
    const int height = crossword.m_nRows;
    const std::uint32_t stride = std::uint32_t(BmpStride(width));
    std::vector<std::uint8_t> out;
    out.reserve(BMP_PIXELS_OFFSET + std::size_t(height) * stride);
    AppendHeaders(out, width, height, stride);
    AppendPalette(out, crossword);

    std::vector<std::uint8_t> row(stride);
    for (int r = height - 1; r >= 0; --r) {
        const std::uint8_t* cells = crossword.m_cells[r];
        for (std::uint32_t j = 0; j < stride; ++j) {
            const int left = int(2 * j), right = left + 1;
            const std::uint8_t high = left < width ? PixelIndex(cells[left]) : BMP_BACKGROUND_INDEX;
            const std::uint8_t low =
                right < width ? PixelIndex(cells[right]) : BMP_BACKGROUND_INDEX;
            row[j] = std::uint8_t((high << 4) | low);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bool WriteBmpFile(const CCrossword& crossword, const std::string& path, Notice* error) {
    return WriteFileAtomically(path, EncodeBmp(crossword), error);
}

} // namespace celvo
