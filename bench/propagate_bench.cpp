#include "crossword_builders.h"
#include "reference_line_solver.h"
#include "solver/line_solver.h"
#include "solver/propagate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

using namespace celvo;

namespace {

std::unique_ptr<CCrossword> WithBlankCells(std::unique_ptr<CCrossword> cw) {
    cw->CalcClues();
    std::fill(cw->m_cells.Data().begin(), cw->m_cells.Data().end(), CELL_EMPTY);
    return cw;
}

// A random 255 x 255 picture in four colours (background and three), every cell drawn
// independently: the line solver finds nothing, so this is one pass over blank lines.
std::unique_ptr<CCrossword> NoisePicture() {
    std::mt19937 rng(255);
    std::uniform_int_distribution<int> color(0, 3);
    auto cw = MakeBlank(255, 255, 0, 0, 4);
    for (auto& cell : cw->m_cells.Data())
        cell = std::uint8_t(color(rng));
    return WithBlankCells(std::move(cw));
}

// 200 random rectangles of the three colours on the background: many passes, ends solved.
std::unique_ptr<CCrossword> RectanglePicture() {
    std::mt19937 rng(255);
    std::uniform_int_distribution<int> position(0, 254), size(3, 40), color(1, 3);
    auto cw = MakeBlank(255, 255, 0, 0, 4);
    for (int i = 0; i < 200; ++i) {
        const int top = position(rng), left = position(rng), height = size(rng), width = size(rng);
        const auto value = std::uint8_t(color(rng));
        for (int r = top; r < std::min(255, top + height); ++r)
            std::fill(cw->m_cells[r] + left, cw->m_cells[r] + std::min(255, left + width), value);
    }
    return WithBlankCells(std::move(cw));
}

template <typename Run> void PropagateFromBlank(benchmark::State& state, Run run) {
    const auto original = state.range(0) == 0 ? NoisePicture() : RectanglePicture();
    for (auto _ : state) {
        state.PauseTiming();
        auto cw = original->MakeCopy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(run(*cw));
    }
}

void Fast(benchmark::State& state) {
    PropagateFromBlank(state, [](CCrossword& cw) { return Propagate(cw); });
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

// Argument 0: the noise picture, 1: the rectangles.
BENCHMARK(Fast)->Name("Propagate255/fast")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPassesFastLines)
    ->Name("Propagate255/plain_passes")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)->Name("Propagate255/reference")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
