#include "solver/exact_line_solver.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace celvo;

namespace {

constexpr CellMask ALL4 = 0b1111; // background and colours 1..3

// Every arrangement of the runs in a line of `length` cells, as cell values (0 background).
void Arrangements(const std::vector<LineRun>& runs, int length, std::size_t j, int from,
                  std::vector<int>& line, std::vector<std::vector<int>>& out) {
    if (j == runs.size()) {
        out.push_back(line);
        return;
    }
    const LineRun run = runs[j];
    for (int s = from; s + run.length <= length; ++s) {
        std::fill(line.begin() + s, line.begin() + s + run.length, run.color);
        const bool gap = j + 1 < runs.size() && runs[j + 1].color == run.color;
        Arrangements(runs, length, j + 1, s + run.length + (gap ? 1 : 0), line, out);
        std::fill(line.begin() + s, line.begin() + s + run.length, 0);
    }
}

// The union, cell by cell, of the arrangements that agree with the masks; empty when none does.
std::vector<CellMask> BruteForce(const std::vector<LineRun>& runs,
                                 const std::vector<CellMask>& cells) {
    std::vector<int> line(cells.size(), 0);
    std::vector<std::vector<int>> all;
    Arrangements(runs, int(cells.size()), 0, 0, line, all);
    std::vector<CellMask> possible(cells.size(), 0);
    bool any = false;
    for (const auto& arrangement : all) {
        bool agrees = true;
        for (std::size_t p = 0; p < cells.size() && agrees; ++p)
            agrees = (cells[p] & ColorBit(arrangement[p])) != 0;
        if (!agrees)
            continue;
        any = true;
        for (std::size_t p = 0; p < cells.size(); ++p)
            possible[p] |= ColorBit(arrangement[p]);
    }
    return any ? possible : std::vector<CellMask>{};
}

std::string Describe(const std::vector<LineRun>& runs, const std::vector<CellMask>& cells) {
    std::string text = "\nruns";
    for (const LineRun& run : runs)
        text += " " + std::to_string(run.length) + "c" + std::to_string(run.color);
    text += "\ncells";
    for (CellMask cell : cells)
        text += " " + std::to_string(cell);
    return text;
}

} // namespace

TEST(ExactLineSolver, AgreesWithEveryArrangementOnRandomLines) {
    std::mt19937 rng(20240601);
    CExactLineSolver solver;
    int contradictions = 0, narrowed = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const int length = 1 + int(rng() % 11);
        std::vector<LineRun> runs(rng() % 6);
        for (LineRun& run : runs)
            run = {std::uint8_t(1 + rng() % (trial % 2 ? 2 : 4)), std::uint8_t(1 + rng() % 3)};
        std::vector<CellMask> cells(length);
        for (CellMask& cell : cells)
            cell = (rng() % 3 == 0) ? CellMask(rng() % 16) : ALL4;
        // Often the ends are settled, as deep in a search, to some arrangement or to nonsense.
        if (trial % 3 == 0) {
            std::vector<int> line(length, 0), empty;
            std::vector<std::vector<int>> all;
            Arrangements(runs, length, 0, 0, line, all);
            const std::vector<int>& settle =
                all.empty() || rng() % 4 == 0 ? empty : all[rng() % all.size()];
            const int front = int(rng() % (length + 1)), back = int(rng() % (length + 1));
            for (int p = 0; p < length; ++p) {
                if (p < front || p >= length - back)
                    cells[p] = ColorBit(settle.empty() ? int(rng() % 4) : settle[p]);
            }
        }

        const std::vector<CellMask> expected = BruteForce(runs, cells);
        std::vector<CellMask> solved = cells;
        const bool consistent = solver.Solve(runs, solved);
        ASSERT_EQ(consistent, !expected.empty()) << "trial " << trial << Describe(runs, cells);
        if (!consistent) {
            ++contradictions;
            ASSERT_EQ(solved, cells) << "a contradiction leaves the cells alone, trial " << trial;
            continue;
        }
        ASSERT_EQ(solved, expected) << "trial " << trial << Describe(runs, cells);
        narrowed += solved != cells;
    }
    // The random lines exercise both outcomes in earnest.
    EXPECT_GT(contradictions, 1000);
    EXPECT_GT(narrowed, 1000);
}

TEST(ExactLineSolver, SameColoursNeedAGapAndDifferentColoursMayTouch) {
    CExactLineSolver solver;
    const CellMask free3 = 0b111;
    const CellMask c1 = ColorBit(1), c2 = ColorBit(2), bg = BACKGROUND_BIT;

    std::vector<CellMask> same(3, free3);
    ASSERT_TRUE(solver.Solve(std::vector<LineRun>{{1, 1}, {1, 1}}, same));
    EXPECT_EQ(same, (std::vector<CellMask>{c1, bg, c1}));

    std::vector<CellMask> touching(2, free3);
    ASSERT_TRUE(solver.Solve(std::vector<LineRun>{{1, 1}, {1, 2}}, touching));
    EXPECT_EQ(touching, (std::vector<CellMask>{c1, c2}));

    std::vector<CellMask> tooShort(2, free3);
    EXPECT_FALSE(solver.Solve(std::vector<LineRun>{{1, 1}, {1, 1}}, tooShort));

    std::vector<CellMask> noRuns(4, free3);
    ASSERT_TRUE(solver.Solve({}, noRuns));
    EXPECT_EQ(noRuns, std::vector<CellMask>(4, bg));
}

