#pragma once

#include "model/pixel_sink.h"

namespace celvo {

// Passes every document pixel on as a block of `scale` x `scale` pixels, so the one painter can
// draw a zoomed picture that is the plain one with each pixel repeated.
class ScaledPixelSink : public IPixelSink {
public:
    ScaledPixelSink(IPixelSink& target, int scale) : m_target(target), m_scale(scale) {}

    void SetPixel(int x, int y, COLORREF color) override;
    void FillRect(int left, int top, int right, int bottom, COLORREF color) override;

private:
    IPixelSink& m_target;
    int m_scale;
};

} // namespace celvo
