#include "bmp_builders.h"
#include "cli_call.h"
#include "crossword_builders.h"
#include "messages/notice_texts.h"
#include "model/crossword_file.h"
#include "picture/picture_import.h"
#include "picture_bombs.h"
#include "picture_encoders.h"
#include "picture_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <span>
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
        {{'h', 'e', 'l', 'l', 'o'}, PICTURE_FORMAT_UNKNOWN_MESSAGE},
        {{}, PICTURE_FORMAT_UNKNOWN_MESSAGE},
        {huge, "Неподходящий файл!\nИзображение 6000 × 6000 слишком велико: для него нужно 185 МБ "
               "памяти, а можно не больше 96 МБ."},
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

TEST(CliImportImage, EveryFormatAndLayoutOfAPictureGivesTheSameCrossword) {
    TempDir dir;
    const RgbaPicture art = SampleArt(), clear = SampleClearArt();
    const auto cw = Imported(EncodePng(art, PngLayout::Rgba8));
    ASSERT_TRUE(cw);
    EXPECT_EQ(GridText(*cw), (std::vector<std::string>{"....11..", "..1122..", ".122443.",
                                                       "124433.1", "..33..22", "........"}));
    const auto rings = Imported(EncodePng(clear, PngLayout::Rgba8));
    ASSERT_TRUE(rings);
    EXPECT_EQ(GridText(*rings),
              (std::vector<std::string>{"..11..", ".1221.", "123321", ".1221.", "..11.."}));
    const std::pair<const char*, std::vector<std::uint8_t>> sameAsArt[] = {
        {"PNG 16-bit", EncodePng(art, PngLayout::Rgba16)},
        {"PNG RGB", EncodePng(art, PngLayout::Rgb8)},
        {"PNG palette", EncodePng(art, PngLayout::Palette)},
        {"PNG interlaced", EncodePng(art, PngLayout::Rgba8, true)},
        {"GIF", EncodeGif(art)},
        {"GIF of frames", EncodeGif(art, false, 2)},
        {"WebP", EncodeWebpLossless(art)},
        {"BMP 8-bit", EncodeBmp(art, 8)},
        {"BMP 24-bit top down", EncodeBmp(art, 24, true)},
    };
    const std::pair<const char*, std::vector<std::uint8_t>> sameAsRings[] = {
        {"PNG palette with tRNS", EncodePng(clear, PngLayout::Palette)},
        {"PNG interlaced palette", EncodePng(clear, PngLayout::Palette, true)},
        {"PNG 16-bit interlaced", EncodePng(clear, PngLayout::Rgba16, true)},
        {"GIF transparent", EncodeGif(clear)},
        {"BMP 32-bit", EncodeBmp(clear, 32)},
        {"WebP transparent", EncodeWebpLossless(clear)},
    };
    using Cases = std::span<const std::pair<const char*, std::vector<std::uint8_t>>>;
    for (const auto& [cases, expected] :
         {std::pair<Cases, const CCrossword*>{sameAsArt, cw.get()},
          std::pair<Cases, const CCrossword*>{sameAsRings, rings.get()}}) {
        for (const auto& [name, file] : cases) {
            const auto other = Imported(file);
            ASSERT_TRUE(other) << name;
            EXPECT_EQ(GridText(*other), GridText(*expected)) << name;
            EXPECT_EQ(Palette(*other), Palette(*expected)) << name;
        }
    }
}

TEST(CliImportImage, AnAdobeCmykJpegGivesTheColoursOfItsBlocks) {
    const auto cw = Imported(EncodeJpeg(SampleBlocks(), JpegLayout::AdobeCmyk));
    ASSERT_TRUE(cw);
    EXPECT_EQ(cw->m_nCols, 32);
    const auto plain = Imported(EncodePng(SampleBlocks(), PngLayout::Rgb8));
    ASSERT_TRUE(plain);
    EXPECT_EQ(GridText(*cw), GridText(*plain));
    ASSERT_EQ(cw->m_nColors, plain->m_nColors);
    for (int c = 0; c < cw->m_nColors; ++c) {
        const COLORREF got = cw->m_colors[c], want = plain->m_colors[c];
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int(got >> shift & 0xFF), int(want >> shift & 0xFF), 3) << c;
    }
}

TEST(CliImportImage, RefusesEveryHostilePictureWithItsMessageAndWritesNothing) {
    const std::string unknown =
        "celvo-cli: Неподходящий файл!\nЧитаются только изображения PNG, JPEG, GIF, "
        "WebP и BMP.\n";
    const std::string damaged =
        "celvo-cli: Неподходящий файл!\nИзображение повреждено или файл обрезан.\n";
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(SampleBlocks(), JpegLayout::Color);
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {SixteenBitPgm(64, 64), unknown},
        {TruncatedRleHdr(), unknown},
        {TinyHdrOfHugeSize(), unknown},
        {TruncatedTga(), unknown},
        {TruncatedPsd(), unknown},
        {TruncatedPnm(), unknown},
        {TruncatedBmp(), damaged},
        {CutShort(jpeg, jpeg.size() / 2), damaged},
        {PngOfHeaderSize(5792, 5792, 16, 6), "celvo-cli: Неподходящий файл!\nИзображение 5792 × "
                                             "5792 слишком велико: для него нужно 174 МБ "
                                             "памяти, а можно не больше 96 МБ.\n"},
        {EncodeJpegOfManyScans(SampleBlocks()), "celvo-cli: Неподходящий файл!\nВ изображении JPEG "
                                                "слишком много проходов (можно не больше 100).\n"},
    };
    TempDir dir;
    for (const auto& [file, message] : cases) {
        WriteBytes(dir.File("in"), file);
        const CliResult run = Call("import-image", {dir.File("in"), dir.File("out.nmg")});
        EXPECT_EQ(run.code, 1) << message;
        EXPECT_EQ(run.err, message);
    }
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"in"}));

    WriteBytes(dir.File("in"), PngOfHeaderSize(5792, 5792, 16, 6));
    EXPECT_EQ(
        Call("import-image", {dir.File("in"), dir.File("out.nmg")}, UiLanguage::English).err,
        "celvo-cli: Unsuitable file!\nThe picture of 5792 x 5792 is too large: it needs 174 MB of "
        "memory, and at most 96 MB is allowed.\n");
}
