#include "png_reader.h"

#include <zlib.h>

#include <cstring>

namespace celvo {

namespace {

std::uint32_t Word(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

} // namespace

std::optional<RgbImage> DecodePng(const std::vector<std::uint8_t>& png, std::string& error) {
    static constexpr std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || std::memcmp(png.data(), SIGNATURE, 8) != 0) {
        error = "no PNG signature";
        return std::nullopt;
    }
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> packed;
    bool ended = false;
    for (std::size_t at = 8; !ended;) {
        if (png.size() - at < 12) {
            error = "truncated chunk";
            return std::nullopt;
        }
        const std::uint32_t length = Word(&png[at]);
        if (png.size() - at - 12 < length) {
            error = "truncated chunk";
            return std::nullopt;
        }
        const std::uint8_t* type = &png[at + 4];
        const std::uint8_t* data = type + 4;
        if (crc32_z(0, type, length + 4) != Word(data + length)) {
            error = "bad CRC";
            return std::nullopt;
        }
        const std::string name(type, type + 4);
        if (name == "IHDR") {
            if (length != 13 || data[8] != 8 || data[9] != 2 || data[10] != 0 || data[11] != 0 ||
                data[12] != 0) {
                error = "not 8-bit RGB without interlace";
                return std::nullopt;
            }
            width = Word(data);
            height = Word(data + 4);
        } else if (name == "IDAT") {
            packed.insert(packed.end(), data, data + length);
        } else if (name == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    const std::size_t rowBytes = std::size_t(width) * 3 + 1;
    std::vector<std::uint8_t> raw(rowBytes * height);
    uLongf rawSize = uLongf(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = "bad image data";
        return std::nullopt;
    }
    RgbImage image(int(width), int(height), 0);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = &raw[rowBytes * y];
        if (row[0] != 0) {
            error = "filtered row";
            return std::nullopt;
        }
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = row + 1 + 3 * x;
            image.SetPixel(int(x), int(y), MakeRgb(p[0], p[1], p[2]));
        }
    }
    return image;
}

} // namespace celvo
