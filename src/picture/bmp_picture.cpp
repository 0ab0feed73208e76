// BMP of any uncompressed depth (1, 4, 8, 16, 24 or 32 bits, with or without bit fields; rows
// bottom up or top down; the OS/2 header too). The 16-colour layout the crossword import reads
// exactly goes through the BMP codec before this; compressed BMPs are not read.

#include "picture/picture_formats.h"

#include <algorithm>
#include <array>
#include <bit>

namespace celvo {

namespace {

constexpr std::uint32_t BI_RGB = 0, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6;
constexpr std::uint64_t BMP_FIXED_BYTES = std::uint64_t(64) << 10;

std::uint32_t U16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}
std::uint32_t U32(const std::uint8_t* p) {
    return U16(p) | U16(p + 2) << 16;
}

// One channel of a bit-field pixel, widened to 8 bits by repeating its bits (so the largest
// value becomes 255), or narrowed to its top 8.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m = 0) : mask(m) {
        if (mask != 0) {
            shift = std::countr_zero(mask);
            bits = std::bit_width(mask >> shift);
        }
    }
    std::uint8_t Of(std::uint32_t pixel) const {
        if (bits == 0)
            return 0; // no field: the channel is dark
        const std::uint32_t v = (pixel & mask) >> shift;
        if (bits >= 8)
            return std::uint8_t(v >> (bits - 8));
        std::uint32_t x = v << (8 - bits);
        for (int filled = bits; filled < 8; filled *= 2)
            x |= x >> filled;
        return std::uint8_t(x);
    }
};

} // namespace

DecodedPicture DecodeBmpPicture(const PictureSource& source) {
    const std::uint8_t* const file = source.data;
    const std::size_t size = source.size;
    if (size < 26)
        return Refused(NoticeKind::PictureDamaged);
    const std::uint32_t headerSize = U32(file + 14);
    const bool core = headerSize == 12; // OS/2: 16-bit sizes, 3-byte palette entries
    if (!core && headerSize < 40)
        return Refused(NoticeKind::PictureDamaged);
    if (std::uint64_t(14) + headerSize > size)
        return Refused(NoticeKind::PictureDamaged);
    const std::uint8_t* const info = file + 14;
    const std::int64_t width = core ? std::int64_t(U16(info + 4)) : std::int32_t(U32(info + 4));
    std::int64_t height = core ? std::int64_t(U16(info + 6)) : std::int32_t(U32(info + 8));
    const std::uint32_t planes = U16(info + (core ? 8 : 12));
    const std::uint32_t depth = U16(info + (core ? 10 : 14));
    const std::uint32_t compression = core ? BI_RGB : U32(info + 16);
    const bool topDown = height < 0;
    height = topDown ? -height : height;

    const bool fields = compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS;
    if (compression != BI_RGB && !(fields && (depth == 16 || depth == 32)))
        return Refused(NoticeKind::PictureUnreadable);
    if (planes != 1 ||
        (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32))
        return Refused(NoticeKind::PictureDamaged);

    DecodedPicture out;
    if (!AdmitPicture(source, int(std::clamp<std::int64_t>(width, 0, 1 << 30)),
                      int(std::min<std::int64_t>(height, 1 << 30)), BMP_FIXED_BYTES, out))
        return out;

    // The masks: in the header from version 2 on, else right after a 40-byte header.
    std::array<std::uint32_t, 4> masks{};
    std::size_t tableAt = 14 + headerSize;
    if (fields) {
        const int count = compression == BI_ALPHABITFIELDS ? 4 : 3;
        const std::size_t at = 14 + 40;
        if (headerSize == 40)
            tableAt += 4 * std::size_t(count);
        if (tableAt > size || at + 4 * std::size_t(count) > size)
            return Refused(NoticeKind::PictureDamaged);
        for (int i = 0; i < count; ++i)
            masks[std::size_t(i)] = U32(file + at + 4 * std::size_t(i));
        if (headerSize >= 56)
            masks[3] = U32(file + at + 12);
    } else if (depth == 16) {
        masks = {0x7C00, 0x03E0, 0x001F, 0};
    } else if (depth == 32) {
        masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);

    // The palette; indices past it are black, as they have always been read.
    std::array<std::array<std::uint8_t, 4>, 256> palette{};
    for (auto& entry : palette)
        entry = {0, 0, 0, 255};
    if (depth <= 8) {
        const std::uint32_t used = core ? 0 : U32(info + 32);
        const std::size_t entrySize = core ? 3 : 4;
        std::size_t count = used == 0 || used > (1u << depth) ? (1u << depth) : used;
        count = std::min(count, (size - std::min(size, tableAt)) / entrySize);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* p = file + tableAt + i * entrySize;
            palette[i] = {p[2], p[1], p[0], 255};
        }
    }

    const std::uint32_t offset = U32(file + 10);
    const std::uint64_t stride = (std::uint64_t(width) * depth + 31) / 32 * 4;
    if (offset < 14 + headerSize || std::uint64_t(offset) + stride * std::uint64_t(height) > size)
        return Refused(NoticeKind::PictureDamaged); // cut short

    AllocatePicture(out, out.width, out.height);
    bool anyAlpha = false;
    for (std::int64_t r = 0; r < height; ++r) {
        const std::uint8_t* line = file + offset + std::size_t(r) * stride;
        const std::int64_t y = topDown ? r : height - 1 - r;
        std::uint8_t* pixel = out.picture.samples.data() + std::size_t(y) * std::size_t(width) * 4;
        for (std::int64_t x = 0; x < width; ++x, pixel += 4) {
            if (depth <= 8) {
                const std::size_t bit = std::size_t(x) * depth;
                const unsigned index =
                    (line[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
                std::copy(palette[index].begin(), palette[index].end(), pixel);
                continue;
            }
            const std::uint8_t* p = line + std::size_t(x) * (depth / 8);
            if (depth == 24) {
                pixel[0] = p[2];
                pixel[1] = p[1];
                pixel[2] = p[0];
                pixel[3] = 255;
                continue;
            }
            const std::uint32_t value = depth == 16 ? U16(p) : U32(p);
            pixel[0] = red.Of(value);
            pixel[1] = green.Of(value);
            pixel[2] = blue.Of(value);
            pixel[3] = alpha.mask ? alpha.Of(value) : 255;
            anyAlpha = anyAlpha || pixel[3] != 0;
        }
    }
    // Many writers leave the fourth byte of a 32-bit pixel 0: a picture all transparent was
    // never meant, so such a picture is opaque.
    if (alpha.mask && !anyAlpha) {
        for (std::size_t i = 3; i < out.picture.samples.size(); i += 4)
            out.picture.samples[i] = 255;
    }
    return out;
}

} // namespace celvo
