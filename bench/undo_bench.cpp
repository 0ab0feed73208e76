#include "crossword_builders.h"
#include "model/undo_history.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

using namespace celvo;

namespace {

// A 255 x 255 crossword with its clues, every cell painted or crossed, then cleared as the Clear
// command does: the step that undoes it holds every cell before and after.
struct ClearedCrossword {
    ClearedCrossword() {
        std::mt19937 rng(255);
        crossword = FromPicture(RandomPicture(rng, 255, 255, 4, 50), 4);
        for (auto& cell : crossword->m_cells.Data())
            if (cell == CELL_EMPTY)
                cell = CELL_CROSS;
        auto before = crossword->MakeCopy();
        crossword->ResetMarks(true, false);
        std::fill(crossword->m_cells.Data().begin(), crossword->m_cells.Data().end(), CELL_EMPTY);
        history.Record("Clear", *before, false, *crossword, false);
    }
    std::unique_ptr<CCrossword> crossword;
    CUndoHistory history;
    bool editMode = false;
};

// One Undo of the Clear and the Redo that brings it back; the counter is the step's memory.
void UndoRedoClear(benchmark::State& state) {
    ClearedCrossword doc;
    for (auto _ : state) {
        doc.history.Undo(doc.crossword, doc.editMode);
        doc.history.Redo(doc.crossword, doc.editMode);
        benchmark::DoNotOptimize(doc.crossword->m_cells[254][254]);
    }
    state.counters["step_bytes"] = double(doc.history.MemoryUsed());
}

// Recording the step: the copy before the change is taken by the caller, the comparison here.
void RecordClear(benchmark::State& state) {
    ClearedCrossword doc;
    auto before = doc.crossword->MakeCopy();
    std::fill(before->m_cells.Data().begin(), before->m_cells.Data().end(), std::uint8_t(2));
    for (auto _ : state) {
        CUndoHistory history;
        benchmark::DoNotOptimize(history.Record("Clear", *before, false, *doc.crossword, false));
    }
}

} // namespace

BENCHMARK(UndoRedoClear)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecordClear)->Unit(benchmark::kMicrosecond);
