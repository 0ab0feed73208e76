#pragma once

#include "model/pixel_sink.h"

#include <QImage>

namespace celvo {

// Puts the painter's pixels into a 32-bit QImage (RGB32 or ARGB32), one document pixel to one
// image pixel; pixels outside the image are dropped.
class QImagePixelSink : public IPixelSink {
public:
    explicit QImagePixelSink(QImage& image) : m_image(image) {}

    void SetPixel(int x, int y, COLORREF color) override;
    void FillRect(int left, int top, int right, int bottom, COLORREF color) override;

private:
    QImage& m_image;
};

} // namespace celvo
