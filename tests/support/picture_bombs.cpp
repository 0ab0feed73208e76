#include "picture_bombs.h"

#include <algorithm>
#include <string>
#include <zlib.h>

namespace celvo {

namespace {

std::vector<std::uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

void Append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

void BigEndian(std::vector<std::uint8_t>& to, std::uint32_t n) {
    to.insert(to.end(), {std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8),
                         std::uint8_t(n)});
}

void LittleEndian(std::vector<std::uint8_t>& to, std::uint32_t n, int bytes) {
    for (int i = 0; i < bytes; ++i)
        to.push_back(std::uint8_t(n >> (8 * i)));
}

void PngChunk(std::vector<std::uint8_t>& to, const char* type,
              const std::vector<std::uint8_t>& data) {
    BigEndian(to, std::uint32_t(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    Append(body, data);
    Append(to, body);
    BigEndian(to, std::uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

} // namespace

std::vector<std::uint8_t> SixteenBitPgm(int width, int height) {
    std::vector<std::uint8_t> file =
        Text("P5\n" + std::to_string(width) + " " + std::to_string(height) + "\n65535\n");
    for (int i = 0; i < width * height; ++i)
        file.insert(file.end(), {0x80, 0x00});
    return file;
}

std::vector<std::uint8_t> TruncatedRleHdr() {
    std::vector<std::uint8_t> file = Text("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 64 +X 64\n");
    // A run-length row of 64 pixels: its marker, then half a run.
    file.insert(file.end(), {2, 2, 0, 64, 0x85});
    return file;
}

std::vector<std::uint8_t> TinyHdrOfHugeSize() {
    std::vector<std::uint8_t> file =
        Text("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 20000 +X 8000\n");
    file.insert(file.end(), {0x80, 0x80, 0x80, 0x80});
    return file;
}

std::vector<std::uint8_t> PngOfHeaderSize(std::uint32_t width, std::uint32_t height,
                                          std::uint8_t bitDepth, std::uint8_t colorType) {
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    BigEndian(header, width);
    BigEndian(header, height);
    header.insert(header.end(), {bitDepth, colorType, 0, 0, 0});
    PngChunk(file, "IHDR", header);
    // A zlib stream of a few zero bytes.
    PngChunk(file, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    PngChunk(file, "IEND", {});
    return file;
}

std::vector<std::uint8_t> TruncatedTga() {
    // Uncompressed truecolour, 255 x 255 at 24 bits.
    std::vector<std::uint8_t> file{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    LittleEndian(file, 255, 2);
    LittleEndian(file, 255, 2);
    file.insert(file.end(), {24, 0, 1, 2, 3});
    return file;
}

std::vector<std::uint8_t> TruncatedBmp() {
    std::vector<std::uint8_t> file{'B', 'M'};
    const std::uint32_t stride = (255 * 3 + 3) / 4 * 4;
    LittleEndian(file, 54 + stride * 255, 4);
    LittleEndian(file, 0, 4);
    LittleEndian(file, 54, 4);
    LittleEndian(file, 40, 4);
    LittleEndian(file, 255, 4);
    LittleEndian(file, 255, 4);
    LittleEndian(file, 1, 2);
    LittleEndian(file, 24, 2);
    for (int i = 0; i < 6; ++i)
        LittleEndian(file, 0, 4);
    file.insert(file.end(), {1, 2, 3});
    return file;
}

std::vector<std::uint8_t> TruncatedPsd() {
    std::vector<std::uint8_t> file = Text("8BPS");
    file.insert(file.end(), {0, 1, 0, 0, 0, 0, 0, 0, 0, 3});
    BigEndian(file, 255);
    BigEndian(file, 255);
    file.insert(file.end(), {0, 8, 0, 3});
    BigEndian(file, 0); // no colour mode data
    return file;
}

std::vector<std::uint8_t> TruncatedPnm() {
    std::vector<std::uint8_t> file = Text("P6\n255 255\n255\n");
    file.insert(file.end(), {1, 2, 3});
    return file;
}

std::vector<std::uint8_t> CutShort(std::vector<std::uint8_t> file, std::size_t keep) {
    file.resize(std::min(keep, file.size()));
    return file;
}

} // namespace celvo
