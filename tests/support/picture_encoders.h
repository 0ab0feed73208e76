#pragma once

#include "picture/rgba_picture.h"

#include <cstdint>
#include <vector>

namespace celvo {

// Picture files for the import tests, written by the format libraries' own encoders (libspng,
// libjpeg-turbo, giflib, libwebp), not by anything of ours.

enum class PngLayout {
    Rgba8,   // truecolour with alpha, 8 bits a sample
    Rgba16,  // the same at 16 bits: each sample's high byte the picture's, its low byte 0x5A
    Rgb8,    // truecolour, alpha dropped
    Palette, // indexed, alpha in a tRNS chunk; the picture has at most 256 colours
};

std::vector<std::uint8_t> EncodePng(const RgbaPicture& picture, PngLayout layout,
                                    bool interlaced = false);

// JPEG at quality 100 without chroma subsampling: RGB as YCbCr, or CMYK in Adobe's inverted
// form with K = `black` (so a pixel decodes to its colour times black / 255), with an Adobe
// marker as Photoshop writes; baseline or with libjpeg's standard progressive scans.
enum class JpegLayout { Color, AdobeCmyk };
std::vector<std::uint8_t> EncodeJpeg(const RgbaPicture& picture, JpegLayout layout,
                                     bool progressive = false, std::uint8_t black = 255);

// A grey JPEG (the picture's green samples) with 127 scans: DC, then every AC coefficient on
// its own, first its high bits and then its last bit. A valid file with more scans than the
// decoder takes.
std::vector<std::uint8_t> EncodeJpegOfManyScans(const RgbaPicture& picture);

// GIF89a of one frame (at most 255 colours; alpha below 128 the transparent index), then
// `extraFrames` copies of it.
std::vector<std::uint8_t> EncodeGif(const RgbaPicture& picture, bool interlaced = false,
                                    int extraFrames = 0);

std::vector<std::uint8_t> EncodeWebpLossless(const RgbaPicture& picture);

// An uncompressed BMP written byte by byte (BITMAPINFOHEADER): 1, 4 or 8 bits through a palette
// of the picture's colours; 16 bits as 5-6-5 bit fields; 24 bits; 32 bits with alpha. Rows bottom
// up, or top down (a negative height).
std::vector<std::uint8_t> EncodeBmp(const RgbaPicture& picture, int depth, bool topDown = false);

} // namespace celvo
