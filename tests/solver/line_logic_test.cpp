#include "crossword_builders.h"
#include "model/text_grid.h"
#include "solver/line_logic.h"
#include "solver/propagate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>

using namespace celvo;

namespace {

// Every placement of `runs` in a line of `length` cells, as cell values (0 background).
void Placements(const std::vector<Run>& runs, int length, std::size_t j, int from,
                std::vector<int>& line, std::vector<std::vector<int>>& out) {
    if (j == runs.size()) {
        out.push_back(line);
        return;
    }
    for (int s = from; s + runs[j].length <= length; ++s) {
        std::fill(line.begin() + s, line.begin() + s + runs[j].length, runs[j].color);
        const bool gap = j + 1 < runs.size() && runs[j + 1].color == runs[j].color;
        Placements(runs, length, j + 1, s + runs[j].length + (gap ? 1 : 0), line, out);
        std::fill(line.begin() + s, line.begin() + s + runs[j].length, 0);
    }
}

// The line as every placement that fits the cells settles it: a cell keeps its value, or gets
// the value all those placements agree on; nothing when no placement fits.
std::optional<std::string> BruteForce(const std::vector<Run>& runs, const std::string& cells) {
    const auto known = *ParseCells(cells);
    std::vector<int> line(cells.size(), 0);
    std::vector<std::vector<int>> all;
    Placements(runs, int(cells.size()), 0, 0, line, all);
    std::vector<int> agreed(cells.size(), -1); // -1 no placement yet, -2 placements disagree
    bool any = false;
    for (const auto& placement : all) {
        bool fits = true;
        for (std::size_t p = 0; p < cells.size() && fits; ++p) {
            fits = known[p] == CELL_EMPTY ||
                   (known[p] == CELL_CROSS ? placement[p] == 0 : placement[p] == known[p]);
        }
        if (!fits)
            continue;
        any = true;
        for (std::size_t p = 0; p < cells.size(); ++p)
            agreed[p] = agreed[p] == -1 || agreed[p] == placement[p] ? placement[p] : -2;
    }
    if (!any)
        return std::nullopt;
    std::string settled = cells;
    for (std::size_t p = 0; p < cells.size(); ++p) {
        if (agreed[p] >= 0)
            settled[p] = CellToChar(agreed[p] == 0 ? CELL_CROSS : std::uint8_t(agreed[p]));
    }
    return settled;
}

// A one-row crossword whose row carries `runs` over `cells`; the columns carry nothing.
std::unique_ptr<CCrossword> OneRow(const std::vector<Run>& runs, const std::string& cells,
                                   int colors) {
    auto cw = MakeBlank(int(cells.size()), 1, std::max<int>(1, int(runs.size())), 1, colors);
    for (std::size_t j = 0; j < runs.size(); ++j) {
        cw->m_rowClues[0][cw->m_nLeftDepth - runs.size() + j] = {std::uint8_t(runs[j].length),
                                                                 std::uint8_t(runs[j].color)};
    }
    SetRowCells(*cw, 0, cells);
    return cw;
}

// Complete line logic on the crossword's grid as it stands: settled masks, or nothing on a
// contradiction.
std::optional<std::vector<CellMask>> Fixpoint(CLineLogic logic) {
    if (logic.SolveToFixpoint().result.code == SolveResult::CONTRADICTION)
        return std::nullopt;
    std::vector<CellMask> masks;
    for (int cell = 0; cell < logic.CellCount(); ++cell)
        masks.push_back(logic.Mask(cell));
    return masks;
}

} // namespace

TEST(LineLogic, SettlesALineExactlyWhereEveryPlacementAgrees) {
    std::mt19937 rng(190);
    int contradictions = 0, settledSome = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const int colors = 2 + int(rng() % 3);
        const int length = 1 + int(rng() % 14);
        std::vector<::Run> runs(rng() % 5);
        for (::Run& run : runs)
            run = {1 + int(rng() % 4), 1 + int(rng() % (colors - 1))};
        std::string cells(length, '.');
        for (char& cell : cells) {
            const int pick = int(rng() % 8);
            if (pick == 0)
                cell = 'x';
            else if (pick == 1)
                cell = CellToChar(std::uint8_t(1 + rng() % (colors - 1)));
        }
        const auto expected = BruteForce(runs, cells);
        auto cw = OneRow(runs, cells, colors);
        CLineLogic logic(*cw);
        int settled = -1;
        const bool fits = logic.SolveLine(0, &settled);
        ASSERT_EQ(fits, expected.has_value()) << "trial " << trial << " " << cells;
        if (!fits) {
            ++contradictions;
            continue;
        }
        logic.WriteSettledTo(*cw);
        ASSERT_EQ(RowText(*cw, 0), *expected) << "trial " << trial << " " << cells;
        const auto open = [](const std::string& s) { return std::count(s.begin(), s.end(), '.'); };
        EXPECT_EQ(settled, open(cells) - open(*expected)) << "trial " << trial;
        settledSome += settled > 0;
    }
    EXPECT_GT(contradictions, 300);
    EXPECT_GT(settledSome, 500);
}

