// Built against the model library and nothing else of the project: the crossword is plain data
// that needs no solver, painter or window to be made, copied, given its clues or a new palette.
#include "model/apply_palette.h"
#include "model/crossword.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace celvo;

namespace {

const std::array<COLORREF, MAX_COLORS> PALETTE{
    MakeRgb(255, 255, 255), MakeRgb(0, 0, 0),    MakeRgb(255, 0, 0),  MakeRgb(0, 0, 255),
    MakeRgb(1, 2, 3),       MakeRgb(4, 5, 6),    MakeRgb(7, 8, 9),    MakeRgb(10, 11, 12),
    MakeRgb(13, 14, 15),    MakeRgb(16, 17, 18), MakeRgb(19, 20, 21), MakeRgb(22, 23, 24),
    MakeRgb(25, 26, 27),    MakeRgb(28, 29, 30), MakeRgb(31, 32, 33), MakeRgb(34, 35, 36),
};

// Row 0: 1 1 2, row 1: 0 3 3 in a four-colour crossword without clue slots.
std::unique_ptr<CCrossword> Picture() {
    auto cw = std::make_unique<CCrossword>(3, 2, 0, 0, 4, PALETTE.data());
    cw->m_cells[0][0] = 1;
    cw->m_cells[0][1] = 1;
    cw->m_cells[0][2] = 2;
    cw->m_cells[1][1] = 3;
    cw->m_cells[1][2] = 3;
    return cw;
}

} // namespace

TEST(ModelAlone, ANewCrosswordGetsItsCluesFromThePicture) {
    const auto picture = Picture();
    CCrossword& cw = *picture;
    EXPECT_EQ(cw.m_bInvalid, 0);
    EXPECT_EQ(cw.m_colors, PALETTE);
    cw.m_cells[1][0] = CELL_CROSS; // background to the clues, and gone afterwards
    cw.CalcClues();
    EXPECT_EQ(cw.m_nLeftDepth, 2);
    EXPECT_EQ(cw.m_nTopDepth, 2);
    EXPECT_EQ(cw.m_rowClues[0][0], (ClueEntry{2, 1}));
    EXPECT_EQ(cw.m_rowClues[0][1], (ClueEntry{1, 2}));
    EXPECT_EQ(cw.m_rowClues[1][0], (ClueEntry{}));
    EXPECT_EQ(cw.m_rowClues[1][1], (ClueEntry{2, 3}));
    EXPECT_EQ(cw.m_colClues[0][1], (ClueEntry{1, 1}));
    EXPECT_EQ(cw.m_colClues[1][0], (ClueEntry{1, 1}));
    EXPECT_EQ(cw.m_colClues[1][1], (ClueEntry{1, 3}));
    EXPECT_EQ(cw.m_colClues[2][0], (ClueEntry{1, 2}));
    EXPECT_EQ(cw.m_cells[1][0], CELL_EMPTY);
}

TEST(ModelAlone, ACopyHoldsTheSameCrosswordAndGoesItsOwnWay) {
    const auto picture = Picture();
    CCrossword& cw = *picture;
    cw.CalcClues();
    cw.m_rowClues[1][1].count |= CLUE_CROSSED;
    const auto copy = cw.MakeCopy();
    EXPECT_EQ(copy->m_nColors, 4);
    EXPECT_EQ(copy->m_colors, cw.m_colors);
    EXPECT_EQ(copy->m_colClues, cw.m_colClues);
    EXPECT_EQ(copy->m_rowClues, cw.m_rowClues);
    EXPECT_EQ(copy->m_cells, cw.m_cells);
    copy->m_cells[0][0] = CELL_CROSS;
    copy->m_rowClues[0][0] = {};
    EXPECT_EQ(cw.m_cells[0][0], 1);
    EXPECT_EQ(cw.m_rowClues[0][0], (ClueEntry{2, 1}));
}

TEST(ModelAlone, ANewPaletteDropsTheColoursPastItsCount) {
    const auto picture = Picture();
    CCrossword& cw = *picture;
    cw.CalcClues();
    cw.m_cells[1][0] = CELL_CROSS;
    cw.m_rowClues[1][1].count |= CLUE_CROSSED;
    std::array<COLORREF, MAX_COLORS> colors{};
    colors[0] = MakeRgb(9, 9, 9);
    colors[1] = MakeRgb(8, 8, 8);
    colors[2] = MakeRgb(7, 7, 7);
    ApplyPalette(cw, 3, colors);
    EXPECT_EQ(cw.m_nColors, 3);
    EXPECT_EQ(cw.PaletteColor(2), MakeRgb(7, 7, 7));
    EXPECT_EQ(cw.PaletteColor(3), PALETTE[3]); // kept beyond the count
    EXPECT_EQ(cw.PaletteColor(200), MakeRgb(9, 9, 9));
    // Colour 3 is gone: its cells become empty, a cross stays, its clue takes colour 1.
    EXPECT_EQ(cw.m_cells[1][1], CELL_EMPTY);
    EXPECT_EQ(cw.m_cells[1][2], CELL_EMPTY);
    EXPECT_EQ(cw.m_cells[1][0], CELL_CROSS);
    EXPECT_EQ(cw.m_cells[0][2], 2);
    EXPECT_EQ(cw.m_rowClues[1][1], (ClueEntry{2 | CLUE_CROSSED, 1}));
    EXPECT_EQ(cw.m_colClues[2][0], (ClueEntry{1, 2}));
}
