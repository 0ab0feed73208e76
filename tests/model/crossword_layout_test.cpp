#include "crossword_builders.h"
#include "model/crossword_layout.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

struct Pos {
    int x, y;
    bool operator==(const Pos&) const = default;
};

Pos ItemPos(const CCrossword& cw, int a, int b, int area) {
    Pos pos{-1, -1};
    EXPECT_TRUE(cw.GetItemPos(a, b, area, pos.x, pos.y)) << a << ", " << b << " in " << area;
    return pos;
}

// W = 12, H = 7, L = 3, T = 2: two groups of five columns and a half one, a doubled row line.
std::unique_ptr<CCrossword> Example() {
    return MakeBlank(12, 7, 3, 2);
}

} // namespace

TEST(CrosswordLayout, ExampleItemsFrameAndScrollSizeSitAtTheirPixels) {
    auto cw = Example();
    EXPECT_EQ(ItemPos(*cw, 0, 0, AREA_GRID), (Pos{42, 32}));
    EXPECT_EQ(ItemPos(*cw, 4, 0, AREA_GRID), (Pos{82, 32}));
    EXPECT_EQ(ItemPos(*cw, 5, 0, AREA_GRID), (Pos{93, 32}));
    EXPECT_EQ(ItemPos(*cw, 11, 6, AREA_GRID), (Pos{154, 93}));
    EXPECT_EQ(ItemPos(*cw, 0, 5, AREA_GRID), (Pos{42, 83}));
    // Clues stand exactly above their column and left of their row, with no extra pixels along
    // the depth of a block.
    EXPECT_EQ(ItemPos(*cw, 0, 0, AREA_TOP), (Pos{42, 11}));
    EXPECT_EQ(ItemPos(*cw, 5, 1, AREA_TOP), (Pos{93, 21}));
    EXPECT_EQ(ItemPos(*cw, 0, 0, AREA_LEFT), (Pos{11, 32}));
    EXPECT_EQ(ItemPos(*cw, 2, 5, AREA_LEFT), (Pos{31, 83}));
    EXPECT_EQ(FrameRect(*cw), (PixelRect{10, 10, 166, 105}));
    EXPECT_EQ(CornerRect(*cw), (PixelRect{11, 11, 42, 32}));
    EXPECT_EQ(ScrollSize(cw.get()), (PixelSize{176, 115}));
}

TEST(CrosswordLayout, WithoutCluesTheGridStartsAtTwelveAndTheCornerIsOnePixel) {
    auto cw = MakeBlank(3, 2, 0, 0);
    EXPECT_EQ(ItemPos(*cw, 0, 0, AREA_GRID), (Pos{12, 12}));
    EXPECT_EQ(FrameRect(*cw), (PixelRect{11, 11, 44, 34}));
    EXPECT_EQ(CornerRect(*cw), (PixelRect{11, 11, 12, 12}));
    EXPECT_EQ(ScrollSize(cw.get()), (PixelSize{54, 44}));
    EXPECT_EQ(ScrollSize(nullptr), (PixelSize{0, 0}));
}

TEST(CrosswordLayout, FrameGainsThePixelOfADoubledLineOnlyFromTheSixthLineOn) {
    struct Case {
        int w, h;
        PixelRect frame;
    };
    for (const Case& c : {Case{5, 5, {10, 10, 84, 84}}, Case{6, 6, {10, 10, 95, 95}},
                          Case{10, 11, {10, 10, 135, 146}}, Case{1, 1, {10, 10, 44, 44}}}) {
        auto cw = MakeBlank(c.w, c.h, 2, 2);
        EXPECT_EQ(FrameRect(*cw), c.frame) << c.w << " x " << c.h;
        EXPECT_EQ(ScrollSize(cw.get()), (PixelSize{c.frame.right + 10, c.frame.bottom + 10}));
    }
}

TEST(CrosswordLayout, GetItemPosRefusesItemsOutsideTheirAreaAndWritesNothing) {
    auto cw = Example();
    struct Case {
        int a, b, area;
    };
    for (const Case& c : {Case{-1, 0, AREA_GRID}, Case{0, -1, AREA_GRID}, Case{12, 0, AREA_GRID},
                          Case{0, 7, AREA_GRID}, Case{0, 0, AREA_NONE}, Case{0, 0, 4},
                          Case{0, 0, -1}, Case{12, 0, AREA_TOP}, Case{0, 2, AREA_TOP},
                          Case{3, 0, AREA_LEFT}, Case{0, 7, AREA_LEFT}, Case{-5, -5, AREA_LEFT}}) {
        int x = 1234, y = 5678;
        EXPECT_FALSE(cw->GetItemPos(c.a, c.b, c.area, x, y))
            << c.a << ", " << c.b << ", " << c.area;
        EXPECT_EQ(x, 1234);
        EXPECT_EQ(y, 5678);
    }
    int x = 0, y = 0;
    auto noClues = MakeBlank(3, 2, 0, 0);
    EXPECT_FALSE(noClues->GetItemPos(0, 0, AREA_TOP, x, y));
    EXPECT_FALSE(noClues->GetItemPos(0, 0, AREA_LEFT, x, y));
}

