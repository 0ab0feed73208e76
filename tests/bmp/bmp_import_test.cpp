#include "bmp/bmp_import.h"
#include "bmp_builders.h"
#include "crossword_builders.h"
#include "messages/notice_texts.h"
#include "model/text_grid.h"

#include <gtest/gtest.h>

#include <functional>

using namespace celvo;

namespace {

const std::array<COLORREF, MAX_COLORS>& Pal() {
    return BmpTestPalette();
}

BmpPicture Decode(const std::vector<std::uint8_t>& file) {
    BmpDecoded decoded = DecodeBmp(file, file.size());
    if (!decoded.picture) {
        ADD_FAILURE() << "refused: " << NoticeText(decoded.refusal);
        return {};
    }
    return *decoded.picture;
}

std::string Refusal(const std::vector<std::uint8_t>& file) {
    const BmpDecoded decoded = DecodeBmp(file, file.size());
    return decoded.picture ? "accepted" : NoticeText(decoded.refusal);
}

std::vector<std::string> Cells(const BmpPicture& picture) {
    std::vector<std::string> rows;
    for (int r = 0; r < picture.nRows; ++r)
        rows.push_back(FormatCells(picture.cells[r], picture.nCols));
    return rows;
}

// A 4-bit header whose sizes agree with a picture of width x height (widths and heights a
// crossword cannot have included); the pixel bytes are all zero.
std::vector<std::uint8_t> SizedBmp(std::int32_t width, std::int32_t height,
                                   std::uint32_t compression = 0) {
    const std::int64_t stride = 4 * ((std::int64_t(width) + 7) / 8);
    BmpHeader header;
    header.width = width;
    header.height = height;
    header.compression = compression;
    header.sizeImage = std::uint32_t(height * stride);
    header.fileSize = 118 + header.sizeImage;
    return RawBmp(header, header.sizeImage);
}

} // namespace

TEST(BmpImport, ThreeByTwoPictureOfTwoIndicesBecomesTwoColoursWithTheBottomRowReadFirst) {
    // Index 0 as filler: reading the unused low half of each row's second byte would add a colour.
    const BmpPicture picture = Decode(FourBitBmp({"4f4", "ff4"}, Pal(), 0));
    EXPECT_EQ(picture.nCols, 3);
    EXPECT_EQ(picture.nRows, 2);
    EXPECT_EQ(picture.nColors, 2);
    EXPECT_EQ(picture.colors[0], Pal()[15]);
    EXPECT_EQ(picture.colors[1], Pal()[4]);
    EXPECT_EQ(Cells(picture), (std::vector<std::string>{"1.1", "..1"}));
}

TEST(BmpImport, WidthTenReadsColumnNineFromTheLowHalfOfByteFourAndIgnoresThePadding) {
    // Filler index 7 fills the padding bytes 5 to 7 with 0x77; read, it would be a third colour.
    const BmpPicture picture = Decode(FourBitBmp({"1f1f1f1f12", "ffffffffff"}, Pal(), 7));
    EXPECT_EQ(picture.nColors, 3);
    EXPECT_EQ(Cells(picture), (std::vector<std::string>{"1.1.1.1.12", ".........."}));
    EXPECT_EQ(picture.colors[2], Pal()[2]);
}

TEST(BmpImport, IndicesZeroSevenAndFourteenBecomeColoursOneToThreeAndTheBackgroundStaysEntry15) {
    const BmpPicture picture = Decode(FourBitBmp({"07e", "e70"}, Pal()));
    EXPECT_EQ(picture.nColors, 4);
    EXPECT_EQ(Cells(picture), (std::vector<std::string>{"123", "321"}));
    EXPECT_EQ(picture.colors[0], Pal()[15]);
    EXPECT_EQ(picture.colors[1], Pal()[0]);
    EXPECT_EQ(picture.colors[2], Pal()[7]);
    EXPECT_EQ(picture.colors[3], Pal()[14]);
    // Past the count the entries keep what the rotated palette held there: colour c is entry c - 1.
    for (int c = 4; c < MAX_COLORS; ++c)
        EXPECT_EQ(picture.colors[c], Pal()[c - 1]) << "position " << c;
}

TEST(BmpImport, EverySixteenIndicesInUseKeepTheRotatedPalette) {
    const BmpPicture picture = Decode(FourBitBmp({"01234567", "89abcdef"}, Pal()));
    EXPECT_EQ(picture.nColors, 16);
    EXPECT_EQ(Cells(picture), (std::vector<std::string>{"12345678", "9abcdef."}));
    for (int c = 0; c < MAX_COLORS; ++c)
        EXPECT_EQ(picture.colors[c], Pal()[(c + 15) % 16]) << "colour " << c;
}

