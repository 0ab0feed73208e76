#include "cli_call.h"
#include "crossword_builders.h"
#include "messages/format_texts.h"
#include "model/crossword_file.h"
#include "model/crossword_layout.h"
#include "model/crossword_painter.h"
#include "png_reader.h"
#include "sheet/sheet_layout.h"
#include "sheet/svg_sheet.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

constexpr COLORREF BLACK = MakeRgb(0, 0, 0);
constexpr COLORREF WHITE = MakeRgb(255, 255, 255);

// The W = 12, H = 7, L = 3, T = 2 example with a crossed-out 7 in slot 1 of column 0, at
// (42, 21), and a crossed cell (1, 0) at (52, 32).
std::unique_ptr<CCrossword> Example() {
    auto cw = MakeBlank(12, 7, 3, 2, 3);
    cw->m_colClues[0][1] = {7 | CLUE_CROSSED, 1};
    cw->m_cells[0][1] = CELL_CROSS;
    cw->m_cells[6][11] = 2;
    return cw;
}

RgbImage RenderedPng(const CliArgs& args, const std::string& out) {
    const CliResult run = Call("render", args);
    EXPECT_EQ(run.code, 0) << run.err;
    std::string error;
    auto image = DecodePng(ReadBytes(out), error);
    EXPECT_TRUE(image) << error;
    return image ? *image : RgbImage(0, 0, 0);
}

} // namespace

TEST(CliRender, WritesTheWholeScrollableAreaAsTheViewDrawsIt) {
    TempDir dir;
    auto cw = Example();
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("a.nmg"), nullptr));
    const std::string out = dir.File("a.png");
    for (bool thick : {false, true}) {
        CliArgs args{dir.File("a.nmg"), out};
        if (thick)
            args.insert(args.begin(), "--thick");
        const RgbImage image = RenderedPng(args, out);
        ASSERT_EQ(image.Width(), 176);
        ASSERT_EQ(image.Height(), 115);
        EXPECT_EQ(image.Pixel(0, 0), MakeRgb(239, 239, 239));
        EXPECT_EQ(image.Pixel(175, 114), VIEW_BACKGROUND);
        EXPECT_EQ(image.Pixel(166, 50), VIEW_BACKGROUND);
        EXPECT_EQ(image.Pixel(10, 10), BLACK); // frame
        EXPECT_EQ(image.Pixel(165, 104), BLACK);
        EXPECT_EQ(image.Pixel(20, 20), WHITE); // corner
        EXPECT_EQ(image.Pixel(47, 37), cw->m_colors[0]);
        EXPECT_EQ(image.Pixel(159, 98), cw->m_colors[2]);
        EXPECT_EQ(image.Pixel(57, 37), BLACK); // the cross's middle
        EXPECT_EQ(image.Pixel(56, 37), cw->m_colors[0]);
        // The stroke: (x + 1, y + 9) always, (x + 2, y + 9) only when thick.
        const COLORREF ink = ChooseInk(cw->m_colors[1]);
        EXPECT_EQ(image.Pixel(43, 30), ink);
        EXPECT_EQ(image.Pixel(44, 30), thick ? ink : cw->m_colors[1]);

        // Every other pixel too: the file holds exactly what the painter draws.
        RgbImage painted(176, 115, VIEW_BACKGROUND);
        PaintCrossword(*cw, painted, !thick);
        EXPECT_EQ(image.Samples(), painted.Samples());
    }
}

TEST(CliRender, ScaleRepeatsEveryPixelAsABlock) {
    TempDir dir;
    auto cw = Example();
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("a.nmg"), nullptr));
    const RgbImage plain = RenderedPng({dir.File("a.nmg"), dir.File("1.png")}, dir.File("1.png"));
    for (int scale : {1, 3, 8}) {
        const std::string out = dir.File(std::to_string(scale) + "x.png");
        const RgbImage image =
            RenderedPng({"--scale=" + std::to_string(scale), dir.File("a.nmg"), out}, out);
        ASSERT_EQ(image.Width(), 176 * scale);
        ASSERT_EQ(image.Height(), 115 * scale);
        bool same = true;
        for (int y = 0; y < image.Height() && same; ++y)
            for (int x = 0; x < image.Width() && same; ++x)
                same = image.Pixel(x, y) == plain.Pixel(x / scale, y / scale);
        EXPECT_TRUE(same) << "scale " << scale;
    }
    for (const char* bad : {"0", "9", "2x", "-1", ""})
        EXPECT_EQ(Call("render", {"--scale", bad, dir.File("a.nmg"), dir.File("b.png")}).code,
                  USAGE_ERROR)
            << bad;
}

TEST(CliRender, RefusedFileOrUnwritableOutputFailsWithAMessage) {
    TempDir dir;
    WriteBytes(dir.File("bad.nmg"), std::vector<std::uint8_t>(74, 0));
    const CliResult refused = Call("render", {dir.File("bad.nmg"), dir.File("bad.png")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "celvo-cli: Неверный формат файла\n");
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"bad.nmg"}));

    auto cw = Example();
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("a.nmg"), nullptr));
    const CliResult unwritable = Call("render", {dir.File("a.nmg"), dir.File("no/such/a.png")});
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_FALSE(unwritable.err.empty());

    for (const CliArgs& args : {CliArgs{}, CliArgs{"a.nmg"}, CliArgs{"a.nmg", "b", "c"},
                                CliArgs{"a.nmg", "b.png", "--thin"}})
        EXPECT_EQ(Call("render", args).code, USAGE_ERROR) << args.size();
}

