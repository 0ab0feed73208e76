#include "cli/png_writer.h"

#include <zlib.h>

#include <string_view>

namespace celvo {

namespace {

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
    PutWord(out, std::uint32_t(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32_z(crc, out.data() + typeStart, out.size() - typeStart);
    PutWord(out, std::uint32_t(crc));
}

} // namespace

std::vector<std::uint8_t> EncodePng(const RgbImage& image) {
    static constexpr std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> png(std::begin(SIGNATURE), std::end(SIGNATURE));

    std::vector<std::uint8_t> header;
    PutWord(header, std::uint32_t(image.Width()));
    PutWord(header, std::uint32_t(image.Height()));
    header.insert(header.end(),
                  {8, 2, 0, 0, 0}); // bit depth, RGB, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);

    // Each row is led by its filter byte, 0 for none.
    const std::size_t rowBytes = std::size_t(image.Width()) * 3;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        raw.push_back(0);
        const auto row = image.Samples().begin() + std::ptrdiff_t(rowBytes * y);
        raw.insert(raw.end(), row, row + std::ptrdiff_t(rowBytes));
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    // Only a lack of memory can make deflating a buffer into its bound fail.
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace celvo
