#include "pixel_art.h"

namespace celvo {

namespace {

char Symbol(COLORREF color, const PixelLegend& legend) {
    for (const auto& [listed, symbol] : legend) {
        if (listed == color)
            return symbol;
    }
    return '?';
}

} // namespace

std::vector<std::string> PixelArt(const RgbImage& image, int left, int top, int width, int height,
                                  const PixelLegend& legend) {
    std::vector<std::string> art;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x)
            row += Symbol(image.Pixel(x, y), legend);
        art.push_back(row);
    }
    return art;
}

std::string PixelRow(const RgbImage& image, int y, const PixelLegend& legend) {
    return PixelArt(image, 0, y, image.Width(), 1, legend)[0];
}

std::string PixelColumn(const RgbImage& image, int x, const PixelLegend& legend) {
    std::string column;
    for (const std::string& row : PixelArt(image, x, 0, 1, image.Height(), legend))
        column += row;
    return column;
}

} // namespace celvo
