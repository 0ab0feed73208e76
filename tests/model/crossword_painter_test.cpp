#include "crossword_builders.h"
#include "model/crossword_layout.h"
#include "model/crossword_painter.h"
#include "model/rgb_image.h"
#include "pixel_art.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace celvo;

namespace {

constexpr COLORREF BLACK = MakeRgb(0, 0, 0);
constexpr COLORREF WHITE = MakeRgb(255, 255, 255);
constexpr COLORREF GREY = MakeRgb(200, 200, 200);
constexpr COLORREF BLUE = MakeRgb(0, 0, 255);

// Background grey, so box fills, the white frame and corner, and the black outlines all differ.
std::unique_ptr<CCrossword> GreyBlank(int w, int h, int left, int top) {
    auto cw = MakeBlank(w, h, left, top, 3);
    cw->m_colors[0] = GREY;
    cw->m_colors[1] = BLUE;
    return cw;
}

RgbImage Paint(CCrossword& cw, bool thinStrike = true) {
    const PixelSize size = ScrollSize(&cw);
    RgbImage image(size.width, size.height, VIEW_BACKGROUND);
    PaintCrossword(cw, image, thinStrike);
    return image;
}

const PixelLegend LEGEND{{BLACK, '#'}, {WHITE, 'w'}, {GREY, '.'}, {VIEW_BACKGROUND, ' '}};

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

} // namespace

TEST(CrosswordPainter, DoubledLinesFrameAndBackgroundAcrossTheFirstRowAndColumn) {
    const std::string bg(10, ' '), box(9, '.');
    struct Case {
        int w, depth;
        std::string line; // through the interiors of row 0 and of column 0
    };
    const Case cases[] = {
        // frame, slot, double line, five cells, the doubled line, one more, doubled outline
        {6, 1, bg + "##" + box + "##" + Repeat(box + "#", 5) + "#" + box + "##" + bg},
        {5, 1, bg + "##" + box + "##" + Repeat(box + "#", 4) + box + "##" + bg},
        {5, 2, bg + "##" + box + "#" + box + "##" + Repeat(box + "#", 4) + box + "##" + bg},
        // without clues the frame and the grid outline lie at 11 and 12
        {3, 0, std::string(11, ' ') + "##" + Repeat(box + "#", 2) + box + "##" + bg},
    };
    for (const Case& c : cases) {
        auto cw = GreyBlank(c.w, c.w, c.depth, c.depth);
        const RgbImage image = Paint(*cw);
        const int middle = 17 + 10 * c.depth; // row 0's and column 0's interior
        EXPECT_EQ(PixelRow(image, middle, LEGEND), c.line) << c.w << " / " << c.depth;
        EXPECT_EQ(PixelColumn(image, middle, LEGEND), c.line) << c.w << " / " << c.depth;
    }
}

TEST(CrosswordPainter, FrameAndCornerAreFilledWhiteAndTheCornerOfNoCluesIsOnePixel) {
    auto cw = GreyBlank(12, 7, 3, 2);
    const RgbImage image = Paint(*cw);
    // Corner (11, 11, 42, 32): outline, white inside; the frame ring (10, 10, 166, 105).
    EXPECT_EQ(PixelArt(image, 9, 9, 4, 4, LEGEND),
              (std::vector<std::string>{"    ", " ###", " ###", " ##w"}));
    EXPECT_EQ(
        PixelArt(image, 38, 28, 6, 6, LEGEND),
        (std::vector<std::string>{"www##.", "www##.", "www##.", "######", "######", "...##."}));
    EXPECT_EQ(PixelArt(image, 163, 102, 4, 4, LEGEND),
              (std::vector<std::string>{".## ", "### ", "### ", "    "}));

    auto bare = GreyBlank(3, 2, 0, 0);
    const RgbImage small = Paint(*bare);
    EXPECT_EQ(PixelArt(small, 10, 10, 4, 4, LEGEND),
              (std::vector<std::string>{"    ", " ###", " ###", " ##."}));
}