namespace {

struct Hit {
    int x, y;
    int area, a, b; // AREA_NONE: no item
};

void ExpectHits(const CCrossword& cw, std::initializer_list<Hit> hits) {
    for (const Hit& hit : hits) {
        int area = -7, a = -7, b = -7;
        const bool found = cw.HitTest(hit.x, hit.y, area, a, b);
        if (hit.area == AREA_NONE) {
            EXPECT_FALSE(found) << "(" << hit.x << ", " << hit.y << ") gave " << area << " " << a
                                << " " << b;
            continue;
        }
        EXPECT_TRUE(found) << "(" << hit.x << ", " << hit.y << ")";
        EXPECT_EQ(area, hit.area) << "(" << hit.x << ", " << hit.y << ")";
        EXPECT_EQ(a, hit.a) << "(" << hit.x << ", " << hit.y << ")";
        EXPECT_EQ(b, hit.b) << "(" << hit.x << ", " << hit.y << ")";
    }
}

} // namespace

TEST(CrosswordHitTest, SharedOutlinesBelongToTheBoxLeftOfOrAboveThem) {
    ExpectHits(*Example(), {
                               {42, 32, AREA_GRID, 0, 0},    // the first cell's own outlines
                               {47, 37, AREA_GRID, 0, 0},    //
                               {52, 37, AREA_GRID, 0, 0},    // shared with cell 1
                               {53, 37, AREA_GRID, 1, 0},    //
                               {47, 42, AREA_GRID, 0, 0},    // shared with the row below
                               {47, 43, AREA_GRID, 0, 1},    //
                               {92, 37, AREA_GRID, 4, 0},    // the doubled line after column 4
                               {93, 37, AREA_GRID, 5, 0},    //
                               {103, 37, AREA_GRID, 5, 0},   //
                               {104, 37, AREA_GRID, 6, 0},   //
                               {47, 82, AREA_GRID, 0, 4},    // the doubled line after row 4
                               {47, 83, AREA_GRID, 0, 5},    //
                               {164, 103, AREA_GRID, 11, 6}, // the grid's far outlines
                               {42, 11, AREA_TOP, 0, 0},     // the top block's outer outline
                               {42, 21, AREA_TOP, 0, 0},     // shared by slots 0 and 1
                               {42, 22, AREA_TOP, 0, 1},     //
                               {93, 31, AREA_TOP, 5, 1},     // the block's outline facing the grid
                               {11, 37, AREA_LEFT, 0, 0},    // the left block's outer outline
                               {21, 37, AREA_LEFT, 0, 0},    //
                               {22, 37, AREA_LEFT, 1, 0},    //
                               {41, 83, AREA_LEFT, 2, 5},    // the block's outline facing the grid
                           });
}

TEST(CrosswordHitTest, CornerFrameAndPixelsBeyondGiveNoItem) {
    ExpectHits(*Example(), {
                               {11, 11, AREA_NONE, 0, 0},
                               {25, 20, AREA_NONE, 0, 0},
                               {41, 31, AREA_NONE, 0, 0}, // the corner's far corner
                               {10, 50, AREA_NONE, 0, 0}, // the frame
                               {50, 10, AREA_NONE, 0, 0},
                               {165, 50, AREA_NONE, 0, 0},
                               {50, 104, AREA_NONE, 0, 0},
                               {-3, 50, AREA_NONE, 0, 0},
                               {500, 500, AREA_NONE, 0, 0},
                           });
}

TEST(CrosswordHitTest, ItemsOfDifferentAreasMeetAtADoubleLine) {
    ExpectHits(*Example(), {
                               {41, 50, AREA_LEFT, 2, 1}, // left block | grid
                               {42, 50, AREA_GRID, 0, 1},
                               {60, 31, AREA_TOP, 1, 1}, // top block above the grid
                               {60, 32, AREA_GRID, 1, 0},
                               {41, 20, AREA_NONE, 0, 0}, // corner | top block
                               {42, 20, AREA_TOP, 0, 0},
                               {20, 31, AREA_NONE, 0, 0}, // corner above the left block
                               {20, 32, AREA_LEFT, 0, 0},
                           });
}

TEST(CrosswordHitTest, WithoutCluesThePixelsLeftOfAndAboveTheGridGiveNoItem) {
    ExpectHits(*MakeBlank(3, 2, 0, 0), {
                                           {11, 15, AREA_NONE, 0, 0},
                                           {15, 11, AREA_NONE, 0, 0},
                                           {11, 11, AREA_NONE, 0, 0},
                                           {12, 12, AREA_GRID, 0, 0},
                                           {42, 32, AREA_GRID, 2, 1},
                                           {43, 20, AREA_NONE, 0, 0},
                                       });
}

TEST(CrosswordHitTest, HitTestGridClampsOntoTheNearestEdgeCell) {
    auto cw = Example();
    struct Case {
        int x, y, a, b;
    };
    for (const Case& c :
         {Case{47, 37, 0, 0}, Case{98, 60, 5, 2}, Case{0, 0, 0, 0}, Case{-100, 60, 0, 2},
          Case{20, 60, 0, 2}, Case{98, 15, 5, 0}, Case{500, 60, 11, 2}, Case{98, 500, 5, 6},
          Case{500, 500, 11, 6}, Case{165, 104, 11, 6}, Case{500, -9, 11, 0}}) {
        int a = -1, b = -1;
        EXPECT_TRUE(cw->HitTestGrid(c.x, c.y, a, b));
        EXPECT_EQ(a, c.a) << "(" << c.x << ", " << c.y << ")";
        EXPECT_EQ(b, c.b) << "(" << c.x << ", " << c.y << ")";
    }
}
