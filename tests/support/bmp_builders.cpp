#include "bmp_builders.h"

#include <stdexcept>

namespace celvo {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutHeaders(std::vector<std::uint8_t>& out, const BmpHeader& h) {
    Put16(out, h.type);
    Put32(out, h.fileSize);
    Put32(out, 0);
    Put32(out, h.pixelsOffset);
    Put32(out, h.infoSize);
    Put32(out, std::uint32_t(h.width));
    Put32(out, std::uint32_t(h.height));
    Put16(out, h.planes);
    Put16(out, h.bitCount);
    Put32(out, h.compression);
    Put32(out, h.sizeImage);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
}

// A header whose sizes match a file of `paletteEntries` colours and rows of `stride` bytes.
BmpHeader ConsistentHeader(int width, int height, int bitCount, int paletteEntries,
                           std::uint32_t stride) {
    BmpHeader h;
    h.pixelsOffset = 54 + 4 * std::uint32_t(paletteEntries);
    h.width = width;
    h.height = height;
    h.bitCount = std::uint16_t(bitCount);
    h.sizeImage = std::uint32_t(height) * stride;
    h.fileSize = h.pixelsOffset + h.sizeImage;
    return h;
}

std::vector<std::uint8_t> ZeroPixelFile(int width, int height, int bitCount, int paletteEntries) {
    const std::uint32_t stride = 4 * ((std::uint32_t(width) * bitCount + 31) / 32);
    const BmpHeader h = ConsistentHeader(width, height, bitCount, paletteEntries, stride);
    std::vector<std::uint8_t> out;
    PutHeaders(out, h);
    for (int i = 0; i < paletteEntries; ++i)
        Put32(out, std::uint32_t(i * 0x010101));
    out.resize(h.fileSize, 0);
    return out;
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    throw std::invalid_argument(std::string("not a palette index: ") + ch);
}

} // namespace

const std::array<COLORREF, MAX_COLORS>& BmpTestPalette() {
    static const std::array<COLORREF, MAX_COLORS> palette = [] {
        std::array<COLORREF, MAX_COLORS> p{};
        for (int i = 0; i < MAX_COLORS; ++i)
            p[i] =
                MakeRgb(std::uint8_t(10 + i), std::uint8_t(100 + 2 * i), std::uint8_t(200 + 3 * i));
        return p;
    }();
    return palette;
}

std::vector<std::uint8_t> FourBitBmp(const std::vector<std::string>& indexRows,
                                     const std::array<COLORREF, MAX_COLORS>& palette,
                                     std::uint8_t filler) {
    const int height = int(indexRows.size());
    const int width = height ? int(indexRows[0].size()) : 0;
    const std::uint32_t stride = 4 * ((std::uint32_t(width) + 7) / 8);
    std::vector<std::uint8_t> out;
    PutHeaders(out, ConsistentHeader(width, height, 4, 16, stride));
    for (COLORREF c : palette) {
        out.push_back(std::uint8_t(c >> 16)); // blue
        out.push_back(std::uint8_t(c >> 8));  // green
        out.push_back(std::uint8_t(c));       // red
        out.push_back(0);
    }
    for (int r = height - 1; r >= 0; --r) {
        const std::string& row = indexRows[r];
        if (int(row.size()) != width)
            throw std::invalid_argument("rows of different lengths");
        for (std::uint32_t j = 0; j < stride; ++j) {
            const std::uint32_t left = 2 * j, right = left + 1;
            const int high = left < row.size() ? HexDigit(row[left]) : filler;
            const int low = right < row.size() ? HexDigit(row[right]) : filler;
            out.push_back(std::uint8_t((high << 4) | low));
        }
    }
    return out;
}

std::vector<std::uint8_t> EightBitBmp(int width, int height) {
    return ZeroPixelFile(width, height, 8, 256);
}

std::vector<std::uint8_t> TwentyFourBitBmp(int width, int height) {
    return ZeroPixelFile(width, height, 24, 0);
}

std::vector<std::uint8_t> RawBmp(const BmpHeader& header, std::size_t pixelBytes) {
    std::vector<std::uint8_t> out;
    PutHeaders(out, header);
    for (int i = 0; i < 16; ++i)
        Put32(out, std::uint32_t(i * 0x111111));
    out.resize(out.size() + pixelBytes, 0);
    return out;
}

void PatchLe16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
    bytes.at(offset) = std::uint8_t(value);
    bytes.at(offset + 1) = std::uint8_t(value >> 8);
}

void PatchLe32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    PatchLe16(bytes, offset, std::uint16_t(value));
    PatchLe16(bytes, offset + 2, std::uint16_t(value >> 16));
}

} // namespace celvo
