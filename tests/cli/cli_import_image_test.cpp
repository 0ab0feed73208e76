#include "bmp_builders.h"
#include "cli_call.h"
#include "crossword_builders.h"
#include "messages/notice_texts.h"
#include "model/crossword_file.h"
#include "picture/picture_import.h"
#include "picture_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <zlib.h>

using namespace celvo;

namespace {

constexpr COLORREF WHITE = MakeRgb(255, 255, 255);
constexpr COLORREF RED = MakeRgb(200, 30, 30);
constexpr COLORREF BLUE = MakeRgb(20, 40, 200);

const PictureLegend LEGEND{
    {'.', {255, 255, 255}},
    {'r', {200, 30, 30}},
    {'b', {20, 40, 200}},
    {' ', {0, 0, 0, 0}},
};

std::vector<COLORREF> Palette(const CCrossword& crossword) {
    return {crossword.m_colors.begin(), crossword.m_colors.begin() + crossword.m_nColors};
}

// Runs import-image on `png` with `options`; the crossword it wrote, or nothing.
std::unique_ptr<CCrossword> Imported(const std::vector<std::uint8_t>& file, CliArgs options = {}) {
    TempDir dir;
    WriteBytes(dir.File("in.png"), file);
    options.insert(options.begin(), {dir.File("in.png"), dir.File("out.nmg")});
    const CliResult run = Call("import-image", options);
    EXPECT_EQ(run.code, 0) << run.err;
    auto crossword = std::make_unique<CCrossword>(dir.File("out.nmg"));
    if (crossword->m_bInvalid != 0)
        return nullptr;
    return crossword;
}

} // namespace

TEST(CliImportImage, APngOfThreeColoursGivesItsCellsPaletteAndClues) {
    const auto cw = Imported(EncodeRgbaPng(PictureFromArt({"......", //
                                                           ".rr.b.", ".rbbb.", "......"},
                                                          LEGEND)));
    ASSERT_TRUE(cw);
    EXPECT_EQ(Palette(*cw), (std::vector<COLORREF>{WHITE, BLUE, RED}));
    EXPECT_EQ(GridText(*cw), (std::vector<std::string>{"......", ".22.1.", ".2111.", "......"}));
    // Row 2 reads 1 red then 3 blue, the runs touching.
    EXPECT_EQ(cw->m_nLeftDepth, 2);
    EXPECT_EQ(cw->m_rowClues[2][0], (ClueEntry{1, 2}));
    EXPECT_EQ(cw->m_rowClues[2][1], (ClueEntry{3, 1}));
    EXPECT_EQ(cw->m_nTopDepth, 2);
}

TEST(CliImportImage, ASizeFitsThePictureInItsBoxKeepingTheAspect) {
    const RgbaPicture art = PictureFromArt({"..rr", //
                                            ".bbr", "...."},
                                           LEGEND);
    const std::vector<std::uint8_t> png = EncodeRgbaPng(Magnified(art, 5)); // 20 x 15
    const auto back = Imported(png, {"--size", "8x3"});
    ASSERT_TRUE(back);
    EXPECT_EQ(GridText(*back), (std::vector<std::string>{"..11", ".221", "...."}));
    const auto wide = Imported(png, {"--size=100x12"});
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->m_nCols, 16);
    EXPECT_EQ(wide->m_nRows, 12);
    const auto full = Imported(png);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->m_nCols, 20);
    EXPECT_EQ(full->m_nRows, 15);
}

TEST(CliImportImage, TransparentPixelsBecomeTheBackground) {
    const auto cw = Imported(EncodeRgbaPng(PictureFromArt({"  r  ", //
                                                           " r.r ", "  r  "},
                                                          LEGEND)));
    ASSERT_TRUE(cw);
    EXPECT_EQ(Palette(*cw), (std::vector<COLORREF>{WHITE, RED, WHITE}));
    EXPECT_EQ(GridText(*cw), (std::vector<std::string>{"..1..", ".121.", "..1.."}));
}

