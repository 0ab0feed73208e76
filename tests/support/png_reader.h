#pragma once

#include "model/rgb_image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace celvo {

// Reads the PNG files that celvo-cli writes: 8-bit RGB, not interlaced, each chunk's CRC checked,
// rows of filter type None. Anything else gives no picture, with the reason in `error`.
std::optional<RgbImage> DecodePng(const std::vector<std::uint8_t>& png, std::string& error);

} // namespace celvo
