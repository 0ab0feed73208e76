#include "model/rgb_image.h"

#include <algorithm>

namespace celvo {

RgbImage::RgbImage(int width, int height, COLORREF background)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_samples(std::size_t(m_width) * std::size_t(m_height) * 3) {
    FillRect(0, 0, m_width, m_height, background);
}

COLORREF RgbImage::Pixel(int x, int y) const {
    const std::uint8_t* p = &m_samples[(std::size_t(y) * m_width + x) * 3];
    return MakeRgb(p[0], p[1], p[2]);
}

void RgbImage::SetPixel(int x, int y, COLORREF color) {
    FillRect(x, y, x + 1, y + 1, color);
}

void RgbImage::FillRect(int left, int top, int right, int bottom, COLORREF color) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_width);
    bottom = std::min(bottom, m_height);
    if (left >= right)
        return;
    const std::uint8_t rgb[3] = {std::uint8_t(color), std::uint8_t(color >> 8),
                                 std::uint8_t(color >> 16)};
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* p = &m_samples[(std::size_t(y) * m_width + left) * 3];
        for (int x = left; x < right; ++x, p += 3)
            std::copy(rgb, rgb + 3, p);
    }
}

} // namespace celvo
