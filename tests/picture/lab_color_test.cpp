#include "picture/lab_color.h"

#include <gtest/gtest.h>

using namespace celvo;

TEST(LabColor, EverySrgbSampleSurvivesLinearLightAndBack) {
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(LinearToSrgb(SrgbToLinear(std::uint8_t(v))), v) << v;
}

TEST(LabColor, ColoursSurviveLabAndBackAndTheWhitePointIsNeutral) {
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 51) {
                const COLORREF c = MakeRgb(r, g, b);
                EXPECT_EQ(LabToColor(ColorToLab(c)), c) << r << ' ' << g << ' ' << b;
            }
        }
    }
    const LabColor white = ColorToLab(MakeRgb(255, 255, 255));
    EXPECT_NEAR(white.l, 100.0, 1e-3);
    EXPECT_NEAR(white.a, 0.0, 1e-3);
    EXPECT_NEAR(white.b, 0.0, 1e-3);
    // Red is far from orange's neighbour yellow, but two near reds are near.
    const LabColor red = ColorToLab(MakeRgb(255, 0, 0));
    EXPECT_NEAR(red.l, 53.24, 0.01);
    EXPECT_LT(LabDistance2(red, ColorToLab(MakeRgb(240, 10, 10))),
              LabDistance2(red, ColorToLab(MakeRgb(255, 255, 0))));
}
