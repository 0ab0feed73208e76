#pragma once

#include "model/crossword_types.h"

namespace celvo {

// Where the crossword painter puts its pixels, in document coordinates: a QImage in the window, an
// RGB buffer in celvo-cli and the tests. Pixels outside the target are ignored by the sink.
class IPixelSink {
public:
    virtual ~IPixelSink() = default;
    virtual void SetPixel(int x, int y, COLORREF color) = 0;
    // Fills the pixels left <= x < right, top <= y < bottom.
    virtual void FillRect(int left, int top, int right, int bottom, COLORREF color) = 0;
};

} // namespace celvo
