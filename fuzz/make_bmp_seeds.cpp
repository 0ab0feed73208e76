// Writes the seed corpus of the BMP fuzzer into a folder: tiny uncompressed 16-colour pictures in
// the one layout the import takes (118-byte headers with the palette, rows bottom first, two pixels
// a byte, each row padded to 4 bytes), chosen to reach padding, colour compaction and the picture
// that is all background.

#include "seed_folder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t HEADERS_SIZE = 118;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// `rows` from the top, one hexadecimal digit (a palette index) per pixel.
std::vector<std::uint8_t> Picture(const std::vector<std::string>& rows) {
    const std::uint32_t width = std::uint32_t(rows[0].size());
    const std::uint32_t height = std::uint32_t(rows.size());
    const std::uint32_t stride = 4 * ((width + 7) / 8);
    const std::uint32_t fileSize = HEADERS_SIZE + height * stride;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, fileSize);
    Put32(out, 0);
    Put32(out, HEADERS_SIZE);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);
    Put32(out, fileSize - HEADERS_SIZE);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (std::uint32_t i = 0; i < 16; ++i) { // blue, green, red, reserved
        out.push_back(std::uint8_t(17 * i));
        out.push_back(std::uint8_t(255 - 13 * i));
        out.push_back(std::uint8_t(40 * i));
        out.push_back(0);
    }
    for (std::uint32_t r = height; r-- > 0;) {
        std::vector<std::uint8_t> row(stride, 0);
        for (std::uint32_t c = 0; c < width; ++c) {
            const std::uint8_t p = std::uint8_t(std::stoi(rows[r].substr(c, 1), nullptr, 16));
            row[c / 2] |= c % 2 == 0 ? std::uint8_t(p << 4) : p;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    CSeedFolder folder;
    if (!folder.Open(argc, argv))
        return 2;
    folder.Write("dot-1x1.bmp", Picture({"4"}));
    folder.Write("two-colours-3x2.bmp", Picture({"f4f", "44f"}));
    folder.Write("padded-10x3.bmp", Picture({"0123456789", "abcdeffedc", "ffffffffff"}));
    folder.Write("no-background-4x2.bmp", Picture({"07e0", "e70e"}));
    folder.Write("all-background-2x2.bmp", Picture({"ff", "ff"}));
    // A heart on a stem.
    folder.Write("heart-5x5.bmp", Picture({"f0f0f", "00000", "00000", "f000f", "ff1ff"}));
    return folder.ExitCode();
}
