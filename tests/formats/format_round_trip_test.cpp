#include "crossword_builders.h"
#include "formats/puzzle_content.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "notice_fixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace celvo;

namespace {

struct FormatCase {
    const char* key;
    bool keepsGoal;
    bool keepsSavedState;
    bool keepsDetails;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << c.key;
}

const IPuzzleFormat& Format(const FormatCase& c) {
    const IPuzzleFormat* format = FindFormatByKey(c.key);
    EXPECT_NE(format, nullptr);
    return *format;
}

const PuzzleInfo DETAILS{"Тюльпаны & \"розы\"", "Анна <Автор>", "© 2026 Celvo"};

// Writes, reads back and writes again; the second file must be the first byte for byte.
Puzzle RoundTrip(const IPuzzleFormat& format, CCrossword& crossword, const PuzzleInfo& info,
                 CellMeaning cells) {
    const WritePlan plan = format.Plan(crossword, info, cells);
    EXPECT_EQ(plan.refusal, FormatNotice{}) << FormatNoticeText(plan.refusal);
    const std::vector<std::uint8_t> written = format.Write(crossword, info, cells);
    Puzzle read;
    FormatNotice error;
    std::vector<FormatNotice> notes;
    EXPECT_TRUE(format.Read(written, {"rt"}, read, error, notes)) << FormatNoticeText(error);
    EXPECT_TRUE(notes.empty());
    if (!read.crossword)
        return read;
    const CellMeaning again = read.cellsArePicture ? CellMeaning::Picture : cells;
    EXPECT_EQ(format.Write(*read.crossword, read.info, again), written)
        << "a file Celvo writes reads back as the same crossword";
    return read;
}

void ExpectSameClues(const CCrossword& a, const CCrossword& b) {
    ASSERT_EQ(a.m_nCols, b.m_nCols);
    ASSERT_EQ(a.m_nRows, b.m_nRows);
    EXPECT_EQ(a.m_nColors, b.m_nColors);
    for (int i = 0; i < a.m_nColors; ++i)
        EXPECT_EQ(a.m_colors[i], b.m_colors[i]) << "colour " << i;
    EXPECT_EQ(a.m_nLeftDepth, b.m_nLeftDepth);
    EXPECT_EQ(a.m_nTopDepth, b.m_nTopDepth);
    EXPECT_EQ(a.m_rowClues, b.m_rowClues);
    EXPECT_EQ(a.m_colClues, b.m_colClues);
}

class FormatRoundTrip : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatRoundTrip, RandomPicturesComeBackWithCluesColoursAndGoal) {
    const FormatCase& c = GetParam();
    std::mt19937 rng(2026);
    for (int round = 0; round < 60; ++round) {
        const int rows = 1 + int(rng() % 30), cols = 1 + int(rng() % 30);
        const int colors = 2 + int(rng() % 15);
        auto crossword =
            FromPicture(RandomPicture(rng, rows, cols, colors, int(rng() % 90)), colors);
        const bool blank = crossword->m_nLeftDepth == 0;
        const Puzzle read = RoundTrip(Format(c), *crossword, DETAILS, CellMeaning::Picture);
        ASSERT_TRUE(read.crossword) << "round " << round;
        ExpectSameClues(*crossword, *read.crossword);
        const bool goalKept = c.keepsGoal && !blank;
        EXPECT_EQ(read.cellsArePicture, goalKept);
        if (goalKept)
            EXPECT_EQ(read.crossword->m_cells, crossword->m_cells) << "round " << round;
        else
            EXPECT_EQ(read.crossword->m_bBlank, 1);
        EXPECT_EQ(read.info, c.keepsDetails ? DETAILS : PuzzleInfo{});
    }
}

TEST_P(FormatRoundTrip, TheLargestGridWithAllColoursComesBack) {
    auto crossword = LargestGridPicture();
    crossword->CalcClues();
    const Puzzle read = RoundTrip(Format(GetParam()), *crossword, {}, CellMeaning::Picture);
    ASSERT_TRUE(read.crossword);
    ExpectSameClues(*crossword, *read.crossword);
    EXPECT_EQ(read.crossword->m_nLeftDepth, 128);
}

TEST_P(FormatRoundTrip, ASolvingStateIsKeptWhereTheFormatHoldsOne) {
    const FormatCase& c = GetParam();
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        const int colors = 2 + int(rng() % 15);
        auto crossword = FromPicture(RandomPicture(rng, 12, 9, colors, 60), colors);
        for (auto& cell : crossword->m_cells.Data()) {
            const unsigned pick = rng() % 3;
            cell = pick == 0   ? CELL_EMPTY
                   : pick == 1 ? CELL_CROSS
                               : std::uint8_t(1 + rng() % (colors - 1));
        }
        const Puzzle read = RoundTrip(Format(c), *crossword, {}, CellMeaning::Progress);
        ASSERT_TRUE(read.crossword);
        ExpectSameClues(*crossword, *read.crossword);
        EXPECT_FALSE(read.cellsArePicture);
        if (c.keepsSavedState)
            EXPECT_EQ(read.crossword->m_cells, crossword->m_cells);
        else
            EXPECT_EQ(read.crossword->m_bBlank, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatRoundTrip,
                         testing::Values(FormatCase{"xml", true, true, true},
                                         FormatCase{"non", true, false, true},
                                         FormatCase{"g", false, false, false}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST(NmgFormat, KeepsTheCrosswordExactlyAndNoDetails) {
    auto crossword = FourByThreeCrossword();
    crossword->m_rowClues[0][0].count |= CLUE_CROSSED;
    crossword->m_cells[1][2] = CELL_CROSS;
    const IPuzzleFormat& nmg = NmgFormat();
    EXPECT_EQ(nmg.Plan(*crossword, DETAILS, CellMeaning::Progress).dropped,
              std::vector<FormatLoss>{FormatLoss::Details});
    const auto bytes = nmg.Write(*crossword, DETAILS, CellMeaning::Progress);
    Puzzle read;
    FormatNotice error;
    std::vector<FormatNotice> notes;
    ASSERT_TRUE(nmg.Read(bytes, {"a.nmg"}, read, error, notes));
    EXPECT_EQ(SerializeCrossword(*read.crossword), bytes);
}

} // namespace
