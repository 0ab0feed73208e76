#include "random_lines.h"
#include "reference_line_solver.h"
#include "solver/exact_line_solver.h"
#include "solver/line_solver.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace celvo;

namespace {

constexpr int POOL_SIZE = 512;

// Lines of 255 cells with the given number of runs in 1 or 8 colours, a given share of their
// cells already known (consistently with the picture), solved over and over.
std::vector<RandomLine> LinePool(int runs, int colors, int revealedPercent) {
    std::mt19937 rng(unsigned(runs * 1000 + colors * 100 + revealedPercent));
    std::vector<RandomLine> pool;
    for (int i = 0; i < POOL_SIZE; ++i)
        pool.push_back(
            RandomLineWithRuns(rng, MAX_LINE_LENGTH, colors + 1, runs, revealedPercent / 100.0));
    return pool;
}

template <bool (*Solve)(std::span<std::uint8_t>, std::span<const LineRun>, bool&)>
void SolveLines(benchmark::State& state) {
    const auto pool = LinePool(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    std::vector<std::uint8_t> cells;
    std::size_t next = 0;
    for (auto _ : state) {
        const RandomLine& line = pool[next];
        next = (next + 1) % pool.size();
        cells = line.cells;
        bool changed = false;
        benchmark::DoNotOptimize(Solve(cells, line.runs, changed));
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("lines");
}

bool Reference(std::span<std::uint8_t> cells, std::span<const LineRun> runs, bool& changed) {
    return ReferenceSolveLineCells(cells, runs, changed);
}

void LineCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"runs", "colors", "known%"});
    for (int revealed : {0, 30})
        for (int colors : {1, 8})
            for (int runs : {1, 10, 60, 120})
                b->Args({runs, colors, revealed});
}

BENCHMARK(SolveLines<SolveLineCells>)->Name("SolveLine/fast")->Apply(LineCases);
BENCHMARK(SolveLines<Reference>)->Name("SolveLine/reference")->Apply(LineCases);

} // namespace

namespace {

// Lines as the search meets them: a row of a random picture (each cell painted with the given
// chance, in a random colour), with its cells partly known, as masks of the values left.
struct MaskLine {
    std::vector<LineRun> runs;
    std::vector<CellMask> cells;
};

std::vector<MaskLine> MaskLinePool(int length, int colors, int paintedPercent, int knownPercent) {
    std::mt19937 rng(unsigned(length * 1000 + colors * 100 + paintedPercent + knownPercent));
    const CellMask all = CellMask((1u << colors) - 1);
    std::vector<MaskLine> pool;
    for (int i = 0; i < POOL_SIZE; ++i) {
        std::vector<int> picture(length, 0);
        for (int& cell : picture) {
            if (int(rng() % 100) < paintedPercent)
                cell = 1 + int(rng() % (colors - 1));
        }
        MaskLine line;
        for (int p = 0; p < length; ++p) {
            if (picture[p] == 0)
                continue;
            if (p > 0 && picture[p - 1] == picture[p] && line.runs.back().length < 127)
                ++line.runs.back().length;
            else
                line.runs.push_back({1, std::uint8_t(picture[p])});
        }
        for (int p = 0; p < length; ++p)
            line.cells.push_back(int(rng() % 100) < knownPercent ? ColorBit(picture[p]) : all);
        pool.push_back(std::move(line));
    }
    return pool;
}

template <bool BitSets> void SolveMaskLines(benchmark::State& state) {
    const auto pool = MaskLinePool(int(state.range(0)), int(state.range(1)), int(state.range(2)),
                                   int(state.range(3)));
    CExactLineSolver solver(BitSets);
    std::vector<CellMask> cells;
    std::size_t next = 0;
    for (auto _ : state) {
        const MaskLine& line = pool[next];
        next = (next + 1) % pool.size();
        cells = line.cells;
        benchmark::DoNotOptimize(solver.Solve(line.runs, cells));
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void MaskLineCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"cells", "colors", "painted%", "known%"});
    for (int length : {30, 80, 150, 255})
        for (int known : {0, 40, 80})
            b->Args({length, length == 150 ? 6 : 4, length == 80 ? 55 : 50, known});
    b->Args({80, 2, 50, 40});
    b->Args({255, 16, 50, 40});
}

BENCHMARK(SolveMaskLines<true>)->Name("ExactLine/bits")->Apply(MaskLineCases);
BENCHMARK(SolveMaskLines<false>)->Name("ExactLine/tables")->Apply(MaskLineCases);

} // namespace
