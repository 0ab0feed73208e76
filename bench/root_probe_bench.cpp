// Times probing at the root of the runner's seeded crosswords, the step that decides whether a
// 255 x 255 crossword gets answered at all: propagation, then every open cell probed with each of
// its values until no probe removes one. Prints the wall and thread processor time, the probes
// run and the cells left open.
//
// usage: root_probe_bench [--sets a,b,...] [--only name,...]   (default: r255x4)

#include "runner_sets.h"
#include "solver/search_grid.h"
#include "solver/subtree_check.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

using namespace celvo;

namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

const char* AnswerName(CSubtreeCheck::Answer answer) {
    switch (answer) {
    case CSubtreeCheck::Answer::Solution:
        return "solution";
    case CSubtreeCheck::Answer::NoSolution:
        return "no solution";
    case CSubtreeCheck::Answer::Stopped:
        return "stopped";
    case CSubtreeCheck::Answer::GaveUp:
        return "cells open";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> sets{"r255x4"}, only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--sets")
            sets = SplitList(argv[i + 1]);
        else if (arg == "--only")
            only = SplitList(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: root_probe_bench [--sets a,b] [--only name,...]\n");
            return 2;
        }
    }
    std::printf("crossword\tanswer\tprobes\topen_cells\tcells\twall_ms\tcpu_ms\n");
    for (const SeededSet& set : SeededSets()) {
        if (!Wanted(sets, set.name))
            continue;
        for (const NamedCrossword& named : SeededCrosswords(set)) {
            if (!Wanted(only, named.name))
                continue;
            const auto wallStart = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMs();
            CSearchGrid grid(*named.crossword);
            const std::atomic<std::int32_t> stops{0};
            CSubtreeCheck check(grid, stops, {});
            std::vector<CellMask> witness;
            const CSubtreeCheck::Answer answer = check.ProbeToFixpoint(witness);
            const double cpu = ThreadCpuMs() - cpuStart;
            const double wall = std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - wallStart)
                                    .count();
            std::printf("%s\t%s\t%llu\t%d\t%d\t%.1f\t%.1f\n", named.name.c_str(),
                        AnswerName(answer), static_cast<unsigned long long>(check.Probes()),
                        grid.UndeterminedCount(), grid.CellCount(), wall, cpu);
        }
    }
    return 0;
}
