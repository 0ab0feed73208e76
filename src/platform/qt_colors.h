#pragma once

#include "model/crossword_types.h"

#include <QColor>

namespace celvo {

// COLORREF keeps red in its low byte; QColor and QImage pixels (0xAARRGGBB) keep blue there.
inline QColor ToQColor(COLORREF color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

inline COLORREF ToColorRef(const QColor& color) {
    return MakeRgb(std::uint8_t(color.red()), std::uint8_t(color.green()),
                   std::uint8_t(color.blue()));
}

// An opaque 32-bit image pixel, 0xFFRRGGBB.
inline unsigned int ToImagePixel(COLORREF color) {
    return 0xFF000000u | ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

} // namespace celvo
