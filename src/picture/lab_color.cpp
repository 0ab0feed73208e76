#include "picture/lab_color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace celvo {

namespace {

// D65 reference white.
constexpr double WHITE_X = 0.95047;
constexpr double WHITE_Y = 1.0;
constexpr double WHITE_Z = 1.08883;

constexpr double EPSILON = 216.0 / 24389.0; // (6/29)^3
constexpr double KAPPA = 24389.0 / 27.0;

double LabF(double t) {
    return t > EPSILON ? std::cbrt(t) : (KAPPA * t + 16.0) / 116.0;
}

double LabFInverse(double f) {
    const double cube = f * f * f;
    return cube > EPSILON ? cube : (116.0 * f - 16.0) / KAPPA;
}

const std::array<double, 256>& LinearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

} // namespace

double SrgbToLinear(std::uint8_t sample) {
    return LinearTable()[sample];
}

std::uint8_t LinearToSrgb(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return std::uint8_t(std::lround(std::clamp(encoded, 0.0, 1.0) * 255.0));
}

LabColor LinearRgbToLab(double r, double g, double b) {
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = LabF(x / WHITE_X), fy = LabF(y / WHITE_Y), fz = LabF(z / WHITE_Z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

LabColor ColorToLab(COLORREF color) {
    return LinearRgbToLab(SrgbToLinear(color & 0xFF), SrgbToLinear((color >> 8) & 0xFF),
                          SrgbToLinear((color >> 16) & 0xFF));
}

COLORREF LabToColor(const LabColor& lab) {
    const double fy = (lab.l + 16.0) / 116.0;
    const double fx = fy + lab.a / 500.0;
    const double fz = fy - lab.b / 200.0;
    const double x = WHITE_X * LabFInverse(fx);
    const double y = WHITE_Y * LabFInverse(fy);
    const double z = WHITE_Z * LabFInverse(fz);
    const double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
    const double g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
    const double b = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
    return MakeRgb(LinearToSrgb(r), LinearToSrgb(g), LinearToSrgb(b));
}

} // namespace celvo
