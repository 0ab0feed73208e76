// Making an ambiguous picture unique: the time per picture on random 20 x 20 pictures of 2 to 4
// colours (half the cells coloured), and how many cells each needed changed.

#include "crossword_builders.h"
#include "model/crossword.h"
#include "solver/first_solutions.h"
#include "solver/make_unique.h"

#include <benchmark/benchmark.h>

#include <random>
#include <set>

using namespace celvo;

namespace {

std::vector<std::unique_ptr<CCrossword>> AmbiguousPictures(int count) {
    std::vector<std::unique_ptr<CCrossword>> pictures;
    std::mt19937 rng(2027);
    for (int trial = 0; int(pictures.size()) < count; ++trial) {
        const int colors = 2 + trial % 3;
        auto picture = FromPicture(RandomPicture(rng, 20, 20, colors, 50), colors);
        if (FindFirstTwoSolutions(*FromPicture(GridText(*picture), colors, true)).count == 2)
            pictures.push_back(std::move(picture));
    }
    return pictures;
}

void BM_MakeUniqueRandom20x20(benchmark::State& state) {
    const auto pictures = AmbiguousPictures(20);
    std::size_t next = 0;
    double changed = 0, unique = 0, runs = 0;
    for (auto _ : state) {
        const MadeUnique made = MakeUnique(*pictures[next], 50, nullptr, unsigned(state.range(0)));
        std::set<std::pair<int, int>> cells;
        for (const FixChange& change : made.changes)
            cells.insert({change.row, change.column});
        changed += double(cells.size());
        unique += made.end == MadeUnique::End::Unique;
        ++runs;
        next = (next + 1) % pictures.size();
    }
    state.counters["changed_cells"] = changed / runs;
    state.counters["unique"] = unique / runs;
}

} // namespace

// Argument: worker threads (0 one a core).
BENCHMARK(BM_MakeUniqueRandom20x20)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
