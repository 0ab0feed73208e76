#include "doc/fit_window.h"

#include <algorithm>
#include <cmath>

namespace celvo {

namespace {

constexpr int MIN_WINDOW_WIDTH = 149;

} // namespace

QSize NeededViewSize(const CCrossword& crossword, double scale) {
    const int w = crossword.m_nCols, h = crossword.m_nRows;
    const int l = crossword.m_nLeftDepth, t = crossword.m_nTopDepth;
    const int width = (w - 1) / 5 + (w + l) * 10 + 24, height = (h - 1) / 5 + (h + t) * 10 + 24;
    return QSize(int(std::ceil(width * scale - 1e-9)) + 4,
                 int(std::ceil(height * scale - 1e-9)) + 4);
}

QRect FitWindowRect(const CCrossword& crossword, const WindowGeometry& geometry, bool center) {
    const QSize needed = NeededViewSize(crossword, geometry.viewScale);
    // Qt's menu bar never wraps onto a second line, so no narrow-window correction is needed.
    const int w = needed.width() + geometry.window.width() - geometry.view.width();
    const int h = needed.height() + geometry.window.height() - geometry.view.height();
    const QRect& area = geometry.workArea;

    int width = std::min(w, area.width());
    int height = std::min(h, area.height());
    if (width <= MIN_WINDOW_WIDTH)
        width = MIN_WINDOW_WIDTH;
    // Qt's menu bar hides what does not fit behind a button instead of wrapping, so a fitted
    // window is never narrower than its whole menu bar.
    width = std::max(width, geometry.minimumWidth);
    const bool tooHigh = h > height;
    const bool tooWide = w > width;
    if (tooHigh && !tooWide)
        width += geometry.vScrollWidth;
    if (tooWide && !tooHigh)
        height += geometry.hScrollHeight;

    QPoint topLeft = geometry.window.topLeft();
    if (center)
        topLeft = QPoint(area.left() + (area.width() - width) / 2,
                         area.top() + (area.height() - height) / 2);
    return QRect(topLeft, QSize(width, height));
}

} // namespace celvo
