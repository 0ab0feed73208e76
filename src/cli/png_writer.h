#pragma once

#include "model/rgb_image.h"

#include <cstdint>
#include <vector>

namespace celvo {

// The picture as a PNG file image: 8-bit RGB, not interlaced, every row unfiltered, the samples
// deflated by zlib.
std::vector<std::uint8_t> EncodePng(const RgbImage& image);

} // namespace celvo
