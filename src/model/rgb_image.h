#pragma once

#include "model/pixel_sink.h"

#include <cstdint>
#include <vector>

namespace celvo {

// A plain picture of 8-bit red, green and blue samples, row by row from the top, three bytes a
// pixel. The pixel sink of celvo-cli render and of the tests; drawing outside it is clipped.
class RgbImage : public IPixelSink {
public:
    // Every pixel starts as `background`. Negative sizes give an empty picture.
    RgbImage(int width, int height, COLORREF background);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixel's colour; (x, y) must lie inside the picture.
    COLORREF Pixel(int x, int y) const;
    const std::vector<std::uint8_t>& Samples() const { return m_samples; }

    void SetPixel(int x, int y, COLORREF color) override;
    void FillRect(int left, int top, int right, int bottom, COLORREF color) override;

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_samples;
};

} // namespace celvo
