// PNG through libspng, every colour type and depth, interlaced or not, straight into RGBA samples
// (16-bit samples keep their high byte; a tRNS chunk becomes alpha).

#include "picture/picture_formats.h"

#include <algorithm>
#include <memory>
#include <spng.h>

namespace celvo {

namespace {

// The most a single ancillary chunk (text, profile, EXIF) and all of them together may take once
// read; image data is streamed and never held.
constexpr std::size_t PNG_CHUNK_LIMIT = std::size_t(4) << 20;
constexpr std::size_t PNG_CHUNK_CACHE_LIMIT = std::size_t(8) << 20;
// libspng's rows (the scanline being unfiltered and the one above it, up to 8 bytes a pixel) and
// its inflate state.
constexpr std::uint64_t PNG_ROW_BUFFERS = 4;
constexpr std::uint64_t PNG_FIXED_BYTES = std::uint64_t(1) << 20;

struct ContextFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

} // namespace

DecodedPicture DecodePngPicture(const PictureSource& source) {
    std::unique_ptr<spng_ctx, ContextFree> ctx(spng_ctx_new(0));
    if (!ctx)
        return Refused(NoticeKind::PictureUnreadable);
    // A damaged chunk is refused like any damage: no checksum is skipped.
    spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    spng_set_image_limits(ctx.get(), PICTURE_MAX_DECODED_SIDE, PICTURE_MAX_DECODED_SIDE);
    spng_set_chunk_limits(ctx.get(), PNG_CHUNK_LIMIT, PNG_CHUNK_CACHE_LIMIT);
    spng_set_png_buffer(ctx.get(), source.data, source.size);

    DecodedPicture out;
    spng_ihdr ihdr{};
    const int header = spng_get_ihdr(ctx.get(), &ihdr);
    if (header == SPNG_EUSER_WIDTH || header == SPNG_EUSER_HEIGHT) {
        // Past libspng's size limits: said with the sizes of the header, which comes first.
        const auto at = [&](std::size_t i) {
            return std::uint32_t(source.data[i]) << 24 | std::uint32_t(source.data[i + 1]) << 16 |
                   std::uint32_t(source.data[i + 2]) << 8 | source.data[i + 3];
        };
        const auto side = [](std::uint32_t n) { return int(std::min<std::uint32_t>(n, 1u << 30)); };
        const int width = side(at(16)), height = side(at(20));
        return {{},
                width,
                height,
                PictureTooLargeNotice(width, height,
                                      source.size + DecodedPictureBytes(width, height),
                                      source.limits.budget)};
    }
    if (header != 0)
        return Refused(NoticeKind::PictureDamaged);
    const std::uint64_t rowBytes = std::uint64_t(ihdr.width) * 8 + 1;
    if (!AdmitPicture(source, int(ihdr.width), int(ihdr.height),
                      PNG_ROW_BUFFERS * rowBytes + PNG_CHUNK_CACHE_LIMIT + PNG_FIXED_BYTES, out))
        return out;
    std::size_t size = 0;
    if (spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size) != 0 ||
        size != std::size_t(ihdr.width) * ihdr.height * 4)
        return Refused(NoticeKind::PictureDamaged);
    AllocatePicture(out, out.width, out.height);
    const int decoded = spng_decode_image(ctx.get(), out.picture.samples.data(), size,
                                          SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (decoded == SPNG_ECHUNK_LIMITS) {
        out.picture = {};
        out.refusal = PictureTooLargeNotice(out.width, out.height, source.limits.budget + 1,
                                            source.limits.budget);
    } else if (decoded != 0) {
        out.picture = {};
        out.refusal.kind = NoticeKind::PictureDamaged;
    }
    return out;
}

} // namespace celvo
