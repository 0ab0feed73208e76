#pragma once

// The decoders behind DecodePictureFile, one a format; each is called only on bytes that start
// with its format's signature.

#include "picture/picture_decoder.h"

#include <cstddef>
#include <cstdint>

namespace celvo {

// The file as the decoders see it, with the budget left once its own bytes are counted.
struct PictureSource {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    PictureDecodeLimits limits;
};

DecodedPicture DecodePngPicture(const PictureSource& source);
DecodedPicture DecodeJpegPicture(const PictureSource& source);
DecodedPicture DecodeGifPicture(const PictureSource& source);
DecodedPicture DecodeWebpPicture(const PictureSource& source);
DecodedPicture DecodeBmpPicture(const PictureSource& source);

// True when a decoded picture of width x height (each at least 1 and at most
// PICTURE_MAX_DECODED_SIDE), with `working` bytes of the decoder's own beside it, fits the budget
// with the file; otherwise false with the refusal set in `out`. `out` gets the sizes either way.
bool AdmitPicture(const PictureSource& source, int width, int height, std::uint64_t working,
                  DecodedPicture& out);

// A picture whose output is `width` x `height` (its own size is already in `out`): the samples
// sized for it, all zero.
void AllocatePicture(DecodedPicture& out, int width, int height);

inline DecodedPicture Refused(NoticeKind kind) {
    DecodedPicture out;
    out.refusal.kind = kind;
    return out;
}

} // namespace celvo