TEST(ExactLineSolver, HandlesTheLongestLine) {
    // 85 runs of one cell in 255 cells, every third cell known background: one arrangement
    // of runs per pair, so nothing but the known cells is settled.
    CExactLineSolver solver;
    std::vector<CellMask> cells(255, 0b11);
    for (int p = 2; p < 255; p += 3)
        cells[p] = BACKGROUND_BIT;
    const std::vector<LineRun> runs(85, LineRun{1, 1});
    std::vector<CellMask> solved = cells;
    ASSERT_TRUE(solver.Solve(runs, solved));
    EXPECT_EQ(solved, cells);
    // One more run cannot fit.
    std::vector<LineRun> tooMany(86, LineRun{1, 1});
    EXPECT_FALSE(solver.Solve(tooMany, solved));
}

TEST(ExactLineSolver, BitSetsAgreeWithTheTablesOnLongLines) {
    // Lines up to the longest (bit sets of one word take 63 cells in one colour, 127 in several,
    // longer ones three words up to 191 cells and four beyond), with cells known at random, so
    // that both outcomes and many narrowings occur.
    std::mt19937 rng(99);
    CExactLineSolver bits, tables(false);
    int contradictions = 0, narrowed = 0;
    for (int trial = 0; trial < 30000; ++trial) {
        const int length = 1 + int(rng() % (trial % 5 == 0 ? 255 : trial % 3 ? 66 : 130));
        const int colours = 1 + int(rng() % 3);
        std::vector<LineRun> runs(rng() % (length < 70 ? 12 : length < 130 ? 30 : 70));
        for (LineRun& run : runs)
            run = {std::uint8_t(1 + rng() % (trial % 2 ? 3 : 12)),
                   std::uint8_t(1 + rng() % colours)};
        std::vector<CellMask> cells(length, ALL4);
        const int known = int(rng() % 4);
        for (CellMask& cell : cells) {
            if (int(rng() % 10) < known)
                cell = CellMask(1 + rng() % 15);
        }
        std::vector<CellMask> byBits = cells, byTables = cells;
        const bool fits = tables.Solve(runs, byTables);
        ASSERT_EQ(bits.Solve(runs, byBits), fits) << "trial " << trial << Describe(runs, cells);
        ASSERT_EQ(byBits, byTables) << "trial " << trial << Describe(runs, cells);
        contradictions += !fits;
        narrowed += fits && byTables != cells;
    }
    EXPECT_GT(contradictions, 3000);
    EXPECT_GT(narrowed, 3000);
}

TEST(ExactLineSolver, BitSetsAgreeWithTheTablesAtEveryWordBoundary) {
    // The bit sets change width at these lengths (one word up to 63 cells, two up to 127, three
    // up to 191, four beyond), where a shift or a carry across words is most easily off by one;
    // runs in up to 15 colours, lines from pictures (so that most fit) with cells known or
    // wrongly known at random, and long runs that cross a word.
    std::mt19937 rng(4321);
    CExactLineSolver bits, tables(false);
    for (int length : {62, 63, 64, 65, 126, 127, 128, 129, 190, 191, 192, 193, 254, 255}) {
        for (int colours : {1, 2, 15}) {
            int contradictions = 0, narrowed = 0;
            for (int trial = 0; trial < 300; ++trial) {
                const int painted = int(rng() % 100), longest = trial % 3 ? 4 : 90;
                std::vector<int> picture(length, 0);
                for (int p = 0; p < length;) {
                    const int stretch = 1 + int(rng() % longest);
                    const int value = int(rng() % 100) < painted ? 1 + int(rng() % colours) : 0;
                    for (int q = p; q < std::min(length, p + stretch); ++q)
                        picture[q] = value;
                    p += stretch;
                }
                std::vector<LineRun> runs;
                for (int p = 0; p < length; ++p) {
                    if (picture[p] != 0 &&
                        (p == 0 || picture[p - 1] != picture[p] || runs.back().length == 127))
                        runs.push_back({0, std::uint8_t(picture[p])});
                    if (picture[p] != 0)
                        ++runs.back().length;
                }
                const CellMask all = CellMask((2u << colours) - 1);
                std::vector<CellMask> cells(length, all);
                const int known = int(rng() % 60), wrong = trial % 4 == 0 ? 2 : 0;
                for (int p = 0; p < length; ++p) {
                    if (int(rng() % 100) < known)
                        cells[p] = ColorBit(picture[p]);
                    if (int(rng() % 100) < wrong)
                        cells[p] = CellMask(rng() % (all + 1));
                }
                std::vector<CellMask> byBits = cells, byTables = cells;
                const bool fits = tables.Solve(runs, byTables);
                ASSERT_EQ(bits.Solve(runs, byBits), fits)
                    << "length " << length << Describe(runs, cells);
                ASSERT_EQ(byBits, byTables) << "length " << length << Describe(runs, cells);
                contradictions += !fits;
                narrowed += fits && byTables != cells;
            }
            EXPECT_GT(contradictions, 10) << "length " << length << ", colours " << colours;
            EXPECT_GT(narrowed, 100) << "length " << length << ", colours " << colours;
        }
    }
}
