#include "crossword_builders.h"
#include "notice_fixtures.h"
#include "recording_sink.h"
#include "solver/check_clues.h"
#include "solver/propagate.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace celvo;

namespace {

void SetSlots(CCrossword& cw, bool row, int line, std::vector<ClueEntry> slots) {
    ClueEntry* list = row ? cw.m_rowClues[line] : cw.m_colClues[line];
    std::copy(slots.begin(), slots.end(), list);
}

struct CheckCase {
    const char* name;
    std::function<std::unique_ptr<CCrossword>()> make;
    Notice fault; // the first fault; PASSES: none
};

const Notice PASSES{};

// CTest and GoogleTest show a case by its name rather than by its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

const CheckCase CHECK_CASES[] = {
    {"ListPackedAgainstTheGridPasses",
     [] {
         auto cw = MakeBlank(3, 1, 3, 1);
         SetRowClues(*cw, 0, {{3, 1}});
         for (int c = 0; c < 3; ++c)
             SetColumnClues(*cw, c, {{1, 1}});
         return cw;
     },
     PASSES},
    {"RowGapNamesTheFilledSlotBeforeTheHole",
     [] {
         auto cw = MakeBlank(6, 1, 3, 1);
         SetSlots(*cw, true, 0, {{3, 1}, {0, 0}, {2, 1}});
         return cw;
     },
     ClueFault(NoticeKind::ClueGap, ROW, 1, 1)},
    {"GapNextToTheGridIsAGapToo",
     [] {
         auto cw = MakeBlank(6, 2, 3, 1);
         SetSlots(*cw, true, 1, {{0, 0}, {4, 1}, {0, 0}});
         return cw;
     },
     ClueFault(NoticeKind::ClueGap, ROW, 2, 2)},
    {"CrossedOutNumberBeforeAHoleIsAGap",
     [] {
         auto cw = MakeBlank(6, 1, 3, 1);
         SetSlots(*cw, true, 0, {{0, 0}, {CLUE_CROSSED | 2, 1}, {0, 0}});
         return cw;
     },
     ClueFault(NoticeKind::ClueGap, ROW, 1, 2)},
    {"OfTwoHolesTheOneNearestTheGridIsReported",
     [] {
         auto cw = MakeBlank(9, 1, 5, 1);
         SetSlots(*cw, true, 0, {{1, 1}, {0, 0}, {1, 1}, {0, 0}, {1, 1}});
         return cw;
     },
     ClueFault(NoticeKind::ClueGap, ROW, 1, 3)},
    {"ColumnGap",
     [] {
         auto cw = MakeBlank(3, 3, 1, 3);
         SetSlots(*cw, false, 2, {{1, 1}, {0, 0}, {1, 1}});
         return cw;
     },
     ClueFault(NoticeKind::ClueGap, COLUMN, 3, 1)},
    {"DepthOneHasNoGapRule",
     [] {
         auto cw = MakeBlank(1, 1, 1, 1);
         SetRowClues(*cw, 0, {{1, 1}});
         SetColumnClues(*cw, 0, {{1, 1}});
         return cw;
     },
     PASSES},
    // 99 in a row and in a column of a 99 x 99 crossword: the largest number two digits show.
    {"NinetyNineIsAllowed",
     [] {
         auto cw = MakeBlank(99, 99, 1, 1);
         SetRowClues(*cw, 98, {{99, 1}});
         SetColumnClues(*cw, 0, {{99, 1}});
         return cw;
     },
     PASSES},
    {"CrossedOutNumberAboveNinetyNineIsTooLarge",
     [] {
         auto cw = MakeBlank(3, 1, 2, 1);
         SetSlots(*cw, true, 0, {{2, 1}, {CLUE_CROSSED | 100, 0}});
         return cw;
     },
     ClueFault(NoticeKind::ClueNumberTooLarge, ROW, 1, 2, 100)},
    {"ColumnNumberTooLarge",
     [] {
         auto cw = MakeBlank(2, 2, 1, 2);
         SetSlots(*cw, false, 1, {{127, 1}, {1, 1}});
         return cw;
     },
     ClueFault(NoticeKind::ClueNumberTooLarge, COLUMN, 2, 1, 127)},
    {"FilledSlotOfColourZero",
     [] {
         auto cw = MakeBlank(3, 1, 2, 1);
         SetSlots(*cw, true, 0, {{1, 0}, {1, 1}});
         return cw;
     },
     ClueFault(NoticeKind::ClueBadColor, ROW, 1, 1, 0)},
    {"RowColourNotBelowTheColourCount",
     [] {
         auto cw = MakeBlank(3, 2, 1, 1, 4);
         SetSlots(*cw, true, 1, {{1, 4}});
         return cw;
     },
     ClueFault(NoticeKind::ClueBadColor, ROW, 2, 1, 4)},
    {"EmptyRowSlotColourIsNotChecked",
     [] {
         auto cw = MakeBlank(1, 1, 2, 1, 4);
         SetSlots(*cw, true, 0, {{0, 20}, {1, 3}});
         SetColumnClues(*cw, 0, {{1, 3}});
         return cw;
     },
     PASSES},
    {"EmptyColumnSlotColourIsChecked",
     [] {
         auto cw = MakeBlank(1, 1, 1, 2, 4);
         SetRowClues(*cw, 0, {{1, 3}});
         SetSlots(*cw, false, 0, {{0, 20}, {1, 3}});
         return cw;
     },
     ClueFault(NoticeKind::ClueBadColor, COLUMN, 1, 1, 20)},
    {"SameColourRunsNeedAGapBetween",
     [] {
         auto cw = MakeBlank(2, 1, 2, 1);
         SetRowClues(*cw, 0, {{1, 1}, {1, 1}});
         return cw;
     },
     ClueFault(NoticeKind::ClueSumTooLarge, ROW, 1, 0, 3)},
    {"DifferentColourRunsMayTouch",
     [] {
         auto cw = MakeBlank(2, 1, 2, 1, 3);
         SetRowClues(*cw, 0, {{1, 1}, {1, 2}});
         SetColumnClues(*cw, 0, {{1, 1}});
         SetColumnClues(*cw, 1, {{1, 2}});
         return cw;
     },
     PASSES},
    {"ColumnMinimalLength",
     [] {
         auto cw = MakeBlank(1, 4, 1, 3);
         SetColumnClues(*cw, 0, {{2, 1}, {1, 1}, {1, 1}});
         return cw;
     },
     ClueFault(NoticeKind::ClueSumTooLarge, COLUMN, 1, 0, 6)},
    {"RowsAreCheckedBeforeColumns",
     [] {
         auto cw = MakeBlank(2, 2, 1, 1);
         SetColumnClues(*cw, 0, {{5, 1}});
         SetSlots(*cw, true, 1, {{1, 0}});
         return cw;
     },
     ClueFault(NoticeKind::ClueBadColor, ROW, 2, 1, 0)},
    {"ColourTotalsDiffer",
     [] {
         auto cw = MakeBlank(5, 2, 1, 1);
         SetRowClues(*cw, 0, {{5, 1}});
         for (int c = 0; c < 4; ++c)
             SetColumnClues(*cw, c, {{1, 1}});
         return cw;
     },
     TotalsDiffer(1, 5, 4)},
    // Index 2 as stored: a shifted or a fixed index would read 1 or 3.
    {"ColourTotalsNameTheColourIndexAsStored",
     [] {
         auto cw = MakeBlank(3, 1, 2, 1, 4);
         SetRowClues(*cw, 0, {{1, 1}, {1, 2}});
         SetColumnClues(*cw, 0, {{1, 1}});
         SetColumnClues(*cw, 1, {{1, 3}});
         return cw;
     },
     TotalsDiffer(2, 1, 0)},
    {"ColourTotalsOfTheLastColour",
     [] {
         auto cw = MakeBlank(3, 1, 1, 1, 16);
         SetRowClues(*cw, 0, {{2, 15}});
         SetColumnClues(*cw, 0, {{1, 15}});
         return cw;
     },
     TotalsDiffer(15, 2, 1)},
};

class CheckCluesCases : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckCluesCases, ReportsTheFirstFaultOnly) {
    auto cw = GetParam().make();
    RecordingSink sink;
    const bool passed = CheckClues(*cw, sink);
    const Notice& expected = GetParam().fault;
    const bool passes = expected.kind == NoticeKind::None;
    EXPECT_EQ(passed, passes);
    ASSERT_EQ(sink.messages.size(), passes ? 0u : 1u);
    if (!passes) {
        EXPECT_EQ(sink.messages[0].notice, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(CheckClues, CheckCluesCases, testing::ValuesIn(CHECK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckClues, MarkAloneOnAnEmptySlotIsCleanedAlsoWhenTheCheckFails) {
    auto cw = MakeBlank(3, 2, 2, 1);
    SetSlots(*cw, true, 0, {{CLUE_CROSSED, 0}, {CLUE_CROSSED | 3, 1}});
    SetSlots(*cw, true, 1, {{1, 0}, {1, 1}});
    RecordingSink sink;
    EXPECT_FALSE(CheckClues(*cw, sink));
    EXPECT_EQ(cw->m_rowClues[0][0], (ClueEntry{0, 0}));
    EXPECT_EQ(cw->m_rowClues[0][1], (ClueEntry{CLUE_CROSSED | 3, 1}));
}

TEST(CheckClues, MarkAloneIsCleanedInColumnListsToo) {
    auto cw = MakeBlank(2, 1, 1, 2);
    SetSlots(*cw, true, 0, {{1, 1}});
    SetSlots(*cw, false, 0, {{CLUE_CROSSED, 0}, {CLUE_CROSSED | 1, 1}});
    SetSlots(*cw, false, 1, {{CLUE_CROSSED, 0}, {0, 0}});
    RecordingSink sink;
    // Left alone, the mark would count as a number before a hole in column 2.
    EXPECT_TRUE(CheckClues(*cw, sink));
    EXPECT_EQ(cw->m_colClues[0][0], (ClueEntry{0, 0}));
    EXPECT_EQ(cw->m_colClues[0][1], (ClueEntry{CLUE_CROSSED | 1, 1}));
    EXPECT_EQ(cw->m_colClues[1][0], (ClueEntry{0, 0}));
    EXPECT_EQ(cw->m_colClues[1][1], (ClueEntry{0, 0}));
}

TEST(CheckAndPropagate, ClearsTheMarksAndPropagates) {
    auto cw = MakeBlank(3, 1, 1, 1);
    SetSlots(*cw, true, 0, {{CLUE_CROSSED | 3, 1}});
    for (int c = 0; c < 3; ++c)
        SetSlots(*cw, false, c, {{CLUE_CROSSED | 1, 1}});
    SetRowCells(*cw, 0, "x..");
    RecordingSink sink;
    // The crossed cell is the user's and stays: the row now contradicts.
    EXPECT_EQ(CheckAndPropagate(*cw, sink), SolveResult::Contradiction(0, true));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(cw->m_rowClues[0][0], (ClueEntry{3, 1}));
    EXPECT_EQ(cw->m_colClues[2][0], (ClueEntry{1, 1}));
    SetRowCells(*cw, 0, "...");
    EXPECT_EQ(CheckAndPropagate(*cw, sink), SolveResult::NoLine(SolveResult::SOLVED));
}

TEST(CheckAndPropagate, FailedCheckShowsItsMessageAndLeavesTheCells) {
    auto cw = MakeBlank(2, 1, 2, 1);
    SetRowClues(*cw, 0, {{1, 1}, {1, 1}});
    RecordingSink sink;
    const SolveResult result = CheckAndPropagate(*cw, sink);
    EXPECT_EQ(result, SolveResult::NoLine(SolveResult::CLUES_FAILED));
    EXPECT_TRUE(result.isRow);
    EXPECT_EQ(result.lineIndex, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(RowText(*cw, 0), "..");
}

} // namespace
