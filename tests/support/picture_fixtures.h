#pragma once

#include "picture/rgba_picture.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace celvo {

// Pictures for the import tests, drawn as text: one string a pixel row, each character a colour
// of `legend` given as red, green, blue, alpha.
struct Rgba {
    std::uint8_t r, g, b, a = 255;
};
using PictureLegend = std::map<char, Rgba>;

RgbaPicture PictureFromArt(const std::vector<std::string>& rows, const PictureLegend& legend);

// Every pixel of `picture` the size x size block of a bigger picture.
RgbaPicture Magnified(const RgbaPicture& picture, int size);

// The picture as a PNG file (RGBA, 8 bits a sample), written by a codec that is not ours.
std::vector<std::uint8_t> EncodeRgbaPng(const RgbaPicture& picture);

} // namespace celvo