TEST(LineLogic, TheFixpointIsTheSameWhateverOrderTheLinesAreTaken) {
    std::mt19937 rng(1901);
    int contradictions = 0;
    for (int trial = 0; trial < 150; ++trial) {
        const int colors = 2 + trial % 3;
        const auto picture = RandomPicture(rng, 6 + int(rng() % 8), 6 + int(rng() % 8), colors, 55);
        auto cw = FromPicture(picture, colors, true);
        // Some cells revealed, now and then a wrong one.
        for (int r = 0; r < cw->m_nRows; ++r) {
            for (int c = 0; c < cw->m_nCols; ++c) {
                if (rng() % 12 == 0)
                    cw->m_cells[r][c] = *CharToCell(picture[r][c] == '.' ? 'x' : picture[r][c]);
                else if (rng() % 150 == 0)
                    cw->m_cells[r][c] = std::uint8_t(1 + rng() % (colors - 1));
            }
        }
        const auto inPasses = Fixpoint(CLineLogic(*cw));

        CLineLogic shuffled(*cw);
        std::vector<int> order(shuffled.LineCount());
        std::iota(order.begin(), order.end(), 0);
        bool fits = true;
        for (bool changed = true; changed && fits;) {
            changed = false;
            std::shuffle(order.begin(), order.end(), rng);
            for (const int line : order) {
                std::vector<CellMask> before;
                for (int cell = 0; cell < shuffled.CellCount(); ++cell)
                    before.push_back(shuffled.Mask(cell));
                if (!(fits = shuffled.SolveLine(line)))
                    break;
                for (int cell = 0; cell < shuffled.CellCount(); ++cell)
                    changed = changed || before[cell] != shuffled.Mask(cell);
            }
        }
        ASSERT_EQ(fits, inPasses.has_value()) << "trial " << trial;
        contradictions += !fits;
        if (fits) {
            for (int cell = 0; cell < shuffled.CellCount(); ++cell)
                ASSERT_EQ(shuffled.Mask(cell), (*inPasses)[cell]) << "trial " << trial;
        }
    }
    EXPECT_GT(contradictions, 10);
}

TEST(LineLogic, SettlesEveryCellTheOverlapSolverSettlesAndMore) {
    std::mt19937 rng(1902);
    int more = 0;
    for (int trial = 0; trial < 100; ++trial) {
        const int colors = 2 + trial % 3;
        auto overlap = FromPicture(RandomPicture(rng, 15, 15, colors, 50), colors, true);
        auto complete = overlap->MakeCopy();
        ASSERT_NE(Propagate(*overlap).code, SolveResult::CONTRADICTION);
        ASSERT_NE(SolveByCompleteLineLogic(*complete).code, SolveResult::CONTRADICTION);
        const auto& a = overlap->m_cells.Data();
        const auto& b = complete->m_cells.Data();
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != CELL_EMPTY) {
                ASSERT_EQ(a[i], b[i]) << "trial " << trial << " cell " << i;
            }
        }
        more +=
            std::count(a.begin(), a.end(), CELL_EMPTY) > std::count(b.begin(), b.end(), CELL_EMPTY);
    }
    EXPECT_GT(more, 5);
}

TEST(LineLogic, NamesTheFirstContradictingLineAndKeepsWhatItFoundBefore) {
    // Row 1 is settled by its clue; the user's cross in row 2 contradicts that row's 3, before
    // row 3 is looked at.
    auto cw = FromPicture({"111", "111", "..."}, 2, true);
    SetRowCells(*cw, 1, "x..");
    EXPECT_EQ(SolveByCompleteLineLogic(*cw), SolveResult::Contradiction(1, true));
    EXPECT_EQ(GridText(*cw), (std::vector<std::string>{"111", "x..", "..."}));

    // Columns are named as columns, counted from 0: column 1 needs both cells, row 2 a cross.
    auto column = FromPicture({"1.", "1."}, 2, true);
    SetRowCells(*column, 1, "x.");
    EXPECT_EQ(SolveByCompleteLineLogic(*column), SolveResult::Contradiction(0, false));
    EXPECT_EQ(GridText(*column), (std::vector<std::string>{"..", "x1"}));
}

TEST(LineLogic, ReportsSolvedAndStuckLikeTheSolveCommand) {
    auto solved = FourByThreeCrossword();
    CLineLogic logic(*solved);
    const CLineLogic::Outcome outcome = logic.SolveToFixpoint();
    EXPECT_EQ(outcome.result.code, SolveResult::SOLVED);
    EXPECT_EQ(outcome.passes, 2); // the second pass settles what the empty lines started
    auto stuck = FromPicture({"1.", ".1"}, 2, true);
    EXPECT_EQ(SolveByCompleteLineLogic(*stuck).code, SolveResult::STUCK);
    EXPECT_EQ(GridText(*stuck), (std::vector<std::string>{"..", ".."}));
}
