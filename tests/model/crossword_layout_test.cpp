#include "crossword_builders.h"
#include "model/crossword_layout.h"

#include <gtest/gtest.h>

#include <string>

using namespace celvo;

namespace {

struct Pos {
    int x, y;
    bool operator==(const Pos&) const = default;
};

std::string Describe(const Item& item) {
    return "area " + std::to_string(int(item.area)) + ", line " + std::to_string(item.line) +
           ", slot " + std::to_string(item.slot);
}

Pos ItemPos(const CCrossword& cw, const Item& item) {
    const auto pos = CrosswordLayout(cw).GetItemPos(item);
    EXPECT_TRUE(pos.has_value()) << Describe(item);
    return pos ? Pos{pos->x, pos->y} : Pos{-1, -1};
}

// W = 12, H = 7, L = 3, T = 2: two groups of five columns and a half one, a doubled row line.
std::unique_ptr<CCrossword> Example() {
    return MakeBlank(12, 7, 3, 2);
}

} // namespace

TEST(CrosswordLayout, ExampleItemsFrameAndScrollSizeSitAtTheirPixels) {
    auto cw = Example();
    EXPECT_EQ(ItemPos(*cw, Item::Cell(0, 0)), (Pos{42, 32}));
    EXPECT_EQ(ItemPos(*cw, Item::Cell(4, 0)), (Pos{82, 32}));
    EXPECT_EQ(ItemPos(*cw, Item::Cell(5, 0)), (Pos{93, 32}));
    EXPECT_EQ(ItemPos(*cw, Item::Cell(11, 6)), (Pos{154, 93}));
    EXPECT_EQ(ItemPos(*cw, Item::Cell(0, 5)), (Pos{42, 83}));
    // Clues stand exactly above their column and left of their row, with no extra pixels along
    // the depth of a block.
    EXPECT_EQ(ItemPos(*cw, Item::TopClue(0, 0)), (Pos{42, 11}));
    EXPECT_EQ(ItemPos(*cw, Item::TopClue(5, 1)), (Pos{93, 21}));
    EXPECT_EQ(ItemPos(*cw, Item::LeftClue(0, 0)), (Pos{11, 32}));
    EXPECT_EQ(ItemPos(*cw, Item::LeftClue(5, 2)), (Pos{31, 83}));
    EXPECT_EQ(FrameRect(*cw), (PixelRect{10, 10, 166, 105}));
    EXPECT_EQ(CornerRect(*cw), (PixelRect{11, 11, 42, 32}));
    EXPECT_EQ(ScrollSize(cw.get()), (PixelSize{176, 115}));
}

