// The all-solutions search against the plain recursive search, on crosswords with many
// solutions: nodes (branching steps, one propagation each) and solutions per second.

#include "counting_handler.h"
#include "crossword_builders.h"
#include "reference_search.h"
#include "search_crosswords.h"
#include "solver/solution_search.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

using namespace celvo;

namespace {

constexpr std::uint64_t MAX_SOLUTIONS = 100000;

// A sparse random picture: few cells coloured, so many lines are ambiguous.
std::unique_ptr<CCrossword> SparsePicture(int size, int percent, int colors, unsigned seed) {
    std::mt19937 rng(seed);
    return FromPicture(RandomPicture(rng, size, size, colors, percent), colors, true);
}

template <typename Search> void RunSearch(benchmark::State& state, const CCrossword* crossword) {
    SearchResult result;
    for (auto _ : state) {
        CCountingHandler handler(MAX_SOLUTIONS);
        result = Search(*crossword).FindAllSolutions(handler);
    }
    const double runs = double(state.iterations());
    state.counters["nodes"] = double(result.steps);
    state.counters["solutions"] = double(result.solutions);
    state.counters["nodes/s"] =
        benchmark::Counter(double(result.steps) * runs, benchmark::Counter::kIsRate);
    state.counters["solutions/s"] =
        benchmark::Counter(double(result.solutions) * runs, benchmark::Counter::kIsRate);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<std::string, std::unique_ptr<CCrossword>>> crosswords;
    crosswords.emplace_back("blocks_4x4_2col", CheckerboardBlocks(4, 4));
    crosswords.emplace_back("blocks_2x8_4col", CheckerboardBlocks(2, 8, 4));
    crosswords.emplace_back("blocks_1x17_2col", CheckerboardBlocks(1, 17));
    crosswords.emplace_back("sparse_12_2col", SparsePicture(12, 12, 2, 3));
    crosswords.emplace_back("sparse_10_3col", SparsePicture(10, 15, 3, 5));
    const std::filesystem::path corpus = CELVO_CORPUS_DIR;
    for (const char* name : {"webpbn-00047", "webpbn-00220", "what_is_it", "take_two"}) {
        const std::filesystem::path path = corpus / (std::string(name) + ".nmg");
        auto cw = std::make_unique<CCrossword>(path.string());
        if (!cw->m_bInvalid)
            crosswords.emplace_back(name, std::move(cw));
    }
    for (const auto& [name, cw] : crosswords) {
        benchmark::RegisterBenchmark(("engine/" + name).c_str(), RunSearch<CSolutionSearch>,
                                     cw.get())
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("plain/" + name).c_str(), RunSearch<CReferenceSearch>,
                                     cw.get())
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
