#include "crossword_builders.h"
#include "model/text_grid.h"
#include "solver/placed_numbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

using namespace celvo;

namespace {

std::vector<std::uint8_t> Cells(const std::string& text) {
    return *ParseCells(text);
}

std::string Flags(const std::vector<bool>& flags) {
    std::string out;
    for (bool f : flags)
        out += f ? '+' : '-';
    return out;
}

struct PlacedCase {
    const char* name;
    const char* cells;
    std::vector<LineRun> runs;
    const char* placed; // one '+' or '-' a run
};

const PlacedCase PLACED_CASES[] = {
    {"EdgeAndCrossCloseABlock", "11x......", {{2, 1}}, "+"},
    {"AnOpenEndLeavesItUnplaced", "11.......", {{2, 1}}, "-"},
    {"TwoNumbersCouldBeTheBlock", "....x11x....", {{2, 1}, {2, 1}}, "--"},
    {"OnlyTheFirstFitsBeforeTheRest", ".x11x....", {{2, 1}, {2, 1}}, "+-"},
    {"BothBlocksPlaced", "11x11", {{2, 1}, {2, 1}}, "++"},
    {"AnotherColourClosesABlock", "1122", {{2, 1}, {2, 2}}, "++"},
    {"TheColourDecides", "......x22x", {{2, 1}, {2, 2}}, "-+"},
    {"ALineNoArrangementFitsMarksNothing", "111x", {{2, 1}}, "-"},
    {"ALengthOfOneBetweenCrosses", "x1x......", {{1, 1}, {1, 1}, {1, 1}}, "+--"},
    {"TheMiddleOfThreeByItsNeighbours", "1x1x1", {{1, 1}, {1, 1}, {1, 1}}, "+++"},
    {"ALongerBlockIsNoShorterRun", "...x111x", {{2, 1}, {3, 1}}, "-+"},
};

class PlacedRunsTable : public testing::TestWithParam<PlacedCase> {};

TEST_P(PlacedRunsTable, MarksExactlyTheUnambiguousNumbers) {
    const PlacedCase& c = GetParam();
    const auto cells = Cells(c.cells);
    EXPECT_EQ(Flags(PlacedRuns(cells, c.runs)), c.placed);
}

INSTANTIATE_TEST_SUITE_P(Lines, PlacedRunsTable, testing::ValuesIn(PLACED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Every arrangement of the runs that the cells allow, as the start of each run.
void Arrangements(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                  const std::function<void(const std::vector<int>&)>& visit) {
    const int n = int(cells.size());
    std::vector<int> starts;
    std::function<void(int, int)> place = [&](int k, int from) {
        if (k == int(runs.size())) {
            std::vector<std::uint8_t> line(n, CELL_CROSS);
            for (std::size_t j = 0; j < runs.size(); ++j)
                for (int i = 0; i < runs[j].length; ++i)
                    line[starts[j] + i] = runs[j].color;
            for (int i = 0; i < n; ++i)
                if (cells[i] != CELL_EMPTY && cells[i] != line[i])
                    return;
            visit(starts);
            return;
        }
        for (int s = from; s + runs[k].length <= n; ++s) {
            starts.push_back(s);
            const bool gap = k + 1 < int(runs.size()) && runs[k + 1].color == runs[k].color;
            place(k + 1, s + runs[k].length + (gap ? 1 : 0));
            starts.pop_back();
        }
    };
    place(0, 0);
}

// The definition, by enumeration: a closed block is run k when k alone among the runs covers
// exactly that block in some arrangement.
std::vector<bool> BruteForcePlaced(std::span<const std::uint8_t> cells,
                                   std::span<const LineRun> runs) {
    const int n = int(cells.size());
    std::vector<bool> placed(runs.size(), false);
    for (int s = 0; s < n;) {
        if (cells[s] == CELL_EMPTY || cells[s] == CELL_CROSS) {
            ++s;
            continue;
        }
        int e = s;
        while (e < n && cells[e] == cells[s])
            ++e;
        if ((s == 0 || cells[s - 1] != CELL_EMPTY) && (e == n || cells[e] != CELL_EMPTY)) {
            std::set<int> ks;
            Arrangements(cells, runs, [&](const std::vector<int>& starts) {
                for (std::size_t k = 0; k < runs.size(); ++k)
                    if (starts[k] == s && starts[k] + runs[k].length == e)
                        ks.insert(int(k));
            });
            if (ks.size() == 1)
                placed[*ks.begin()] = true;
        }
        s = e;
    }
    return placed;
}

TEST(PlacedRuns, AgreesWithEnumerationOnRandomLines) {
    std::mt19937 rng(20270102);
    int marked = 0;
    for (int round = 0; round < 3000; ++round) {
        const int n = 1 + int(rng() % 11);
        const int colours = 1 + int(rng() % 2);
        // A random solution gives the runs; the user's cells keep some of it, a few wrong.
        std::vector<std::uint8_t> solution(n);
        for (auto& v : solution)
            v = rng() % 2 ? std::uint8_t(1 + rng() % colours) : CELL_CROSS;
        std::vector<LineRun> runs;
        for (int i = 0; i < n; ++i) {
            if (solution[i] == CELL_CROSS)
                continue;
            if (i > 0 && solution[i - 1] == solution[i])
                ++runs.back().length;
            else
                runs.push_back({1, solution[i]});
        }
        std::vector<std::uint8_t> cells(n);
        for (int i = 0; i < n; ++i) {
            const unsigned r = rng() % 10;
            cells[i] = r < 5 ? solution[i] : r < 9 ? CELL_EMPTY : (rng() % 2 ? CELL_CROSS : 1);
        }
        const auto fast = PlacedRuns(cells, runs);
        ASSERT_EQ(fast, BruteForcePlaced(cells, runs))
            << FormatCells(cells.data(), cells.size()) << " with " << runs.size() << " runs";
        for (bool f : fast)
            marked += f;
    }
    EXPECT_GT(marked, 500); // the random lines do exercise the marking
}

TEST(PlacedNumbers, CrossingOutFollowsTheCellsAndKeepsMarksByHand) {
    auto cw = FromPicture({"11.11", "....."}, 2, true);
    const PlacedNumbers none = FindPlacedNumbers(*cw);
    // Row 1 has two slots (1 1 packed against the grid); mark one column number by hand.
    cw->m_colClues[0][cw->m_nTopDepth - 1].count |= CLUE_CROSSED;
    SetRowCells(*cw, 0, "11x..");
    const PlacedNumbers some = FindPlacedNumbers(*cw);
    EXPECT_TRUE(CrossOutPlacedNumbers(*cw, none, some));
    const int depth = cw->m_nLeftDepth;
    EXPECT_TRUE(cw->m_rowClues[0][depth - 2].count & CLUE_CROSSED);
    EXPECT_FALSE(cw->m_rowClues[0][depth - 1].count & CLUE_CROSSED);

    // Taking the cross back opens the block: its number is uncrossed, the hand mark stays.
    SetRowCells(*cw, 0, "11...");
    const PlacedNumbers after = FindPlacedNumbers(*cw);
    EXPECT_TRUE(CrossOutPlacedNumbers(*cw, some, after));
    EXPECT_FALSE(cw->m_rowClues[0][depth - 2].count & CLUE_CROSSED);
    EXPECT_TRUE(cw->m_colClues[0][cw->m_nTopDepth - 1].count & CLUE_CROSSED);
    EXPECT_FALSE(CrossOutPlacedNumbers(*cw, after, after));
}

} // namespace
