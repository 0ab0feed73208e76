#include "crossword_builders.h"
#include "search_brute_force.h"
#include "solver/cadical_clause_sink.h"
#include "solver/crossword_cnf.h"
#include "solver/search_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include <cadical.hpp>

using namespace celvo;

namespace {

using Grids = std::set<std::vector<std::string>>;

// A crossword for the formulas: a random one, and now and then a cell given a random value,
// which may leave it without a solution.
std::unique_ptr<CCrossword> Sample(std::mt19937& rng) {
    auto cw = RandomCrossword(rng, 6, 5);
    if (rng() % 5 == 0) {
        const int value = int(rng() % cw->m_nColors);
        cw->m_cells[rng() % cw->m_nRows][rng() % cw->m_nCols] =
            value == 0 ? CELL_CROSS : std::uint8_t(value);
    }
    return cw;
}

// Every model of `formula` read on the cells' literals, found by blocking each one found;
// fails when a model gives a cell other than exactly one value of its set.
Grids Models(const CCrosswordCnf& formula, const CSearchGrid& grid, int colors) {
    CaDiCaL::Solver solver;
    solver.set("quiet", 1); // no word on a clause that the cells' sets falsify at once
    CCadicalClauseSink sink(solver);
    formula.Emit(sink);
    Grids grids;
    while (solver.solve() == 10 && grids.size() < 5000) {
        auto cells = MakeBlank(grid.Cols(), grid.Rows(), 0, 0, colors);
        std::vector<int> blocking;
        for (int cell = 0; cell < formula.CellCount(); ++cell) {
            int chosen = -1, count = 0;
            for (int value = 0; value < 16; ++value) {
                const int literal = formula.ValueLiteral(cell, value);
                const bool holds = literal == CCrosswordCnf::TRUE_LITERAL ||
                                   (literal != CCrosswordCnf::FALSE_LITERAL &&
                                    (solver.val(std::abs(literal)) > 0) == (literal > 0));
                if (holds) {
                    chosen = value;
                    ++count;
                }
            }
            EXPECT_EQ(count, 1) << "cell " << cell;
            if (count != 1)
                return grids;
            const int literal = formula.ValueLiteral(cell, chosen);
            if (literal != CCrosswordCnf::TRUE_LITERAL)
                blocking.push_back(-literal);
            cells->m_cells[cell / grid.Cols()][cell % grid.Cols()] =
                chosen == 0 ? CELL_CROSS : std::uint8_t(chosen);
        }
        grids.insert(GridText(*cells));
        if (blocking.empty())
            break; // every cell settled: the one grid there is
        for (const int literal : blocking)
            solver.add(literal);
        solver.add(0);
    }
    return grids;
}

} // namespace

// The models are the solutions, no more and no fewer, whether the formula is made from the
// crossword as given or after propagation has narrowed its cells' sets to some values of many.
TEST(CrosswordCnf, ModelsAreExactlyTheSolutions) {
    std::mt19937 rng(23);
    int several = 0, none = 0, narrowed = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        const auto cw = Sample(rng);
        const auto solutions = SolutionsByBruteForce(*cw);
        const Grids expected(solutions.begin(), solutions.end());
        several += expected.size() >= 2;
        none += expected.empty();

        CSearchGrid grid(*cw);
        ASSERT_EQ(Models(CCrosswordCnf(grid), grid, cw->m_nColors), expected) << "trial " << trial;
        if (!grid.Propagate()) {
            ASSERT_TRUE(expected.empty()) << "trial " << trial;
            continue;
        }
        narrowed += std::any_of(grid.Masks().begin(), grid.Masks().end(), [&](CellMask mask) {
            return std::popcount(unsigned(mask)) >= 2 &&
                   mask != CellMask((1u << cw->m_nColors) - 1);
        });
        ASSERT_EQ(Models(CCrosswordCnf(grid), grid, cw->m_nColors), expected) << "trial " << trial;
    }
    EXPECT_GT(several, 100);
    EXPECT_GT(none, 50);
    EXPECT_GT(narrowed, 50);
}
