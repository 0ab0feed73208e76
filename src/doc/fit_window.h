#pragma once

#include "doc/doc_frame.h"
#include "model/crossword.h"

#include <QRect>
#include <QSize>

namespace celvo {

// The view's outer size that shows the whole crossword without scrolling: its scrollable size
// at `scale` view pixels per document pixel, a 2-pixel border on each side.
QSize NeededViewSize(const CCrossword& crossword, double scale = 1.0);

// The main window's new outer rectangle: wide and high enough for NeededViewSize with the frame,
// menu, toolbar and status bar as they are now, at most the work area (plus one scroll bar when
// only one direction overflows), at least 149 pixels wide; centred in the work area when
// `center`, else at its current top-left corner.
QRect FitWindowRect(const CCrossword& crossword, const WindowGeometry& geometry, bool center);

} // namespace celvo
