#include "view/qimage_pixel_sink.h"

#include "platform/qt_colors.h"

#include <algorithm>

namespace celvo {

void QImagePixelSink::SetPixel(int x, int y, COLORREF color) {
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return;
    reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = ToImagePixel(color);
}

void QImagePixelSink::FillRect(int left, int top, int right, int bottom, COLORREF color) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_image.width());
    bottom = std::min(bottom, m_image.height());
    const QRgb pixel = ToImagePixel(color);
    for (int y = top; y < bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(line + left, line + std::max(left, right), pixel);
    }
}

} // namespace celvo
