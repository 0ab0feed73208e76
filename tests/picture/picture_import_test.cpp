#include "model/text_grid.h"
#include "picture/lab_color.h"
#include "picture/picture_import.h"
#include "picture_fixtures.h"

#include <gtest/gtest.h>

#include <set>

using namespace celvo;

namespace {

constexpr COLORREF WHITE = MakeRgb(255, 255, 255);
constexpr COLORREF RED = MakeRgb(200, 30, 30);
constexpr COLORREF BLUE = MakeRgb(20, 40, 200);
constexpr COLORREF BLACK = MakeRgb(0, 0, 0);

const PictureLegend LEGEND{
    {'.', {255, 255, 255}},
    {'r', {200, 30, 30}},
    {'b', {20, 40, 200}},
    {'k', {0, 0, 0}},
    {' ', {90, 160, 90, 0}}, // transparent, with a colour that must not
                             // show
    {'h', {0, 0, 0, 127}},   // just too transparent to count
    {'o', {0, 0, 0, 128}},   // just opaque enough: black
};

std::vector<std::string> Cells(const BmpPicture& picture) {
    std::vector<std::string> rows;
    for (int r = 0; r < picture.nRows; ++r)
        rows.push_back(FormatCells(picture.cells[r], picture.nCols));
    return rows;
}

std::vector<COLORREF> Palette(const BmpPicture& picture) {
    return {picture.colors.begin(), picture.colors.begin() + picture.nColors};
}

BmpPicture Reduce(const RgbaPicture& picture, std::optional<PictureImportChoice> choice = {}) {
    const PictureFacts facts = InspectPicture(picture);
    return ReducePicture(picture, facts, choice ? *choice : DefaultImportChoice(facts));
}

} // namespace

TEST(PictureImport, FewColoursAreKeptExactlyAndNumberedByPixelCount) {
    const RgbaPicture picture = PictureFromArt({"......", //
                                                ".rr.b.", ".rbbb.", "......"},
                                               LEGEND);
    const PictureFacts facts = InspectPicture(picture);
    EXPECT_FALSE(facts.transparentBackground);
    EXPECT_EQ(facts.borderColor, WHITE);
    EXPECT_EQ(facts.colorCount, 3);
    const PictureImportChoice choice = DefaultImportChoice(facts);
    EXPECT_EQ(choice.size, (PictureSize{6, 4}));
    EXPECT_EQ(choice.colors, 3);

    const BmpPicture reduced = ReducePicture(picture, facts, choice);
    EXPECT_EQ(Palette(reduced), (std::vector<COLORREF>{WHITE, BLUE, RED}));
    EXPECT_EQ(Cells(reduced), (std::vector<std::string>{"......", ".22.1.", ".2111.", "......"}));
}

TEST(PictureImport, TheBackgroundIsTheCommonestBorderColourNotTheCommonestColour) {
    const RgbaPicture picture = PictureFromArt({"kkkkk", //
                                                "krrrk", "krrrk", "krrrk", "k.k.k"},
                                               LEGEND);
    const BmpPicture reduced = Reduce(picture);
    EXPECT_EQ(Palette(reduced), (std::vector<COLORREF>{BLACK, RED, WHITE}));
    EXPECT_EQ(Cells(reduced),
              (std::vector<std::string>{".....", ".111.", ".111.", ".111.", ".2.2."}));
}

TEST(PictureImport, TransparentPixelsAreTheBackgroundAndOpaqueWhiteIsAColour) {
    const RgbaPicture picture = PictureFromArt({" hkh ", //
                                                " k.o ", "  k  "},
                                               LEGEND);
    const PictureFacts facts = InspectPicture(picture);
    EXPECT_TRUE(facts.transparentBackground);
    EXPECT_EQ(facts.colorCount, 3); // transparency, black, white
    const BmpPicture reduced = Reduce(picture);
    EXPECT_EQ(Palette(reduced), (std::vector<COLORREF>{WHITE, BLACK, WHITE}));
    EXPECT_EQ(Cells(reduced), (std::vector<std::string>{"..1..", ".121.", "..1.."}));
}

TEST(PictureImport, ScaledPixelArtKeepsItsColoursWithoutBlends) {
    const RgbaPicture art = PictureFromArt({"..rr", //
                                            ".bbr", "kk.."},
                                           LEGEND);
    const RgbaPicture big = Magnified(art, 6); // 24 x 18
    const BmpPicture back = Reduce(big, PictureImportChoice{{4, 3}, 5});
    EXPECT_EQ(Cells(back), (std::vector<std::string>{"..11", ".221", "33.."}));
    EXPECT_EQ(Palette(back), (std::vector<COLORREF>{WHITE, RED, BLUE, BLACK}));

    // A size that cuts through the blocks still shows only the picture's own colours.
    const BmpPicture odd = Reduce(big, PictureImportChoice{{7, 5}, 16});
    EXPECT_EQ(odd.nCols, 7);
    EXPECT_EQ(odd.nRows, 5);
    EXPECT_LE(odd.nColors, 4);
    for (int c = 1; c < odd.nColors; ++c)
        EXPECT_TRUE(odd.colors[c] == RED || odd.colors[c] == BLUE || odd.colors[c] == BLACK);
}

