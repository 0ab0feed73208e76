#include "crossword_builders.h"
#include "line_solver.h"
#include "reference_line_solver.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A random 255 x 255 picture in four colours (background and three), clues from the picture, all
// cells undetermined.
std::unique_ptr<CCrossword> RandomPictureCrossword() {
    std::mt19937 rng(255);
    std::uniform_int_distribution<int> color(0, 3);
    auto cw = MakeBlank(255, 255, 0, 0, 4);
    for (auto& cell : cw->m_cells.Data())
        cell = std::uint8_t(color(rng));
    cw->CalcClues();
    std::fill(cw->m_cells.Data().begin(), cw->m_cells.Data().end(), CELL_EMPTY);
    return cw;
}

template <typename Run> void PropagateFromBlank(benchmark::State& state, Run run) {
    const auto original = RandomPictureCrossword();
    for (auto _ : state) {
        state.PauseTiming();
        auto cw = original->MakeCopy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(run(*cw));
    }
}

void Fast(benchmark::State& state) {
    PropagateFromBlank(state, [](CCrossword& cw) { return cw.Propagate(); });
}

// Every line solved in every pass, with the fast line solver: what skipping settled lines saves.
void PlainPassesFastLines(benchmark::State& state) {
    PropagateFromBlank(state, [](CCrossword& cw) { return PlainPropagate(cw, SolveLineCells); });
}

void Reference(benchmark::State& state) {
    PropagateFromBlank(state, [](CCrossword& cw) {
        return PlainPropagate(
            cw, [](std::span<std::uint8_t> cells, std::span<const LineRun> runs, bool& changed) {
                return ReferenceSolveLineCells(cells, runs, changed);
            });
    });
}

BENCHMARK(Fast)->Name("Propagate255/fast")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPassesFastLines)->Name("Propagate255/plain_passes")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)->Name("Propagate255/reference")->Unit(benchmark::kMillisecond);

} // namespace
