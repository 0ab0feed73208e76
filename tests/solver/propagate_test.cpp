#include "crossword_builders.h"
#include "notice_fixtures.h"
#include "reference_line_solver.h"
#include "solver/line_solver.h"
#include "solver/propagate.h"

#include <gtest/gtest.h>

#include <random>

using namespace celvo;

namespace {

std::unique_ptr<CCrossword> FourByThreeExample() {
    auto cw = MakeBlank(4, 3, 1, 1);
    SetRowClues(*cw, 0, {{1, 1}});
    SetRowClues(*cw, 2, {{2, 1}});
    SetColumnClues(*cw, 0, {{1, 1}});
    SetColumnClues(*cw, 1, {{1, 1}});
    SetColumnClues(*cw, 3, {{1, 1}});
    return cw;
}

TEST(Propagate, SolvesTheFourByThreeExampleInOneCall) {
    auto cw = FourByThreeExample();
    const SolveResult result = Propagate(*cw);
    EXPECT_EQ(result, SolveResult::NoLine(SolveResult::SOLVED));
    EXPECT_TRUE(result.isRow);
    EXPECT_EQ(result.lineIndex, 0);
    EXPECT_EQ(GridText(*cw), (std::vector<std::string>{"xxx1", "xxxx", "11xx"}));
}

TEST(Propagate, StuckLeavesEveryFoundCell) {
    auto cw = MakeBlank(3, 2, 1, 1);
    SetRowClues(*cw, 0, {{1, 1}});
    SetRowClues(*cw, 1, {{1, 1}});
    SetColumnClues(*cw, 0, {{1, 1}});
    SetColumnClues(*cw, 1, {{1, 1}});
    EXPECT_EQ(Propagate(*cw), SolveResult::NoLine(SolveResult::STUCK));
    EXPECT_EQ(GridText(*cw), (std::vector<std::string>{"..x", "..x"}));
}

// Row 1 was painted against its clue. Row 0 is settled before row 1 fails and keeps its cells;
// column 0 would fail too but comes later in the pass. A second run names the same row.
TEST(Propagate, NamesTheFirstFailingLineAndKeepsEarlierDeductions) {
    auto cw = MakeBlank(3, 3, 1, 1);
    SetRowClues(*cw, 0, {{3, 1}});
    SetRowClues(*cw, 1, {{1, 1}});
    SetRowCells(*cw, 1, "1.1");
    const SolveResult first = Propagate(*cw);
    EXPECT_EQ(first, SolveResult::Contradiction(1, true));
    EXPECT_TRUE(first.isRow);
    EXPECT_EQ(first.lineIndex, 1);
    EXPECT_EQ(GridText(*cw), (std::vector<std::string>{"111", "1.1", "..."}));
    EXPECT_EQ(Propagate(*cw), first);
    EXPECT_EQ(SolveNotice(first), Contradiction(ROW, 2));
}

TEST(Propagate, NamesAFailingColumnByItsIndex) {
    auto cw = MakeBlank(3, 1, 1, 1, 3);
    SetRowClues(*cw, 0, {{3, 1}});
    SetColumnClues(*cw, 0, {{1, 1}});
    SetColumnClues(*cw, 1, {{1, 1}});
    SetColumnClues(*cw, 2, {{1, 2}});
    const SolveResult result = Propagate(*cw);
    EXPECT_EQ(result, SolveResult::Contradiction(2, false));
    EXPECT_FALSE(result.isRow);
    EXPECT_EQ(result.lineIndex, 2);
    EXPECT_EQ(RowText(*cw, 0), "111");
    EXPECT_EQ(SolveNotice(SolveResult::Contradiction(0, false)), Contradiction(COLUMN, 1));
}

TEST(SolveNotice, GivesTheNoticeOfEachOutcome) {
    EXPECT_EQ(SolveNotice(SolveResult::NoLine(SolveResult::SOLVED)), Plain(NoticeKind::Solved));
    EXPECT_EQ(SolveNotice(SolveResult::NoLine(SolveResult::STUCK)), Plain(NoticeKind::SolveStuck));
    EXPECT_EQ(SolveNotice(SolveResult::Contradiction(254, true)), Contradiction(ROW, 255));
    EXPECT_EQ(SolveNotice(SolveResult::NoLine(SolveResult::CLUES_FAILED)), Plain(NoticeKind::None));
}

int Uniform(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

// A random picture's clues with some cells given, some of them wrong, and now and then a clue
// changed, so that stuck, solved and contradicting crosswords all come up.
std::unique_ptr<CCrossword> RandomCrossword(std::mt19937& rng) {
    const int cols = Uniform(rng, 1, 25), rows = Uniform(rng, 1, 25);
    const int colors = Uniform(rng, 2, 5);
    auto cw = MakeBlank(cols, rows, 0, 0, colors);
    const int background = Uniform(rng, 2, 7);
    for (auto& cell : cw->m_cells.Data())
        cell = Uniform(rng, 0, 9) < background ? CELL_EMPTY
                                               : std::uint8_t(Uniform(rng, 1, colors - 1));
    cw->CalcClues();
    const std::vector<std::uint8_t> picture = cw->m_cells.Data();
    const int given = Uniform(rng, 0, 3) * 10, wrong = Uniform(rng, 0, 2);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const int roll = Uniform(rng, 0, 999);
        std::uint8_t& cell = cw->m_cells.Data()[i];
        if (roll < wrong)
            cell = Uniform(rng, 0, 1) ? CELL_CROSS : std::uint8_t(Uniform(rng, 1, colors - 1));
        else if (roll < wrong + given * 10)
            cell = picture[i] == CELL_EMPTY ? CELL_CROSS : picture[i];
        else
            cell = CELL_EMPTY;
    }
    if (Uniform(rng, 0, 3) == 0 && !cw->m_colClues.Data().empty()) {
        auto& slots = cw->m_colClues.Data();
        ClueEntry& slot = slots[Uniform(rng, 0, int(slots.size()) - 1)];
        if (slot.IsFilled())
            slot.count = std::uint8_t(std::max(1, slot.count + Uniform(rng, -1, 1)));
    }
    return cw;
}

void ExpectSameAsPlainPasses(std::unique_ptr<CCrossword> cw) {
    auto plain = cw->MakeCopy();
    auto reference = cw->MakeCopy();
    const SolveResult result = Propagate(*cw);
    ASSERT_EQ(result, PlainPropagate(*plain, SolveLineCells));
    ASSERT_EQ(result, PlainPropagate(*reference, [](std::span<std::uint8_t> cells,
                                                    std::span<const LineRun> runs, bool& changed) {
                  return ReferenceSolveLineCells(cells, runs, changed);
              }));
    ASSERT_EQ(cw->m_cells, plain->m_cells);
    ASSERT_EQ(cw->m_cells, reference->m_cells);
}

// Propagate skips lines that nothing has written into since they were solved; the plain passes
// solve every line every time, with the fast and with the reference line solver.
TEST(Propagate, SkippingSettledLinesGivesTheResultOfThePlainPasses) {
    std::mt19937 rng(7);
    int outcomes[4] = {};
    for (int i = 0; i < 3000; ++i) {
        auto cw = RandomCrossword(rng);
        SolveResult result;
        {
            auto copy = cw->MakeCopy();
            result = Propagate(*copy);
        }
        ++outcomes[int(result.code)];
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsPlainPasses(std::move(cw))) << "crossword " << i;
    }
    EXPECT_GT(outcomes[int(SolveResult::CONTRADICTION)], 300);
    EXPECT_GT(outcomes[int(SolveResult::STUCK)], 300);
    EXPECT_GT(outcomes[int(SolveResult::SOLVED)], 300);
}

