#pragma once

#include "model/crossword_types.h"

namespace celvo {

// CIE L*a*b* (D65 white) for 8-bit sRGB colours. Distances in Lab follow what the eye sees far
// better than distances in RGB, which is what the colour reduction needs.

struct LabColor {
    double l = 0;
    double a = 0;
    double b = 0;
};

// The linear-light value 0..1 of an 8-bit sRGB sample.
double SrgbToLinear(std::uint8_t sample);
// The 8-bit sRGB sample nearest to a linear-light value (clamped to 0..1).
std::uint8_t LinearToSrgb(double linear);

LabColor LinearRgbToLab(double r, double g, double b);
LabColor ColorToLab(COLORREF color);
// The nearest 8-bit sRGB colour; colours outside the sRGB gamut are clamped.
COLORREF LabToColor(const LabColor& lab);

// Squared CIE 1976 colour difference.
inline double LabDistance2(const LabColor& x, const LabColor& y) {
    const double dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

} // namespace celvo
