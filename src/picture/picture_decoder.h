#pragma once

#include "model/notice.h"
#include "picture/picture_import.h"
#include "picture/rgba_picture.h"

#include <cstddef>
#include <cstdint>

namespace celvo {

// Any picture file as RGBA samples, for celvo-cli (the window reads pictures with Qt): PNG
// (libspng), JPEG (libjpeg-turbo), GIF (giflib, its first frame), WebP (libwebp) and BMP of any
// uncompressed depth. Everything else is refused by name.
//
// The file is hostile until it has been read: what its decoding will cost is worked out from its
// header before a pixel is decoded (the samples, the library's own buffers and what the colour
// reduction then adds) and held against a byte budget that counts the file's bytes too; each
// library runs with its own limits on (image size, chunk sizes, scans, memory); and a picture
// cut short or damaged is refused, never filled up with blank pixels.

// The most memory one picture may take from its file's bytes to its reduced cells. A picture of
// 19 million pixels (a 12-megapixel photo as PNG with room to spare) fits; a JPEG of any size
// fits as long as it can be decoded scaled down to what the crossword needs.
constexpr std::size_t PICTURE_MEMORY_BUDGET = std::size_t(96) << 20;

// A picture side past this is refused before anything else (it is the largest JPEG and GIF can
// hold, and far beyond any picture a crossword is made of).
constexpr int PICTURE_MAX_DECODED_SIDE = 65535;

// A progressive JPEG takes one pass over its coefficients for every scan; real encoders write
// about ten, so this many leaves room for any of them and keeps a file of thousands cheap.
constexpr int JPEG_MAX_SCANS = 100;

struct PictureDecodeLimits {
    std::size_t budget = PICTURE_MEMORY_BUDGET;
    // The crossword's box: a picture larger than the size it will be scaled to inside this box
    // may come back smaller, but never smaller than that size (a JPEG is decoded scaled down).
    PictureSize box{PICTURE_MAX_SIDE, PICTURE_MAX_SIDE};
};

struct DecodedPicture {
    RgbaPicture picture;
    // The picture's own size, which `picture` may be smaller than (see PictureDecodeLimits::box).
    int width = 0;
    int height = 0;
    // NoticeKind::None when decoded; else PictureFormatUnknown, PictureUnreadable (a variant not
    // read, as a compressed BMP), PictureDamaged or PictureTooLarge (with its numbers).
    Notice refusal;

    bool Decoded() const { return refusal.kind == NoticeKind::None; }
};

DecodedPicture DecodePictureFile(const std::uint8_t* bytes, std::size_t length,
                                 const PictureDecodeLimits& limits = {});

// What a picture of width x height costs once decoded to RGBA samples and reduced: the samples,
// the index the reduction keeps of them and its fixed share. The window holds its own decoding
// to the same budget with it.
std::uint64_t DecodedPictureBytes(int width, int height);

// The PictureTooLarge notice for a picture of width x height that would need `needed` bytes.
Notice PictureTooLargeNotice(int width, int height, std::uint64_t needed, std::size_t budget);

} // namespace celvo