TEST(CliImportImage, ARunTooLongForAClueIsReportedAndTheCrosswordStillWritten) {
    TempDir dir;
    WriteBytes(dir.File("in.png"), EncodeRgbaPng(PictureFromArt(
                                       {std::string(200, '.'), std::string(200, 'r')}, LEGEND)));
    const CliResult run = Call("import-image", {dir.File("in.png"), dir.File("out.nmg")});
    EXPECT_EQ(run.code, 0);
    EXPECT_FALSE(run.err.empty());
    EXPECT_EQ("celvo-cli: " + Call("check", {dir.File("out.nmg")}).out, run.err);
    const CliResult fine =
        Call("import-image", {dir.File("in.png"), dir.File("small.nmg"), "--size", "100x100"});
    EXPECT_EQ(fine.err, "");
}

TEST(CliImportImage, ASixteenColourBmpTakesTheExactBmpPathUnlessAChangeIsAsked) {
    TempDir dir;
    WriteBytes(dir.File("in.bmp"), FourBitBmp({"4f47", "ff40"}, BmpTestPalette()));
    ASSERT_EQ(Call("import-bmp", {dir.File("in.bmp"), dir.File("bmp.nmg")}).code, 0);
    ASSERT_EQ(Call("import-image", {dir.File("in.bmp"), dir.File("image.nmg")}).code, 0);
    EXPECT_EQ(ReadBytes(dir.File("image.nmg")), ReadBytes(dir.File("bmp.nmg")));

    ASSERT_EQ(Call("import-image", {dir.File("in.bmp"), dir.File("two.nmg"), "--colors", "2"}).code,
              0);
    CCrossword two(dir.File("two.nmg"));
    ASSERT_EQ(two.m_bInvalid, 0);
    EXPECT_EQ(two.m_nColors, 2);

    // Another BMP is read as any picture: an 8-bit one of palette entry 0 alone is all background.
    WriteBytes(dir.File("eight.bmp"), EightBitBmp(3, 2));
    ASSERT_EQ(Call("import-image", {dir.File("eight.bmp"), dir.File("eight.nmg")}).code, 0);
    CCrossword eight(dir.File("eight.nmg"));
    ASSERT_EQ(eight.m_bInvalid, 0);
    EXPECT_EQ(eight.m_nCols, 3);
    EXPECT_EQ(eight.m_nLeftDepth, 0);
}

TEST(CliImportImage, RefusesWhatIsNoPictureOrTooLargeAndWritesNothing) {
    TempDir dir;
    // A 1 x 1 PNG whose header claims 6000 x 6000 pixels, its checksum made good.
    std::vector<std::uint8_t> huge = EncodeRgbaPng(PictureFromArt({"r"}, LEGEND));
    for (const int at : {16, 20}) {
        huge[at] = 0;
        huge[at + 1] = 0;
        huge[at + 2] = 0x17;
        huge[at + 3] = 0x70;
    }
    const uLong crc = crc32(0, huge.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = std::uint8_t(crc >> (24 - 8 * i));
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {{'h', 'e', 'l', 'l', 'o'}, PICTURE_UNREADABLE_MESSAGE},
        {{}, PICTURE_UNREADABLE_MESSAGE},
        {huge, PICTURE_TOO_LARGE_MESSAGE},
    };
    for (const auto& [file, message] : cases) {
        WriteBytes(dir.File("in.png"), file);
        const CliResult run = Call("import-image", {dir.File("in.png"), dir.File("out.nmg")});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "celvo-cli: " + message + std::string("\n"));
    }
    const CliResult missing = Call("import-image", {dir.File("none.png"), dir.File("out.nmg")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("none.png"), std::string::npos) << missing.err;
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"in.png"}));

    WriteBytes(dir.File("in.png"), EncodeRgbaPng(PictureFromArt({"r."}, LEGEND)));
    for (const CliArgs& options :
         {CliArgs{"--size", "0x5"}, CliArgs{"--size", "256x3"}, CliArgs{"--size", "5"},
          CliArgs{"--size", "4x"}, CliArgs{"--size", "4x4x4"}, CliArgs{"--colors", "1"},
          CliArgs{"--colors", "17"}, CliArgs{"--colors", "abc"}}) {
        CliArgs args{dir.File("in.png"), dir.File("out.nmg")};
        args.insert(args.end(), options.begin(), options.end());
        EXPECT_EQ(Call("import-image", args).code, USAGE_ERROR) << options[1];
    }
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"in.png"}));
}
