#include "model/scaled_pixel_sink.h"

namespace celvo {

void ScaledPixelSink::SetPixel(int x, int y, COLORREF color) {
    FillRect(x, y, x + 1, y + 1, color);
}

void ScaledPixelSink::FillRect(int left, int top, int right, int bottom, COLORREF color) {
    m_target.FillRect(left * m_scale, top * m_scale, right * m_scale, bottom * m_scale, color);
}

} // namespace celvo
