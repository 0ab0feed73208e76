#include "color_swatch.h"

#include "qt_colors.h"

QImage MakeColorSwatch(COLORREF disc, COLORREF surround) {
    QImage swatch(SWATCH_WIDTH, SWATCH_HEIGHT, QImage::Format_RGB32);
    const QRgb discPixel = ToImagePixel(disc);
    const QRgb ringPixel = ToImagePixel(MakeRgb(0, 0, 0));
    const QRgb surroundPixel = ToImagePixel(surround);
    for (int row = 0; row < SWATCH_HEIGHT; ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(swatch.scanLine(row));
        for (int column = 0; column < SWATCH_WIDTH; ++column) {
            const int d = (column - 7) * (column - 7) + (row - 7) * (row - 7);
            line[column] = d <= 24 ? discPixel : d <= 29 ? ringPixel : surroundPixel;
        }
    }
    return swatch;
}