namespace {

struct ClueCase {
    const char* name;
    std::uint8_t count;
    bool thinStrike;
    std::vector<std::string> art; // the 11 x 11 box, '#' outline, 'w' white ink, '.' blue fill
};

const std::string EDGE = "###########", EMPTY = "#.........#";

const ClueCase CLUE_CASES[] = {
    {"7",
     7,
     true,
     {EDGE, EMPTY, "#...www...#", "#.....w...#", "#....w....#", "#....w....#", "#...w.....#",
      "#...w.....#", "#...w.....#", EMPTY, EDGE}},
    {"10",
     10,
     true,
     {EDGE, EMPTY, "#..w...w..#", "#.ww..w.w.#", "#..w..w.w.#", "#..w..w.w.#", "#..w..w.w.#",
      "#..w..w.w.#", "#.www..w..#", EMPTY, EDGE}},
    {"99",
     99,
     true,
     {EDGE, EMPTY, "#..w...w..#", "#.w.w.w.w.#", "#.w.w.w.w.#", "#..ww..ww.#", "#...w...w.#",
      "#.w.w.w.w.#", "#..w...w..#", EMPTY, EDGE}},
    {"7 crossed, thin",
     7 | CLUE_CROSSED,
     true,
     {EDGE, "#........w#", "#...www.w.#", "#.....ww..#", "#....ww...#", "#....w....#",
      "#...w.....#", "#..ww.....#", "#.w.w.....#", "#w........#", EDGE}},
    {"7 crossed, thick",
     7 | CLUE_CROSSED,
     false,
     {EDGE, "#........w#", "#...www.ww#", "#.....www.#", "#....www..#", "#....ww...#",
      "#...ww....#", "#..ww.....#", "#.www.....#", "#ww.......#", EDGE}},
    {"empty slot crossed",
     CLUE_CROSSED,
     false,
     {EDGE, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EDGE}},
    {"100", 100, true, {EDGE, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EDGE}},
    {"127 crossed",
     127 | CLUE_CROSSED,
     false,
     {EDGE, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EDGE}},
};

} // namespace

TEST(CrosswordPainter, ClueSlotsShowDigitsAndCrossOutStrokes) {
    const PixelLegend legend{{BLACK, '#'}, {WHITE, 'w'}, {BLUE, '.'}};
    for (const ClueCase& c : CLUE_CASES) {
        // Slot 1 of column 2 at (52, 21) and slot 0 of row 1 at (11, 42), both with colour 1.
        auto cw = GreyBlank(3, 3, 2, 2);
        cw->m_colClues[2][1] = {c.count, 1};
        cw->m_rowClues[1][0] = {c.count, 1};
        RgbImage image(80, 80, VIEW_BACKGROUND);
        DrawClue(*cw, Item::TopClue(2, 1), image, c.thinStrike);
        DrawClue(*cw, Item::LeftClue(1, 0), image, c.thinStrike);
        EXPECT_EQ(PixelArt(image, 52, 21, 11, 11, legend), c.art) << c.name;
        EXPECT_EQ(PixelArt(image, 11, 42, 11, 11, legend), c.art) << c.name;
    }
}

TEST(CrosswordPainter, PaintCrosswordPassesTheStrokeWidthToEveryClue) {
    auto cw = GreyBlank(2, 2, 1, 1);
    cw->m_colClues[1][0] = {7 | CLUE_CROSSED, 0};
    cw->m_rowClues[0][0] = {12 | CLUE_CROSSED, 0};
    for (bool thin : {true, false}) {
        const RgbImage image = Paint(*cw, thin);
        // (x + 2, y + 9) is set only by the thick stroke: top slot at (32, 11), left at (11, 22).
        EXPECT_EQ(image.Pixel(34, 20), thin ? GREY : BLACK);
        EXPECT_EQ(image.Pixel(13, 31), thin ? GREY : BLACK);
        EXPECT_EQ(image.Pixel(33, 20), BLACK);
        EXPECT_EQ(image.Pixel(12, 31), BLACK);
    }
}

TEST(CrosswordPainter, InkIsWhiteInsideTheDarkEllipseAndBlackOnIt) {
    struct Case {
        COLORREF fill;
        bool white;
    };
    const Case cases[] = {
        {MakeRgb(0, 0, 0), true},        {MakeRgb(0, 0, 255), true},
        {MakeRgb(128, 0, 0), true},      {MakeRgb(128, 128, 128), true},
        {MakeRgb(210, 0, 0), true},      {MakeRgb(220, 0, 0), false},
        {MakeRgb(255, 255, 255), false}, {MakeRgb(255, 0, 0), false},
        {MakeRgb(0, 255, 0), false},     {MakeRgb(255, 255, 0), false},
        {MakeRgb(150, 150, 150), false}, {MakeRgb(0, 185, 0), false},
        {MakeRgb(197, 0, 255), true},    {MakeRgb(199, 0, 255), false},
    };
    for (const Case& c : cases) {
        auto cw = GreyBlank(1, 1, 1, 1);
        cw->m_colors[1] = c.fill;
        const COLORREF ink = c.white ? WHITE : BLACK;
        EXPECT_EQ(ChooseInk(c.fill), ink) << std::hex << c.fill;
        // The drawn digit takes the same ink: digit 1's stem at (x + 5, y + 2) of slot (22, 11).
        cw->m_colClues[0][0] = {1, 1};
        const RgbImage image = Paint(*cw);
        EXPECT_EQ(image.Pixel(27, 13), ink) << std::hex << c.fill;
        EXPECT_EQ(image.Pixel(26, 13), c.fill) << std::hex << c.fill;
    }
}

