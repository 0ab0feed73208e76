#include "crossword_builders.h"
#include "model/crossword.h"

#include <gtest/gtest.h>

using namespace celvo;

TEST(Crossword, NewOneByOneWithoutCluesHasOneEmptyCellAndEmptyTables) {
    auto cw = MakeBlank(1, 1, 0, 0);
    EXPECT_EQ(cw->m_bInvalid, 0);
    EXPECT_EQ(cw->m_bBlank, 1);
    EXPECT_EQ(cw->m_cells[0][0], CELL_EMPTY);
    EXPECT_EQ(cw->m_colClues.Rows(), 1u);
    EXPECT_EQ(cw->m_colClues.Cols(), 0u);
    EXPECT_EQ(cw->m_rowClues.Rows(), 1u);
    EXPECT_EQ(cw->m_rowClues.Cols(), 0u);
}

TEST(Crossword, NewLargestCrosswordIsFullyInitialisedAndKeepsAllSixteenColours) {
    auto cw = MakeBlank(255, 255, 128, 128, 3);
    EXPECT_EQ(cw->m_cells.Data().size(), 255u * 255u);
    EXPECT_EQ(cw->m_colClues.Data().size(), 255u * 128u);
    EXPECT_EQ(cw->m_rowClues.Data().size(), 255u * 128u);
    EXPECT_EQ(cw->m_colors, TestPalette());
    for (auto v : cw->m_cells.Data())
        ASSERT_EQ(v, CELL_EMPTY);
    for (auto e : cw->m_rowClues.Data())
        ASSERT_EQ(e, ClueEntry{});

    // The far corners are reachable and ResetMarks visits every entry.
    cw->m_cells[254][254] = CELL_CROSS;
    cw->m_colClues[254][127] = {0x85, 1};
    cw->m_rowClues[254][127] = {0x80, 0};
    cw->ResetMarks(true, true);
    EXPECT_EQ(cw->m_cells[254][254], CELL_EMPTY);
    EXPECT_EQ(cw->m_colClues[254][127], (ClueEntry{5, 1}));
    EXPECT_EQ(cw->m_rowClues[254][127], (ClueEntry{0, 0}));
}

TEST(Crossword, ResetMarksClearsOnlyWhatItIsAskedTo) {
    struct Case {
        bool crossOuts, crossCells;
        ClueEntry expectedClue, expectedEmptyMark;
        const char* expectedRow;
    };
    const Case cases[] = {
        {true, false, {0x03, 2}, {0x00, 0}, "x12f"},
        {false, true, {0x83, 2}, {0x80, 0}, ".12f"},
        {false, false, {0x83, 2}, {0x80, 0}, "x12f"},
        {true, true, {0x03, 2}, {0x00, 0}, ".12f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crossOuts << c.crossCells);
        auto cw = MakeBlank(4, 1, 2, 1, 16);
        SetRowCells(*cw, 0, "x12f");
        cw->m_rowClues[0][0] = {0x83, 2};
        cw->m_rowClues[0][1] = {0x80, 0};
        cw->m_colClues[3][0] = {0x83, 2};
        cw->ResetMarks(c.crossOuts, c.crossCells);
        EXPECT_EQ(cw->m_rowClues[0][0], c.expectedClue);
        EXPECT_EQ(cw->m_rowClues[0][1], c.expectedEmptyMark);
        EXPECT_EQ(cw->m_colClues[3][0], c.expectedClue);
        EXPECT_EQ(RowText(*cw, 0), c.expectedRow);
    }
}

TEST(Crossword, CopyHasTheSameCountsPaletteCluesAndCells) {
    auto cw = FromPicture({"1.2", "x21"}, 3);
    cw->m_rowClues[0][0].count |= CLUE_CROSSED;
    cw->m_colors[15] = 0x123456;
    auto copy = cw->MakeCopy();
    EXPECT_EQ(copy->m_bInvalid, 0);
    EXPECT_EQ(copy->m_nCols, 3);
    EXPECT_EQ(copy->m_nRows, 2);
    EXPECT_EQ(copy->m_nLeftDepth, cw->m_nLeftDepth);
    EXPECT_EQ(copy->m_nTopDepth, cw->m_nTopDepth);
    EXPECT_EQ(copy->m_nColors, 3);
    EXPECT_EQ(copy->m_colors, cw->m_colors);
    EXPECT_EQ(copy->m_rowClues, cw->m_rowClues);
    EXPECT_EQ(copy->m_colClues, cw->m_colClues);
    EXPECT_EQ(copy->m_cells, cw->m_cells);
    copy->m_cells[0][0] = 2;
    EXPECT_EQ(cw->m_cells[0][0], 1) << "the copy owns its own tables";
}

TEST(Crossword, PaletteLookUpNeverReadsPastSixteenEntries) {
    auto cw = MakeBlank(1, 1, 0, 0, 16);
    EXPECT_EQ(cw->PaletteColor(15), TestPalette()[15]);
    EXPECT_EQ(cw->PaletteColor(16), TestPalette()[0]);
    EXPECT_EQ(cw->PaletteColor(255), TestPalette()[0]);
}
