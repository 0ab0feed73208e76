#include "crossword_builders.h"
#include "model/crossword.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {
std::vector<ClueEntry> ColumnList(const CCrossword& cw, int c) {
    return {cw.m_colClues[c], cw.m_colClues[c] + cw.m_nTopDepth};
}
std::vector<ClueEntry> RowList(const CCrossword& cw, int r) {
    return {cw.m_rowClues[r], cw.m_rowClues[r] + cw.m_nLeftDepth};
}
} // namespace

TEST(CalcClues, AllBackgroundGivesNoSlotsOnEitherSide) {
    auto cw = FromPicture({"...", "..."}, 2);
    EXPECT_EQ(cw->m_nTopDepth, 0);
    EXPECT_EQ(cw->m_nLeftDepth, 0);
    EXPECT_EQ(cw->m_colClues.Rows(), 3u);
    EXPECT_EQ(cw->m_colClues.Data().size(), 0u);
    EXPECT_EQ(cw->m_rowClues.Data().size(), 0u);
}

TEST(CalcClues, ColumnRunsAreAlignedToTheGridWithEmptySlotsFirst) {
    // Column 0 reads 0,1,1,2,0,1 from the top; column 1 has four runs and sets the depth.
    auto cw = FromPicture({".1", "12", "11", "22", "..", "1."}, 3);
    ASSERT_EQ(cw->m_nTopDepth, 4);
    EXPECT_EQ(ColumnList(*cw, 0), (std::vector<ClueEntry>{{0, 0}, {2, 1}, {1, 2}, {1, 1}}));
    EXPECT_EQ(ColumnList(*cw, 1), (std::vector<ClueEntry>{{1, 1}, {1, 2}, {1, 1}, {1, 2}}));
}

TEST(CalcClues, RowRuns) {
    struct Case {
        const char* row;
        std::vector<ClueEntry> expected;
    };
    const Case cases[] = {
        {"12", {{1, 1}, {1, 2}}},  // different colours touch
        {"1x1", {{1, 1}, {1, 1}}}, // a cross is background
        {"333", {{3, 3}}},
        {".11.2", {{2, 1}, {1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto cw = FromPicture({c.row}, 4);
        EXPECT_EQ(RowList(*cw, 0), c.expected);
    }
}

TEST(CalcClues, CrossedCellsBecomeBackgroundAndOldMarksAreGone) {
    auto cw = MakeBlank(3, 1, 1, 1);
    SetRowCells(*cw, 0, "1x1");
    cw->m_rowClues[0][0] = {0x85, 1};
    cw->CalcClues();
    EXPECT_EQ(RowText(*cw, 0), "1.1");
    EXPECT_EQ(RowList(*cw, 0), (std::vector<ClueEntry>{{1, 1}, {1, 1}}));
    for (const auto* table : {&cw->m_rowClues, &cw->m_colClues})
        for (const ClueEntry& e : table->Data())
            EXPECT_EQ(e.count & CLUE_CROSSED, 0);
}

TEST(CalcClues, ColumnOfOneColourGivesOneRunOfTheHeight) {
    auto cw = FromPicture({"3", "3", "3", "3", "3"}, 4);
    EXPECT_EQ(ColumnList(*cw, 0), (std::vector<ClueEntry>{{5, 3}}));
}

TEST(CalcClues, LongestLineAlternatingTwoColoursReachesDepth255) {
    std::string row;
    for (int i = 0; i < 255; ++i)
        row += i % 2 ? '2' : '1';
    auto cw = FromPicture({row}, 3);
    ASSERT_EQ(cw->m_nLeftDepth, 255);
    EXPECT_EQ(cw->m_nTopDepth, 1);
    EXPECT_EQ(cw->m_rowClues[0][0], (ClueEntry{1, 1}));
    EXPECT_EQ(cw->m_rowClues[0][254], (ClueEntry{1, 1}));
    EXPECT_EQ(cw->m_rowClues[0][253], (ClueEntry{1, 2}));
}

TEST(CalcClues, RunLengthsAbove127AreClampedSoTheyNeverReadAsCrossedOut) {
    struct Case {
        int length;
        std::uint8_t expected;
    };
    for (const Case c :
         {Case{99, 99}, Case{100, 100}, Case{127, 127}, Case{128, 127}, Case{255, 127}}) {
        SCOPED_TRACE(c.length);
        auto cw = FromPicture({std::string(c.length, '1')}, 2);
        ASSERT_EQ(cw->m_nLeftDepth, 1);
        EXPECT_EQ(cw->m_rowClues[0][0], (ClueEntry{c.expected, 1}));
    }
}
