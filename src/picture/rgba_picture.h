#pragma once

#include "model/crossword_types.h"

#include <cstdint>
#include <vector>

namespace celvo {

// A decoded picture of any format: 8-bit red, green, blue and alpha samples (alpha straight, not
// premultiplied), row by row from the top, four bytes a pixel. The window fills it from a QImage,
// celvo-cli from its own decoder, so the reduction behind it is the same for both.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> samples; // 4 * width * height

    const std::uint8_t* Pixel(int x, int y) const {
        return samples.data() + 4 * (std::size_t(y) * std::size_t(width) + std::size_t(x));
    }
};

// A pixel with less alpha than this counts as transparent, one with more as opaque.
constexpr std::uint8_t OPAQUE_ALPHA_MIN = 128;

// A pixel as one number: its colour when opaque, PIXEL_TRANSPARENT otherwise. A COLORREF keeps
// its high byte 0, so the two never meet.
using PixelKey = std::uint32_t;
constexpr PixelKey PIXEL_TRANSPARENT = 0xFF000000u;

inline PixelKey KeyOf(const std::uint8_t* rgba) {
    return rgba[3] < OPAQUE_ALPHA_MIN ? PIXEL_TRANSPARENT : MakeRgb(rgba[0], rgba[1], rgba[2]);
}

} // namespace celvo