// A name render does not write is refused before anything is read; --to names the format.
TEST(CliRender, WritesOnlyTheFormatsItKnowsByNameOrByTo) {
    TempDir dir;
    auto cw = Example();
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("a.nmg"), nullptr));
    for (const CliArgs& args :
         {CliArgs{"out.jpg"}, CliArgs{"out"}, CliArgs{"out.png", "--to", "jpg"},
          CliArgs{"out.svg", "--scale", "2"}}) {
        CliArgs call{dir.File("a.nmg"), dir.File(args[0])};
        call.insert(call.end(), args.begin() + 1, args.end());
        const CliResult run = Call("render", call);
        EXPECT_EQ(run.code, USAGE_ERROR) << args[0];
        EXPECT_TRUE(run.err.starts_with("celvo-cli: render: ")) << run.err;
    }
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.nmg"}));
    ASSERT_EQ(Call("render", {dir.File("a.nmg"), dir.File("sheet.out"), "--to", "svg"}).code, 0);
    ASSERT_EQ(Call("render", {dir.File("a.nmg"), dir.File("picture.out"), "--to", "png"}).code, 0);
    EXPECT_EQ(ReadBytes(dir.File("sheet.out"))[0], '<');
    EXPECT_EQ(ReadBytes(dir.File("picture.out"))[1], 'P');
}

TEST(CliRender, AnSvgNameGivesThePrintableSheetWithTheSolutionWhenAsked) {
    TempDir dir;
    auto cw = FromPicture({".1.", "111", ".1."}, 2);
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("a.nmg"), nullptr));
    const SheetPaper paper = BestA4(*cw, {});
    const SheetPage puzzle = PuzzlePage(*cw, paper.width, paper.height, {});
    const auto text = [&](const std::string& name) {
        const std::vector<std::uint8_t> bytes = ReadBytes(dir.File(name));
        return std::string(bytes.begin(), bytes.end());
    };

    ASSERT_EQ(Call("render", {dir.File("a.nmg"), dir.File("a.svg")}).code, 0);
    EXPECT_EQ(text("a.svg"), SheetToSvg({puzzle}, ""));
    // The cells are solving state: the sheet is the same from a blank grid, crosses and all.
    cw->m_cells[0][0] = CELL_CROSS;
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("b.nmg"), nullptr));
    ASSERT_EQ(Call("render", {"--solution", dir.File("b.nmg"), dir.File("b.SVG")}).code, 0);
    const auto solution = FromPicture({".1.", "111", ".1."}, 2)->m_cells;
    const SheetPaper both = BestA4(*cw, SolutionHeading({}));
    EXPECT_EQ(text("b.SVG"), SheetToSvg(SheetPages(*cw, both.width, both.height, {},
                                                   {&solution, SolutionHeading({})}),
                                        ""));

    auto ambiguous = FromPicture({"1.", ".1"}, 2, true);
    ASSERT_TRUE(WriteCrosswordFile(*ambiguous, dir.File("c.nmg"), nullptr));
    const CliResult none = Call("render", {dir.File("c.nmg"), dir.File("c.svg"), "--solution"});
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.err, "celvo-cli: render: the crossword has no single solution to print\n");
    EXPECT_EQ(Call("render", {dir.File("a.nmg"), dir.File("a.png"), "--solution"}).code,
              USAGE_ERROR);
    EXPECT_EQ(dir.Entries(),
              (std::vector<std::string>{"a.nmg", "a.svg", "b.SVG", "b.nmg", "c.nmg"}));
}

TEST(CliRender, ASheetFromAPuzzleFileCarriesItsDetailsAndItsGoalAsTheSolution) {
    // Two diagonals fit these clues; the file's goal says which one is meant.
    TempDir dir;
    const std::string xml = R"(<?xml version="1.0"?>
<puzzleset><puzzle type="grid" defaultcolor="black" backgroundcolor="white">
<title>Кот &amp; мышь</title><author>Автор</author><copyright>&#169; 2026</copyright>
<color name="white" char=".">fff</color><color name="black" char="X">000</color>
<clues type="columns"><line><count>1</count></line><line><count>1</count></line></clues>
<clues type="rows"><line><count>1</count></line><line><count>1</count></line></clues>
<solution type="goal"><image>
|X.|
|.X|
</image></solution>
</puzzle></puzzleset>
)";
    WriteBytes(dir.File("cat.xml"), std::vector<std::uint8_t>(xml.begin(), xml.end()));
    const CliResult run = Call("render", {dir.File("cat.xml"), dir.File("cat.svg"), "--solution"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::uint8_t> bytes = ReadBytes(dir.File("cat.svg"));
    const std::string svg(bytes.begin(), bytes.end());
    for (const char* part :
         {"<title>Кот &amp; мышь</title>", ">Кот &amp; мышь</text>", "class=\"author\"",
          ">Автор</text>", ">© 2026</text>", ">Кот &amp; мышь: решение</text>", "id=\"page-2\""})
        EXPECT_NE(svg.find(part), std::string::npos) << part;
}