TEST(PictureImport, MoreColoursThanAllowedAreGroupedByNearnessInLab) {
    // Three reds, two blues and a near white that belongs to the white background.
    const PictureLegend shades{
        {'.', {255, 255, 255}}, {'w', {245, 245, 240}}, {'1', {250, 0, 0}},   {'2', {225, 25, 20}},
        {'3', {205, 0, 10}},    {'4', {0, 0, 250}},     {'5', {20, 30, 220}},
    };
    const RgbaPicture picture = PictureFromArt({"........", //
                                                ".1123w4.", ".w2345..", "...5544.", "........"},
                                               shades);
    const PictureFacts facts = InspectPicture(picture);
    EXPECT_EQ(facts.colorCount, 7);
    const BmpPicture reduced = ReducePicture(picture, facts, {{8, 5}, 3});
    ASSERT_EQ(reduced.nColors, 3);
    EXPECT_EQ(reduced.colors[0], WHITE); // the background keeps its exact colour
    // Blue has six pixels, red five.
    EXPECT_EQ(Cells(reduced), (std::vector<std::string>{"........", ".2222.1.", "..2211..",
                                                        "...1111.", "........"}));
    const auto red = [](COLORREF c) { return int(c & 0xFF) > 190 && int((c >> 16) & 0xFF) < 40; };
    const auto blue = [](COLORREF c) { return int((c >> 16) & 0xFF) > 190 && int(c & 0xFF) < 40; };
    EXPECT_TRUE(blue(reduced.colors[1])) << std::hex << reduced.colors[1];
    EXPECT_TRUE(red(reduced.colors[2])) << std::hex << reduced.colors[2];
}

TEST(PictureImport, APhotoIsReducedToExactlyTheColoursAskedForTheSameWayEachTime) {
    RgbaPicture photo{300, 120, {}};
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            photo.samples.insert(photo.samples.end(),
                                 {std::uint8_t(x * 255 / 299), std::uint8_t(y * 2),
                                  std::uint8_t((x * 7 + y * 13) % 256), 255});
        }
    }
    const PictureFacts facts = InspectPicture(photo);
    EXPECT_EQ(facts.colorCount, MAX_COLORS + 1);
    const PictureImportChoice choice = DefaultImportChoice(facts);
    EXPECT_EQ(choice.size, (PictureSize{255, 102}));
    EXPECT_EQ(choice.colors, 16);
    for (const int colors : {2, 5, 16}) {
        const BmpPicture first = ReducePicture(photo, facts, {choice.size, colors});
        EXPECT_EQ(first.nColors, colors);
        EXPECT_EQ(first.nCols, 255);
        EXPECT_EQ(first.nRows, 102);
        const BmpPicture again = ReducePicture(photo, facts, {choice.size, colors});
        EXPECT_EQ(again.cells, first.cells);
        EXPECT_EQ(again.colors, first.colors);
    }
}

TEST(PictureImport, APictureOfOneColourIsAllBackground) {
    const RgbaPicture plain = PictureFromArt({"rrr", "rrr"}, LEGEND);
    const PictureFacts facts = InspectPicture(plain);
    EXPECT_EQ(DefaultImportChoice(facts).colors, 2);
    EXPECT_TRUE(Reduce(plain).IsAllBackground());
    EXPECT_TRUE(Reduce(PictureFromArt({"  ", "  "}, LEGEND)).IsAllBackground());
}

TEST(PictureImport, SizesKeepTheAspectWithinTheirBox) {
    struct Case {
        int width, height, boxWidth, boxHeight;
        PictureSize fitted;
    };
    for (const Case& c : std::vector<Case>{
             {300, 200, 255, 255, {255, 170}},
             {10, 500, 255, 255, {5, 255}},
             {1000, 1, 255, 255, {255, 1}},
             {1, 1000, 255, 255, {1, 255}},
             {40, 30, 20, 20, {20, 15}},
             {40, 30, 100, 100, {100, 75}}, // a box larger than the picture scales it up
             {255, 255, 255, 255, {255, 255}},
         })
        EXPECT_EQ(FitInside(c.width, c.height, c.boxWidth, c.boxHeight), c.fitted)
            << c.width << 'x' << c.height << " in " << c.boxWidth << 'x' << c.boxHeight;
    // The default keeps a picture that fits at its own size.
    PictureFacts facts;
    facts.width = 7;
    facts.height = 255;
    facts.colorCount = 4;
    EXPECT_EQ(DefaultImportChoice(facts).size, (PictureSize{7, 255}));
}

TEST(PictureImport, APhotosBackgroundIsItsCommonestBorderShadeEvenWhenNoColourRepeats) {
    // Paper with grain in every pixel, a dark noisy disc on it, and a few red pixels that repeat
    // one exact colour along the top edge.
    RgbaPicture photo{40, 30, {}};
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            const int grain = (x * 3 + y * 5) % 17;
            const bool disc = (x - 20) * (x - 20) + (y - 15) * (y - 15) < 64;
            std::array<std::uint8_t, 4> p{std::uint8_t(235 + grain),
                                          std::uint8_t(246 - (x * 11 + y * 7) % 13),
                                          std::uint8_t(238 + (x + y) % 7), 255};
            if (disc)
                p = {std::uint8_t(20 + grain), std::uint8_t(30 + grain), std::uint8_t(60), 255};
            if (y == 0 && x % 8 == 0)
                p = {255, 0, 0, 255};
            photo.samples.insert(photo.samples.end(), p.begin(), p.end());
        }
    }
    const PictureFacts facts = InspectPicture(photo);
    ASSERT_FALSE(facts.FewColors());
    const LabColor background = ColorToLab(facts.borderColor);
    EXPECT_GT(background.l, 90) << std::hex << facts.borderColor;
    const BmpPicture reduced = ReducePicture(photo, facts, {{40, 30}, 3});
    EXPECT_EQ(reduced.cells[1][1], CELL_EMPTY);   // the paper
    EXPECT_NE(reduced.cells[15][20], CELL_EMPTY); // the disc
    EXPECT_NE(reduced.cells[0][8], CELL_EMPTY);   // the red
}
