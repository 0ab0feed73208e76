#pragma once

#include "model/rgb_image.h"

#include <string>
#include <utility>
#include <vector>

namespace celvo {

// A region of a picture as text, one string a pixel row, each pixel the character its colour has
// in `legend` ('?' for a colour not listed), so expected drawings can be written out by eye.
using PixelLegend = std::vector<std::pair<COLORREF, char>>;

std::vector<std::string> PixelArt(const RgbImage& image, int left, int top, int width, int height,
                                  const PixelLegend& legend);
// One whole pixel row or pixel column of the picture.
std::string PixelRow(const RgbImage& image, int y, const PixelLegend& legend);
std::string PixelColumn(const RgbImage& image, int x, const PixelLegend& legend);

} // namespace celvo
