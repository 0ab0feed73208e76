#include "palette/color_swatch.h"

#include "platform/qt_colors.h"

#include <algorithm>
#include <cmath>

namespace celvo {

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

QPixmap SwatchPixmap(const QImage& swatch, double deviceRatio) {
    const int scale = std::max(1, int(std::ceil(deviceRatio - 1e-9)));
    if (scale == 1)
        return QPixmap::fromImage(swatch);
    QImage sharp =
        swatch.scaled(swatch.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    sharp.setDevicePixelRatio(scale);
    return QPixmap::fromImage(sharp);
}

} // namespace celvo
