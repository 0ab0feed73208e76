#include "bmp/bmp_export.h"
#include "bmp/bmp_import.h"
#include "crossword_builders.h"
#include "messages/notice_texts.h"
#include "model/text_grid.h"

#include <gtest/gtest.h>

#include <random>

using namespace celvo;

namespace {

std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                                std::size_t count) {
    return {bytes.begin() + std::ptrdiff_t(offset), bytes.begin() + std::ptrdiff_t(offset + count)};
}

std::vector<std::uint8_t> Quad(COLORREF color) {
    return {std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color), 0};
}

std::vector<std::uint8_t> PaletteEntry(const std::vector<std::uint8_t>& file, int index) {
    return Slice(file, 54 + 4 * std::size_t(index), 4);
}

} // namespace

TEST(BmpExport, OneCellOfColourOneIsA122ByteFileWithPixelBytes0FFFFFFF) {
    auto crossword = MakeBlank(1, 1, 0, 0, 2);
    crossword->m_cells[0][0] = 1;
    const std::vector<std::uint8_t> file = EncodeBmp(*crossword);
    ASSERT_EQ(file.size(), 122u);
    const std::vector<std::uint8_t> headers = {
        'B', 'M', 122, 0, 0, 0, 0, 0, 0, 0, 118, 0, 0, 0,       // file header
        40,  0,   0,   0, 1, 0, 0, 0, 1, 0, 0,   0, 1, 0, 4, 0, // size, width, height, planes, bits
        0,   0,   0,   0, 4, 0, 0, 0,                           // uncompressed, image size
        0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0, 0};
    EXPECT_EQ(Slice(file, 0, 54), headers);
    EXPECT_EQ(Slice(file, 118, 4), (std::vector<std::uint8_t>{0x0F, 0xFF, 0xFF, 0xFF}));
}

TEST(BmpExport, WidthTenFillsFiveBytesPerRowPadsWithFFAndWritesTheBottomRowFirst) {
    const auto crossword = FromPicture({"123456789a", "a987654321"}, 11);
    const std::vector<std::uint8_t> file = EncodeBmp(*crossword);
    ASSERT_EQ(file.size(), 118u + 2 * 8);
    EXPECT_EQ(Slice(file, 118, 8),
              (std::vector<std::uint8_t>{0x98, 0x76, 0x54, 0x32, 0x10, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Slice(file, 126, 8),
              (std::vector<std::uint8_t>{0x01, 0x23, 0x45, 0x67, 0x89, 0xFF, 0xFF, 0xFF}));
}

TEST(BmpExport, PaletteListsThePictureColoursThenBlackThenTheBackgroundInEntry15) {
    for (const int colors : {2, 5, 16}) {
        SCOPED_TRACE(colors);
        const auto crossword = MakeBlank(2, 2, 0, 0, colors);
        const std::vector<std::uint8_t> file = EncodeBmp(*crossword);
        for (int i = 0; i < 15; ++i) {
            const COLORREF expected = i + 1 < colors ? TestPalette()[i + 1] : 0;
            EXPECT_EQ(PaletteEntry(file, i), Quad(expected)) << "entry " << i;
        }
        EXPECT_EQ(PaletteEntry(file, 15), Quad(TestPalette()[0]));
    }
}

TEST(BmpExport, UndeterminedCellsAndCrossesAreWrittenAsTheBackgroundIndex) {
    auto crossword = MakeBlank(4, 1, 0, 0, 3);
    SetRowCells(*crossword, 0, "1.x2");
    const std::vector<std::uint8_t> file = EncodeBmp(*crossword);
    EXPECT_EQ(Slice(file, 118, 4), (std::vector<std::uint8_t>{0x0F, 0xF1, 0xFF, 0xFF}));
}

TEST(BmpExport, ExportDoesNotChangeTheCrossword) {
    auto crossword = FromPicture({"1x", ".1"}, 2);
    const auto before = crossword->MakeCopy();
    EncodeBmp(*crossword);
    EXPECT_EQ(crossword->m_cells, before->m_cells);
    EXPECT_EQ(crossword->m_bBlank, before->m_bBlank);
}

namespace {

// Exports, imports again and checks that cells, count and the colours in use came back.
void ExpectRoundTrip(const CCrossword& original) {
    const std::vector<std::uint8_t> file = EncodeBmp(original);
    const BmpDecoded decoded = DecodeBmp(file, file.size());
    ASSERT_TRUE(decoded.picture) << NoticeText(decoded.refusal);
    const auto back = BuildImportedCrossword(*decoded.picture, BuiltInDefaultPalette());
    EXPECT_EQ(back->m_nCols, original.m_nCols);
    EXPECT_EQ(back->m_nRows, original.m_nRows);
    EXPECT_EQ(back->m_nColors, original.m_nColors);
    for (int c = 0; c < original.m_nColors; ++c)
        EXPECT_EQ(back->m_colors[c], original.m_colors[c]) << "colour " << c;
    EXPECT_EQ(back->m_cells, original.m_cells);
}

// A random picture in which every colour 1..colors-1 occurs.
std::unique_ptr<CCrossword> EveryColourPicture(std::mt19937& rng, int rows, int cols, int colors) {
    std::vector<std::string> picture = RandomPicture(rng, rows, cols, colors, 60);
    for (int c = 1; c < colors; ++c)
        picture[(c - 1) / cols][(c - 1) % cols] = CellToChar(std::uint8_t(c));
    return FromPicture(picture, colors);
}

} // namespace

TEST(BmpExport, ExportThenImportGivesBackCellsAndColoursWhenEveryColourOccurs) {
    std::mt19937 rng(20240510);
    const std::tuple<int, int, int> shapes[] = {{1, 1, 2},  {1, 16, 16}, {3, 7, 4}, {9, 2, 9},
                                                {17, 5, 3}, {8, 8, 16},  {4, 33, 6}};
    for (const auto& [rows, cols, colors] : shapes) {
        SCOPED_TRACE(testing::Message() << rows << " x " << cols << ", " << colors << " colours");
        ExpectRoundTrip(*EveryColourPicture(rng, rows, cols, colors));
    }
}

TEST(BmpExport, The255By255PictureSurvivesTheRoundTrip) {
    std::mt19937 rng(255);
    const auto original = EveryColourPicture(rng, 255, 255, 16);
    EXPECT_EQ(EncodeBmp(*original).size(), 118u + 255 * 128);
    ExpectRoundTrip(*original);
}

TEST(BmpExport, ColoursThatOccurInNoCellAreDroppedByTheImportAndTheRestRenumbered) {
    const auto original = FromPicture({"2.5", "55."}, 6);
    const std::vector<std::uint8_t> file = EncodeBmp(*original);
    const BmpDecoded decoded = DecodeBmp(file, file.size());
    ASSERT_TRUE(decoded.picture);
    const auto back = BuildImportedCrossword(*decoded.picture, BuiltInDefaultPalette());
    EXPECT_EQ(back->m_nColors, 3);
    EXPECT_EQ(back->m_colors[0], original->m_colors[0]);
    EXPECT_EQ(back->m_colors[1], original->m_colors[2]);
    EXPECT_EQ(back->m_colors[2], original->m_colors[5]);
    EXPECT_EQ(GridText(*back), (std::vector<std::string>{"1.2", "22."}));
}