TEST(BmpImport, BuiltCrosswordHasThePictureItsCluesAndABlankFlagLikeANewCrossword) {
    const BmpPicture picture = Decode(FourBitBmp({"4f4", "ff4"}, Pal()));
    const auto crossword = BuildImportedCrossword(picture, BuiltInDefaultPalette());
    EXPECT_EQ(crossword->m_bInvalid, 0);
    EXPECT_EQ(crossword->m_bBlank, 1);
    EXPECT_EQ(crossword->m_nColors, 2);
    EXPECT_EQ(crossword->m_colors, picture.colors);
    EXPECT_EQ(GridText(*crossword), (std::vector<std::string>{"1.1", "..1"}));
    ASSERT_EQ(crossword->m_nLeftDepth, 2);
    ASSERT_EQ(crossword->m_nTopDepth, 1);
    EXPECT_EQ(crossword->m_rowClues[0][0], (ClueEntry{1, 1}));
    EXPECT_EQ(crossword->m_rowClues[0][1], (ClueEntry{1, 1}));
    EXPECT_EQ(crossword->m_rowClues[1][0], (ClueEntry{}));
    EXPECT_EQ(crossword->m_rowClues[1][1], (ClueEntry{1, 1}));
    EXPECT_EQ(crossword->m_colClues[1][0], (ClueEntry{}));
    EXPECT_EQ(crossword->m_colClues[2][0], (ClueEntry{2, 1}));
}

TEST(BmpImport, AllBackgroundPictureTakesTheWholeDefaultPaletteAndHasNoClues) {
    const BmpPicture picture = Decode(FourBitBmp({"fff", "fff"}, Pal()));
    EXPECT_TRUE(picture.IsAllBackground());

    BmpFallbackPalette saved;
    saved.nColors = 3;
    for (int i = 0; i < MAX_COLORS; ++i)
        saved.colors[i] = MakeRgb(std::uint8_t(i), 7, 9);
    const auto crossword = BuildImportedCrossword(picture, saved);
    EXPECT_EQ(crossword->m_nColors, 3);
    EXPECT_EQ(crossword->m_colors, saved.colors); // the file's background is replaced too
    EXPECT_EQ(crossword->m_nLeftDepth, 0);
    EXPECT_EQ(crossword->m_nTopDepth, 0);
    EXPECT_EQ(GridText(*crossword), (std::vector<std::string>{"...", "..."}));

    const BmpFallbackPalette builtIn = BuiltInDefaultPalette();
    EXPECT_EQ(builtIn.nColors, 2);
    EXPECT_EQ(builtIn.colors[0], MakeRgb(255, 255, 255));
    for (int i = 1; i < MAX_COLORS; ++i)
        EXPECT_EQ(builtIn.colors[i], MakeRgb(0, 0, 0));
}

// Each case breaks one check and, for the format checks, also every later one (planes, bit
// count, compression), so a check run out of order would give another message.
TEST(BmpImport, RefusesInTheFixedOrderOfItsChecks) {
    const std::vector<std::uint8_t> valid = FourBitBmp({"4f4", "ff4"}, Pal());
    ASSERT_EQ(Refusal(valid), "accepted");
    using Patch = std::function<void(std::vector<std::uint8_t>&)>;
    const Patch breakLater = [](std::vector<std::uint8_t>& f) {
        PatchLe16(f, 26, 2);
        PatchLe16(f, 28, 8);
        PatchLe32(f, 30, 1);
    };
    const std::uint32_t length = std::uint32_t(valid.size());
    struct Case {
        const char* name;
        Patch patch;
        const char* message;
    };
    const Case cases[] = {
        {"53 bytes", [](auto& f) { f.resize(53); }, BMP_WRONG_FORMAT_MESSAGE},
        {"empty", [](auto& f) { f.clear(); }, BMP_WRONG_FORMAT_MESSAGE},
        {"type BA", [](auto& f) { PatchLe16(f, 0, 0x4142); }, BMP_WRONG_FORMAT_MESSAGE},
        {"size past the end", [&](auto& f) { PatchLe32(f, 2, length + 1); },
         BMP_WRONG_FORMAT_MESSAGE},
        {"file longer than its size", [](auto& f) { f.push_back(0); }, BMP_WRONG_FORMAT_MESSAGE},
        {"pixels at 1078", [](auto& f) { PatchLe32(f, 10, 1078); }, BMP_WRONG_FORMAT_MESSAGE},
        {"info header 108", [](auto& f) { PatchLe32(f, 14, 108); }, BMP_WRONG_FORMAT_MESSAGE},
        {"image size + 1", [&](auto& f) { PatchLe32(f, 34, length - 118 + 1); },
         BMP_WRONG_FORMAT_MESSAGE},
        {"height 3 in a file of 2 rows", [](auto& f) { PatchLe32(f, 22, 3); },
         BMP_WRONG_FORMAT_MESSAGE},
        {"width 9 needs 8-byte rows", [](auto& f) { PatchLe32(f, 18, 9); },
         BMP_WRONG_FORMAT_MESSAGE},
        {"top-down rows (negative height)", [](auto& f) { PatchLe32(f, 22, std::uint32_t(-2)); },
         BMP_WRONG_FORMAT_MESSAGE},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> file = valid;
        if (file.size() >= 54)
            breakLater(file);
        c.patch(file);
        EXPECT_EQ(Refusal(file), c.message) << c.name;
    }

    const Case late[] = {
        {"two planes", breakLater, BMP_NOT_ONE_PLANE_MESSAGE},
        {"no plane", [](auto& f) { PatchLe16(f, 26, 0); }, BMP_NOT_ONE_PLANE_MESSAGE},
        {"8 bits, compressed",
         [](auto& f) {
             PatchLe16(f, 28, 8);
             PatchLe32(f, 30, 1);
         },
         BMP_NOT_16_COLORS_MESSAGE},
        {"1 bit", [](auto& f) { PatchLe16(f, 28, 1); }, BMP_NOT_16_COLORS_MESSAGE},
        {"RLE4", [](auto& f) { PatchLe32(f, 30, 2); }, BMP_COMPRESSED_MESSAGE},
    };
    for (const Case& c : late) {
        std::vector<std::uint8_t> file = valid;
        c.patch(file);
        EXPECT_EQ(Refusal(file), c.message) << c.name;
    }
}

