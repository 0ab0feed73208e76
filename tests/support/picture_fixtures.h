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

// The picture as a PNG file (RGBA, 8 bits a sample), written by libspng's encoder.
std::vector<std::uint8_t> EncodeRgbaPng(const RgbaPicture& picture);

// Small pictures every decoder is tried on: five flat colours on white (8 x 6); red and blue
// rings round a white hole, on transparency (6 x 5); five flat colours in 8 x 8 blocks, the
// blocks of a JPEG (32 x 32).
RgbaPicture SampleArt();
RgbaPicture SampleClearArt();
RgbaPicture SampleBlocks();

} // namespace celvo