// Clue bytes as a file may hold them, never checked: any count and colour byte, holes, sums far
// beyond the line, cells of any colour. Each ends in some result, and the same as the plain passes.
TEST(Propagate, UncheckedClueBytesEndInAResult) {
    std::mt19937 rng(11);
    for (int i = 0; i < 3000; ++i) {
        const int cols = Uniform(rng, 1, 40), rows = Uniform(rng, 1, 40);
        auto cw =
            MakeBlank(cols, rows, Uniform(rng, 0, 6), Uniform(rng, 0, 6), Uniform(rng, 2, 16));
        for (auto* table : {&cw->m_colClues, &cw->m_rowClues}) {
            for (ClueEntry& slot : table->Data()) {
                if (Uniform(rng, 0, 2) == 0)
                    continue;
                slot.count = std::uint8_t(Uniform(rng, 0, 3) == 0 ? Uniform(rng, 0, 255)
                                                                  : Uniform(rng, 1, 4));
                slot.color = std::uint8_t(Uniform(rng, 0, 5) == 0 ? Uniform(rng, 0, 255)
                                                                  : Uniform(rng, 1, 3));
            }
        }
        for (auto& cell : cw->m_cells.Data()) {
            const int roll = Uniform(rng, 0, 19);
            cell = roll < 16    ? CELL_EMPTY
                   : roll == 16 ? CELL_CROSS
                                : std::uint8_t(Uniform(rng, 1, 15));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsPlainPasses(std::move(cw))) << "crossword " << i;
    }
}

} // namespace
