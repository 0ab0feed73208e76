#include "random_lines.h"
#include "reference_line_solver.h"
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