TEST(BmpImport, RefusalTextsAreTheEditorsOwn) {
    EXPECT_STREQ(BMP_WRONG_FORMAT_MESSAGE, "Неверный формат файла!");
    EXPECT_STREQ(BMP_NOT_ONE_PLANE_MESSAGE,
                 "Неподходящий файл!\nВ изображении должна быть одна плоскость.");
    EXPECT_STREQ(BMP_NOT_16_COLORS_MESSAGE, "Неподходящий файл!\nДолжно быть 16 цветов.");
    EXPECT_STREQ(BMP_COMPRESSED_MESSAGE, "Неподходящий файл!\nИзображение сжато.");
}

TEST(BmpImport, EightBitAndTwentyFourBitFilesAreRefusedAsWrongFormat) {
    EXPECT_EQ(Refusal(EightBitBmp(3, 2)), BMP_WRONG_FORMAT_MESSAGE);
    EXPECT_EQ(Refusal(TwentyFourBitBmp(3, 2)), BMP_WRONG_FORMAT_MESSAGE);
    EXPECT_EQ(Refusal(TwentyFourBitBmp(16, 16)), BMP_WRONG_FORMAT_MESSAGE);
}

TEST(BmpImport, PicturesNotOneTo255PixelsOnEachSideAreRefusedAfterTheOtherChecks) {
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{0, 1},  {1, 0},     {256, 1}, {1, 256},
                                                           {-1, 1}, {300, 300}, {0, 0}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        EXPECT_EQ(Refusal(SizedBmp(width, height)), BMP_BAD_SIZE_MESSAGE);
        EXPECT_EQ(Refusal(SizedBmp(width, height, 1)), BMP_COMPRESSED_MESSAGE);
    }
    EXPECT_EQ(Refusal(SizedBmp(255, 255)), "accepted");
    EXPECT_EQ(Refusal(SizedBmp(1, 1)), "accepted");
}

TEST(BmpImport, HeadersWhoseSizesWrapAround32BitsAreRefusedAsWrongFormat) {
    // Width 2^31 - 1 gives rows of 2^30 bytes; four of them are 2^32, which 32-bit arithmetic
    // would take for 0 and so for a file of 118 bytes.
    for (const std::int32_t height : {4, -4}) {
        BmpHeader header;
        header.width = 0x7FFFFFFF;
        header.height = height;
        header.fileSize = 118;
        header.sizeImage = 0;
        EXPECT_EQ(Refusal(RawBmp(header, 0)), BMP_WRONG_FORMAT_MESSAGE) << height;
    }
}

TEST(BmpImport, AShortBufferIsRefusedRatherThanReadPast) {
    const std::vector<std::uint8_t> file = FourBitBmp({"4f4", "ff4"}, Pal());
    const std::span<const std::uint8_t> head(file.data(), file.size() - 1);
    EXPECT_FALSE(DecodeBmp(head, file.size()).picture);
}
