// The largest crosswords a byte can count: 255 x 255 cells with 128 clue slots per line, and a
// line of 255 runs, carried through every step a crossword file goes through in the program.

#include "crossword_builders.h"
#include "messages/notice_texts.h"
#include "model/crossword_file.h"
#include "recording_sink.h"
#include "search_recorder.h"
#include "solver/check_clues.h"
#include "solver/crossword_lines.h"
#include "solver/propagate.h"
#include "solver/solution_search.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace celvo;

namespace {

constexpr int SIDE = 255;

// Every field of the crossword a file holds.
void ExpectSameCrossword(const CCrossword& actual, const CCrossword& expected) {
    EXPECT_EQ(actual.m_nColors, expected.m_nColors);
    EXPECT_EQ(actual.m_colors, expected.m_colors);
    EXPECT_EQ(actual.m_nCols, expected.m_nCols);
    EXPECT_EQ(actual.m_nRows, expected.m_nRows);
    EXPECT_EQ(actual.m_nLeftDepth, expected.m_nLeftDepth);
    EXPECT_EQ(actual.m_nTopDepth, expected.m_nTopDepth);
    EXPECT_TRUE(actual.m_colClues == expected.m_colClues);
    EXPECT_TRUE(actual.m_rowClues == expected.m_rowClues);
    EXPECT_TRUE(actual.m_cells == expected.m_cells);
}

// The crossword read back, or null when the file was refused: its tables are then empty, so the
// caller must stop rather than read them.
std::unique_ptr<CCrossword> SaveAndLoad(CCrossword& cw, const TempDir& dir, std::size_t size) {
    const std::string path = dir.File("largest.nmg");
    Notice error;
    EXPECT_TRUE(WriteCrosswordFile(cw, path, &error)) << NoticeText(error);
    EXPECT_EQ(ReadBytes(path).size(), size);
    auto loaded = std::make_unique<CCrossword>(path);
    EXPECT_EQ(loaded->m_bInvalid, 0) << "the saved file was refused";
    if (loaded->m_bInvalid != 0)
        return nullptr;
    return loaded;
}

TEST(EdgeLimits, LargestGridWithDepth128LoadsSavesChecksAndSolves) {
    auto picture = LargestGridPicture();
    picture->CalcClues();
    ASSERT_EQ(picture->m_nLeftDepth, 128);
    ASSERT_EQ(picture->m_nTopDepth, 128);
    EXPECT_EQ(picture->m_rowClues[254][0], (ClueEntry{1, 1 + 127 % 15}));
    EXPECT_EQ(picture->m_colClues[254][127], (ClueEntry{1, 1 + 254 % 15}));

    // The solving state at the far corner survives a save: a crossed-out number, a cross.
    picture->m_rowClues[254][127].count |= CLUE_CROSSED;
    picture->m_colClues[254][0].count |= CLUE_CROSSED;
    picture->m_cells[254][253] = CELL_CROSS;
    TempDir dir;
    const std::size_t tables = NMG_HEADER_SIZE + 2 * 2 * SIDE * 128;
    auto loaded = SaveAndLoad(*picture, dir, tables + SIDE * SIDE);
    ASSERT_NE(loaded, nullptr);
    ExpectSameCrossword(*loaded, *picture);

    // ResetMarks reaches the last entry and the last cells.
    loaded->ResetMarks(true, true);
    EXPECT_EQ(loaded->m_rowClues[254][127].count, 1);
    EXPECT_EQ(loaded->m_colClues[254][0].count, 1);
    EXPECT_EQ(loaded->m_cells[254][253], CELL_EMPTY);
    EXPECT_EQ(loaded->m_cells[254][254], picture->m_cells[254][254]);

    // The clues alone, as a puzzle: they pass the check and line logic solves them.
    for (std::uint8_t& cell : loaded->m_cells.Data())
        cell = CELL_EMPTY;
    auto puzzle = SaveAndLoad(*loaded, dir, tables);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->m_bBlank, 1);
    RecordingSink sink;
    ASSERT_TRUE(CheckClues(*puzzle, sink));
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(Propagate(*puzzle), SolveResult::NoLine(SolveResult::SOLVED));
    auto expected = LargestGridPicture();
    for (std::uint8_t& cell : expected->m_cells.Data())
        if (cell == CELL_EMPTY)
            cell = CELL_CROSS;
    EXPECT_TRUE(puzzle->m_cells == expected->m_cells);

    // The search agrees: the first propagation settles it.
    for (std::uint8_t& cell : puzzle->m_cells.Data())
        cell = CELL_EMPTY;
    CSearchRecorder recorder;
    const SearchResult result = CSolutionSearch(*puzzle).FindAllSolutions(recorder);
    EXPECT_EQ(result.outcome, SearchOutcome::SolvedByPropagation);
    EXPECT_EQ(recorder.MessageKinds(),
              std::vector<NoticeKind>{NoticeKind::SearchSolvedByPropagation});
}

// A line of 255 cells alternating between two colours: 255 runs of one cell, the longest list a
// depth byte can hold, as a row and as a column.
TEST(EdgeLimits, ListOf255RunsLoadsSavesChecksAndSolves) {
    for (bool asRow : {true, false}) {
        SCOPED_TRACE(asRow ? "row" : "column");
        auto picture = asRow ? MakeBlank(SIDE, 1, 0, 0, 3) : MakeBlank(1, SIDE, 0, 0, 3);
        for (int i = 0; i < SIDE; ++i)
            (asRow ? picture->m_cells[0][i] : picture->m_cells[i][0]) = std::uint8_t(1 + i % 2);
        picture->CalcClues();
        const ClueEntry* list = asRow ? picture->m_rowClues[0] : picture->m_colClues[0];
        ASSERT_EQ(asRow ? picture->m_nLeftDepth : picture->m_nTopDepth, 255);
        EXPECT_EQ(asRow ? picture->m_nTopDepth : picture->m_nLeftDepth, 1);
        EXPECT_EQ(list[0], (ClueEntry{1, 1}));
        EXPECT_EQ(list[254], (ClueEntry{1, 1}));
        EXPECT_EQ(list[253], (ClueEntry{1, 2}));

        for (std::uint8_t& cell : picture->m_cells.Data())
            cell = CELL_EMPTY;
        TempDir dir;
        auto loaded = SaveAndLoad(*picture, dir, NMG_HEADER_SIZE + 2 * 255 + 2 * SIDE);
        ASSERT_NE(loaded, nullptr);
        ExpectSameCrossword(*loaded, *picture);

        RecordingSink sink;
        ASSERT_TRUE(CheckClues(*loaded, sink));
        EXPECT_EQ(CountNumbers(*loaded, 0, !asRow), 255);
        ASSERT_EQ(Propagate(*loaded), SolveResult::NoLine(SolveResult::SOLVED));
        for (int i = 0; i < SIDE; ++i)
            ASSERT_EQ(asRow ? loaded->m_cells[0][i] : loaded->m_cells[i][0], 1 + i % 2) << i;
    }
}

} // namespace
