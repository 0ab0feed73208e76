#include "picture/picture_decoder.h"

#include "picture/picture_formats.h"

#include <cstring>

namespace celvo {

namespace {

// What the reduction keeps beside the samples: one colour index a pixel, and a fixed share for
// the scaled picture, its colour counts and the clustering (a 255 x 255 picture at most).
constexpr std::uint64_t REDUCTION_BYTES_PER_PIXEL = 1;
constexpr std::uint64_t REDUCTION_FIXED_BYTES = std::uint64_t(4) << 20;

bool StartsWith(const std::uint8_t* bytes, std::size_t length, const char* signature,
                std::size_t at = 0) {
    const std::size_t n = std::strlen(signature);
    return length >= at + n && std::memcmp(bytes + at, signature, n) == 0;
}

} // namespace

std::uint64_t DecodedPictureBytes(int width, int height) {
    return std::uint64_t(width) * std::uint64_t(height) * (4 + REDUCTION_BYTES_PER_PIXEL) +
           REDUCTION_FIXED_BYTES;
}

Notice PictureTooLargeNotice(int width, int height, std::uint64_t needed, std::size_t budget) {
    Notice notice;
    notice.kind = NoticeKind::PictureTooLarge;
    notice.left = width;
    notice.top = height;
    if (width > PICTURE_MAX_DECODED_SIDE || height > PICTURE_MAX_DECODED_SIDE) {
        notice.slot = PICTURE_MAX_DECODED_SIDE; // number 0: a side past the limit
        return notice;
    }
    // Megabytes, the need rounded up and the limit down, so the two never look equal.
    const std::uint64_t mb = std::uint64_t(1) << 20;
    notice.number = int(std::min<std::uint64_t>((needed + mb - 1) / mb, 1u << 30));
    notice.slot = int(budget / mb);
    return notice;
}

bool AdmitPicture(const PictureSource& source, int width, int height, std::uint64_t working,
                  DecodedPicture& out) {
    out.width = width;
    out.height = height;
    if (width < 1 || height < 1) {
        out.refusal.kind = NoticeKind::PictureDamaged;
        return false;
    }
    const std::uint64_t needed =
        std::uint64_t(source.size) + DecodedPictureBytes(width, height) + working;
    if (width > PICTURE_MAX_DECODED_SIDE || height > PICTURE_MAX_DECODED_SIDE ||
        needed > source.limits.budget) {
        out.refusal = PictureTooLargeNotice(width, height, needed, source.limits.budget);
        return false;
    }
    return true;
}

void AllocatePicture(DecodedPicture& out, int width, int height) {
    out.picture.width = width;
    out.picture.height = height;
    out.picture.samples.assign(std::size_t(width) * std::size_t(height) * 4, 0);
}

DecodedPicture DecodePictureFile(const std::uint8_t* bytes, std::size_t length,
                                 const PictureDecodeLimits& limits) {
    const PictureSource source{bytes, length, limits};
    if (StartsWith(bytes, length, "\x89PNG\r\n\x1a\n"))
        return DecodePngPicture(source);
    if (StartsWith(bytes, length, "\xff\xd8\xff"))
        return DecodeJpegPicture(source);
    if (StartsWith(bytes, length, "GIF87a") || StartsWith(bytes, length, "GIF89a"))
        return DecodeGifPicture(source);
    if (StartsWith(bytes, length, "RIFF") && StartsWith(bytes, length, "WEBP", 8))
        return DecodeWebpPicture(source);
    if (StartsWith(bytes, length, "BM"))
        return DecodeBmpPicture(source);
    return Refused(NoticeKind::PictureFormatUnknown);
}

} // namespace celvo
