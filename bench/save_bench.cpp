#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "temp_dir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <unistd.h>

using namespace celvo;

namespace {

// A 255 x 255 crossword of 16 colours saved over its own file, as Save does: through a rename
// (one name) or in place (the file has a second hard link).
void SaveLargeCrossword(benchmark::State& state) {
    const bool hardLinked = state.range(0) != 0;
    TempDir dir;
    const std::string cache = dir.File("cache");
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    std::mt19937 rng(255);
    const auto crossword = FromPicture(RandomPicture(rng, 255, 255, 16, 50), 16);
    const std::string path = dir.File("large.nmg");
    if (!WriteCrosswordFile(*crossword, path, nullptr)) {
        state.SkipWithError("cannot save the first time");
        return;
    }
    if (hardLinked && ::link(path.c_str(), dir.File("second.nmg").c_str()) != 0) {
        state.SkipWithError("cannot link");
        return;
    }
    for (auto _ : state) {
        if (!WriteCrosswordFile(*crossword, path, nullptr))
            state.SkipWithError("save failed");
    }
    ::unsetenv("XDG_CACHE_HOME");
}

BENCHMARK(SaveLargeCrossword)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"in_place"})
    ->Unit(benchmark::kMillisecond);

} // namespace
