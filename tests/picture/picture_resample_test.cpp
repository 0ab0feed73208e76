// Averaging a picture down: where a target pixel turns transparent.

#include "picture/picture_resample.h"
#include "picture_fixtures.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

const PictureLegend LEGEND{
    {'r', {200, 30, 30}},      // opaque
    {'s', {200, 30, 30, 254}}, // all but opaque
    {' ', {90, 160, 90, 0}},   // transparent
};

PixelKey AveragedToOnePixel(const std::string& row) {
    const KeyedPicture out = ResamplePicture(PictureFromArt({row}, LEGEND), 1, 1, false);
    return out.At(0, 0);
}

// A target pixel is transparent when its average alpha is below one half, so exactly half
// coverage is still opaque, with the colour of what covers it; a hair less is transparent.
TEST(PictureResample, ATargetPixelHalfCoveredIsOpaqueAndLessIsTransparent) {
    EXPECT_EQ(AveragedToOnePixel("r "), MakeRgb(200, 30, 30));
    EXPECT_EQ(AveragedToOnePixel(" r"), MakeRgb(200, 30, 30));
    EXPECT_EQ(AveragedToOnePixel("rr  "), MakeRgb(200, 30, 30));
    EXPECT_EQ(AveragedToOnePixel("s "), PIXEL_TRANSPARENT);
    EXPECT_EQ(AveragedToOnePixel("r  "), PIXEL_TRANSPARENT);
    EXPECT_EQ(AveragedToOnePixel("  "), PIXEL_TRANSPARENT);
}

} // namespace
