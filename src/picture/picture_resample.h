#pragma once

#include "picture/rgba_picture.h"

#include <vector>

namespace celvo {

// A picture at its target size, every pixel a PixelKey.
struct KeyedPicture {
    int width = 0;
    int height = 0;
    std::vector<PixelKey> pixels; // row by row from the top

    PixelKey At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + x]; }
};

// Scales `picture` to width x height (each 1 or more) by area: every target pixel covers an equal
// share of the source, partly covered source pixels counting by the part they cover.
//
// With keepColors, a target pixel takes the colour (or transparency) that covers most of its
// area, so a picture of a few flat colours keeps exactly those: pixel art scaled down stays
// crisp and no blend appears between two colours. Ties go to the colour met first in the source.
// Without it, a target pixel is the average of what it covers in linear light, weighted by
// alpha, and transparent when its average alpha is below one half: the right thing for photos.
// At the picture's own size both give every pixel unchanged.
KeyedPicture ResamplePicture(const RgbaPicture& picture, int width, int height, bool keepColors);

} // namespace celvo