TEST(CrosswordLayout, WithoutCluesTheGridStartsAtTwelveAndTheCornerIsOnePixel) {
    auto cw = MakeBlank(3, 2, 0, 0);
    EXPECT_EQ(ItemPos(*cw, Item::Cell(0, 0)), (Pos{12, 12}));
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

TEST(CrosswordLayout, GetItemPosRefusesItemsOutsideTheirArea) {
    auto cw = Example();
    const CrosswordLayout layout(*cw);
    for (const Item& item :
         {Item::Cell(-1, 0), Item::Cell(0, -1), Item::Cell(12, 0), Item::Cell(0, 7),
          Item{AREA_NONE, 0, 0}, Item{Area(4), 0, 0}, Item{Area(255), 0, 0}, Item::TopClue(12, 0),
          Item::TopClue(0, 2), Item::LeftClue(0, 3), Item::LeftClue(7, 0), Item::LeftClue(-5, -5)})
        EXPECT_FALSE(layout.GetItemPos(item).has_value()) << Describe(item);
    auto noClues = MakeBlank(3, 2, 0, 0);
    EXPECT_FALSE(CrosswordLayout(*noClues).GetItemPos(Item::TopClue(0, 0)).has_value());
    EXPECT_FALSE(CrosswordLayout(*noClues).GetItemPos(Item::LeftClue(0, 0)).has_value());
}

TEST(CrosswordLayout, TheCaretsIndicesNameTheSameItemsAsTheTables) {
    // x across the area, y down it: a top clue is column x, slot y; a left clue slot x, row y.
    EXPECT_TRUE(ItemAt(AREA_TOP, 5, 1) == Item::TopClue(5, 1));
    EXPECT_TRUE(ItemAt(AREA_LEFT, 2, 6) == Item::LeftClue(6, 2));
    EXPECT_TRUE(ItemAt(AREA_GRID, 11, 6) == Item::Cell(11, 6));
    for (const Item& item : {Item::TopClue(5, 1), Item::LeftClue(6, 2), Item::Cell(11, 6)})
        EXPECT_TRUE(ItemAt(item.area, ItemX(item), ItemY(item)) == item) << Describe(item);
    EXPECT_EQ(Item::Cell(11, 6).Column(), 11);
    EXPECT_EQ(Item::Cell(11, 6).Row(), 6);
    EXPECT_EQ(Item::TopClue(5, 1).Column(), 5);
    EXPECT_EQ(Item::LeftClue(6, 2).Row(), 6);
}

namespace {

constexpr Item NO_ITEM{};

struct Hit {
    int x, y;
    Item item; // NO_ITEM: none
};

void ExpectHits(const CCrossword& cw, std::initializer_list<Hit> hits) {
    for (const Hit& hit : hits) {
        const auto found = CrosswordLayout(cw).HitTest(hit.x, hit.y);
        if (hit.item.area == AREA_NONE) {
            EXPECT_FALSE(found.has_value())
                << "(" << hit.x << ", " << hit.y << ") gave " << Describe(found.value_or(NO_ITEM));
            continue;
        }
        EXPECT_TRUE(found.has_value()) << "(" << hit.x << ", " << hit.y << ")";
        EXPECT_TRUE(found.value_or(NO_ITEM) == hit.item)
            << "(" << hit.x << ", " << hit.y << ") gave " << Describe(found.value_or(NO_ITEM));
    }
}

} // namespace

TEST(CrosswordHitTest, SharedOutlinesBelongToTheBoxLeftOfOrAboveThem) {
    ExpectHits(*Example(),
               {
                   {42, 32, Item::Cell(0, 0)},     // the first cell's own outlines
                   {47, 37, Item::Cell(0, 0)},     //
                   {52, 37, Item::Cell(0, 0)},     // shared with cell 1
                   {53, 37, Item::Cell(1, 0)},     //
                   {47, 42, Item::Cell(0, 0)},     // shared with the row below
                   {47, 43, Item::Cell(0, 1)},     //
                   {92, 37, Item::Cell(4, 0)},     // the doubled line after column 4
                   {93, 37, Item::Cell(5, 0)},     //
                   {103, 37, Item::Cell(5, 0)},    //
                   {104, 37, Item::Cell(6, 0)},    //
                   {47, 82, Item::Cell(0, 4)},     // the doubled line after row 4
                   {47, 83, Item::Cell(0, 5)},     //
                   {164, 103, Item::Cell(11, 6)},  // the grid's far outlines
                   {42, 11, Item::TopClue(0, 0)},  // the top block's outer outline
                   {42, 21, Item::TopClue(0, 0)},  // shared by slots 0 and 1
                   {42, 22, Item::TopClue(0, 1)},  //
                   {93, 31, Item::TopClue(5, 1)},  // the block's outline facing the grid
                   {11, 37, Item::LeftClue(0, 0)}, // the left block's outer outline
                   {21, 37, Item::LeftClue(0, 0)}, //
                   {22, 37, Item::LeftClue(0, 1)}, //
                   {41, 83, Item::LeftClue(5, 2)}, // the block's outline facing the grid
               });
}

TEST(CrosswordHitTest, CornerFrameAndPixelsBeyondGiveNoItem) {
    ExpectHits(*Example(), {
                               {11, 11, NO_ITEM},
                               {25, 20, NO_ITEM},
                               {41, 31, NO_ITEM}, // the corner's far corner
                               {10, 50, NO_ITEM}, // the frame
                               {50, 10, NO_ITEM},
                               {165, 50, NO_ITEM},
                               {50, 104, NO_ITEM},
                               {-3, 50, NO_ITEM},
                               {500, 500, NO_ITEM},
                           });
}

TEST(CrosswordHitTest, ItemsOfDifferentAreasMeetAtADoubleLine) {
    ExpectHits(*Example(), {
                               {41, 50, Item::LeftClue(1, 2)}, // left block | grid
                               {42, 50, Item::Cell(0, 1)},
                               {60, 31, Item::TopClue(1, 1)}, // top block above the grid
                               {60, 32, Item::Cell(1, 0)},
                               {41, 20, NO_ITEM}, // corner | top block
                               {42, 20, Item::TopClue(0, 0)},
                               {20, 31, NO_ITEM}, // corner above the left block
                               {20, 32, Item::LeftClue(0, 0)},
                           });
}

TEST(CrosswordHitTest, WithoutCluesThePixelsLeftOfAndAboveTheGridGiveNoItem) {
    ExpectHits(*MakeBlank(3, 2, 0, 0), {
                                           {11, 15, NO_ITEM},
                                           {15, 11, NO_ITEM},
                                           {11, 11, NO_ITEM},
                                           {12, 12, Item::Cell(0, 0)},
                                           {42, 32, Item::Cell(2, 1)},
                                           {43, 20, NO_ITEM},
                                       });
}

TEST(CrosswordHitTest, HitTestGridClampsOntoTheNearestEdgeCell) {
    auto cw = Example();
    struct Case {
        int x, y, column, row;
    };
    for (const Case& c :
         {Case{47, 37, 0, 0}, Case{98, 60, 5, 2}, Case{0, 0, 0, 0}, Case{-100, 60, 0, 2},
          Case{20, 60, 0, 2}, Case{98, 15, 5, 0}, Case{500, 60, 11, 2}, Case{98, 500, 5, 6},
          Case{500, 500, 11, 6}, Case{165, 104, 11, 6}, Case{500, -9, 11, 0}}) {
        const Item cell = CrosswordLayout(*cw).HitTestGrid(c.x, c.y);
        EXPECT_TRUE(cell == Item::Cell(c.column, c.row))
            << "(" << c.x << ", " << c.y << ") gave " << Describe(cell);
    }
}