TEST(CrosswordPainter, CellsShowTheirColourAndACrossOnTheBackgroundColour) {
    auto cw = GreyBlank(3, 3, 0, 0);
    cw->m_cells[1][2] = 1;
    cw->m_cells[2][0] = CELL_CROSS;
    cw->m_cells[0][1] = 2;
    const RgbImage image = Paint(*cw);
    const PixelLegend legend{{BLACK, '#'}, {GREY, '.'}, {BLUE, 'b'}, {cw->m_colors[2], '2'}};
    const std::string edge = "###########";
    const std::string blue = "#bbbbbbbbb#";
    EXPECT_EQ(PixelArt(image, 32, 22, 11, 11, legend),
              (std::vector<std::string>{edge, blue, blue, blue, blue, blue, blue, blue, blue, blue,
                                        edge}));
    EXPECT_EQ(image.Pixel(27, 17), cw->m_colors[2]);
    EXPECT_EQ(PixelArt(image, 12, 32, 11, 11, legend),
              (std::vector<std::string>{edge, "##.......##", "#.#.....#.#", "#..#...#..#",
                                        "#...#.#...#", "#....#....#", "#...#.#...#", "#..#...#..#",
                                        "#.#.....#.#", "##.......##", edge}));

    // DrawCell shows the value it is given, whatever the cell holds.
    RgbImage redraw(60, 60, VIEW_BACKGROUND);
    DrawCell(*cw, 2, 1, CELL_EMPTY, redraw);
    EXPECT_EQ(redraw.Pixel(37, 27), GREY);
    EXPECT_EQ(redraw.Pixel(32, 27), BLACK);
}

TEST(RgbImage, ClipsDrawingToThePicture) {
    RgbImage image(4, 3, WHITE);
    image.FillRect(-5, -5, 2, 2, BLUE);
    image.FillRect(3, 2, 100, 100, BLACK);
    image.SetPixel(-1, 0, BLACK);
    image.SetPixel(4, 0, BLACK);
    image.FillRect(2, 0, 2, 3, BLACK); // empty
    const PixelLegend legend{{BLACK, '#'}, {WHITE, 'w'}, {BLUE, 'b'}};
    EXPECT_EQ(PixelArt(image, 0, 0, 4, 3, legend),
              (std::vector<std::string>{"bbww", "bbww", "www#"}));
    EXPECT_EQ(image.Samples().size(), 4u * 3u * 3u);
}

namespace {

// The colours inside the outline of the 11 x 11 box at (x, y).
std::set<COLORREF> BoxInterior(const RgbImage& image, int x, int y) {
    std::set<COLORREF> colors;
    for (int dy = 1; dy < 10; ++dy)
        for (int dx = 1; dx < 10; ++dx)
            colors.insert(image.Pixel(x + dx, y + dy));
    return colors;
}

} // namespace

// The largest crossword, 255 x 255 with 128 numbers to a line: every cell shows its colour and
// every number its digits, out to the far corner of the picture.
TEST(CrosswordPainter, LargestCrosswordShowsEveryCellAndNumber) {
    auto cw = LargestGridPicture();
    cw->CalcClues();
    ASSERT_EQ(cw->m_nLeftDepth, 128);
    ASSERT_EQ(cw->m_nTopDepth, 128);
    const RgbImage image = Paint(*cw);
    const PixelSize size = ScrollSize(cw.get());
    ASSERT_EQ(image.Width(), size.width);
    ASSERT_EQ(image.Height(), size.height);

    const CrosswordLayout layout(*cw);
    for (int r = 0; r < 255; ++r) {
        for (int c = 0; c < 255; ++c) {
            const auto pos = layout.GetItemPos(Item::Cell(c, r));
            ASSERT_TRUE(pos.has_value());
            const std::set<COLORREF> inside = BoxInterior(image, pos->x, pos->y);
            ASSERT_EQ(inside, std::set<COLORREF>{cw->m_colors[cw->m_cells[r][c]]}) << c << "," << r;
        }
    }
    // A slot with a number shows its digit on the run's colour; an empty slot is plain.
    for (int line = 0; line < 255; ++line) {
        for (int slot = 0; slot < 128; ++slot) {
            const auto top = layout.GetItemPos(Item::TopClue(line, slot));
            ASSERT_TRUE(top.has_value());
            ASSERT_EQ(BoxInterior(image, top->x, top->y).size(),
                      cw->m_colClues[line][slot].count ? 2u : 1u)
                << "column " << line << " slot " << slot;
            const auto left = layout.GetItemPos(Item::LeftClue(line, slot));
            ASSERT_TRUE(left.has_value());
            ASSERT_EQ(BoxInterior(image, left->x, left->y).size(),
                      cw->m_rowClues[line][slot].count ? 2u : 1u)
                << "row " << line << " slot " << slot;
        }
    }
    // The frame's far corner is the picture's last pixel but the background margin.
    const PixelRect frame = FrameRect(*cw);
    EXPECT_LT(frame.right, size.width);
    EXPECT_EQ(image.Pixel(frame.right - 1, frame.bottom - 1), BLACK);
}
