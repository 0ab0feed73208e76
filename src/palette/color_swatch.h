#pragma once

#include "model/crossword_types.h"

#include <QImage>
#include <QPixmap>

namespace celvo {

// The colour-disc picture of the toolbar buttons and the palette dialog: 16 x 15 pixels, a disc
// nine pixels across in `disc` centred on (7, 7), a one-pixel black ring, `surround` elsewhere
// (column 15 and rows 0, 1, 13 and 14 are all surround).
QImage MakeColorSwatch(COLORREF disc, COLORREF surround);

// The swatch as an icon for a screen of `deviceRatio` device pixels per logical pixel: each
// pixel repeated as a block (the ratio rounded up), so a 2x screen shows it sharp at its size.
QPixmap SwatchPixmap(const QImage& swatch, double deviceRatio);

constexpr int SWATCH_WIDTH = 16;
constexpr int SWATCH_HEIGHT = 15;

} // namespace celvo
