// Times the all-solutions search the way `celvo-cli count` runs it, engine against engine in one
// run: the crosswords of the corpus folder and seeded random ones from the project's picture
// generator, each with `--max 2` (first two solutions, or the proof that there is only one) and
// with a full count. A run that passes the time limit is stopped by a stop request, as the Stop
// button would, and counts as unfinished. Beside the wall-clock time of each search it reports the
// processor time of the thread that ran it, which a machine busy with other work changes least.
//
// usage: search_corpus_runner [--limit SECONDS] [--jobs N] [--sets a,b,...] [--engines a,b,...]
//                             [--modes max2,full] [--only name,...] [--files a.nmg,...] [--rows]
//                             [--write DIR]
// Sets: corpus r30x2 r30x4 r50x2 r80x4 r80x4d55 r150x6 r255x4 r255x5 (size, colours with the
// background, d55 with 55 % of the cells painted instead of half; the last two, one crossword and
// three, only when named: the largest size);
// engines: plain (no pruning, no line cache, no bit sets: the engine before the checks), cache
// (plain with the line cache), bits (cache and bit-set lines), check (checks without probing),
// nocache (probing checks without the line cache), tables (probing checks without bit-set lines),
// eager (probing checks from the first step), probe (probing checks once the plain descent has met
// 64 dead ends), sateager (satisfiability checks from the first step), sat (satisfiability
// checks once the plain descent has met 64 dead ends: the product before the three below),
// longbits (sat with lines of 128 to 255 cells on bit sets), rootprobe (longbits with probing at
// the root of wide grids), allroots (the same on every grid), direct (longbits asking the solver
// directly on wide grids), probeonly (rootprobe without the solver), wide2 (longbits with both on
// wide grids), product (the product's: all of them, and checks from the first step on wide
// grids), cover (the product's with cover variables in the formula), inprocessing (the product's
// with the solver simplifying its formula as it does by default on every grid, as before),
// noelim (the solver without variable elimination on every grid), plainsat (the solver without
// any simplifying on every grid), nodes10 (the product's with each probing check handing over
// to the solver after ten nodes, as before the probe budget), budget100, budget400, budget1600
// (the product's with that many probes a cell before the solver, where it has 25), unchecked (the
// product's lines with neither checks nor the root's probing: the ordered descent alone),
// onesolver (the product's without the second solver that races long checks). The
// other ablations check from the first step. --files runs the files named instead of the sets.
// --rows prints one line per run besides the summary. --write DIR writes the crosswords chosen
// into DIR, as NAME.nmg and in the peer solver's text format as NAME.g, and runs nothing.

#include "counting_handler.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "runner_sets.h"
#include "solver/crossword_lines.h"
#include "solver/solution_search.h"
#include "stop_after.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace celvo;

namespace {

struct Engine {
    std::string name;
    SearchTuning tuning;
};

SearchTuning Tuned(bool checks, std::uint32_t deadEnds, bool probe, bool cache, bool bits,
                   bool satisfiability, bool longBits = false,
                   SearchTuning::Use probeRoot = SearchTuning::Use::Never,
                   SearchTuning::Use satDirect = SearchTuning::Use::Never,
                   SearchTuning::Use checkAtOnce = SearchTuning::Use::Never) {
    SearchTuning tuning;
    tuning.checkSubtrees = checks;
    tuning.deadEndsBeforeChecks = deadEnds;
    tuning.probe = probe;
    tuning.cacheLines = cache;
    tuning.bitLines = bits;
    tuning.satisfiability = satisfiability;
    tuning.longBitLines = longBits;
    tuning.probeRoot = probeRoot;
    tuning.satDirect = satDirect;
    tuning.checkAtOnce = checkAtOnce;
    return tuning;
}

// The product's with the formula's cover variables.
SearchTuning Covered() {
    SearchTuning tuning;
    tuning.coverVariables = true;
    return tuning;
}

// The product's with the solver simplifying as `plain` and `elimination` say, on every grid.
SearchTuning Simplified(SearchTuning::Use plain, bool elimination) {
    SearchTuning tuning;
    tuning.plainSolver = plain;
    tuning.satElimination = elimination;
    return tuning;
}

constexpr SearchTuning::Use BY_GRID = SearchTuning::Use::ByGrid;
constexpr SearchTuning::Use ALWAYS = SearchTuning::Use::Always;

// The product's with the probing checks' budget before the solver (0: ten nodes per check).
SearchTuning Budgeted(std::uint32_t probesPerCell) {
    SearchTuning tuning;
    tuning.probesPerCellBeforeSolver = probesPerCell;
    return tuning;
}

// The product's without any checks or the root's probing: the ordered descent alone, on the
// product's lines.
SearchTuning Unchecked() {
    SearchTuning tuning;
    tuning.checkSubtrees = false;
    tuning.probeRoot = SearchTuning::Use::Never;
    return tuning;
}

// The product's with one solver, never raced.
SearchTuning OneSolver() {
    SearchTuning tuning;
    tuning.raceSolversAfterMs = -1;
    return tuning;
}

const Engine ENGINES[] = {
    {"plain", Tuned(false, 0, false, false, false, false)},
    {"cache", Tuned(false, 0, false, true, false, false)},
    {"bits", Tuned(false, 0, false, true, true, false)},
    {"check", Tuned(true, 0, false, true, true, false)},
    {"nocache", Tuned(true, 0, true, false, true, false)},
    {"tables", Tuned(true, 0, true, true, false, false)},
    {"eager", Tuned(true, 0, true, true, true, false)},
    {"probe", Tuned(true, 64, true, true, true, false)},
    {"sateager", Tuned(true, 0, true, true, true, true)},
    {"sat", Tuned(true, 64, true, true, true, true)},
    {"longbits", Tuned(true, 64, true, true, true, true, true)},
    {"rootprobe", Tuned(true, 64, true, true, true, true, true, BY_GRID)},
    {"allroots", Tuned(true, 64, true, true, true, true, true, ALWAYS)},
    {"direct", Tuned(true, 64, true, true, true, true, true, SearchTuning::Use::Never, BY_GRID)},
    {"probeonly", Tuned(true, 64, true, true, true, false, true, BY_GRID)},
    {"wide2", Tuned(true, 64, true, true, true, true, true, BY_GRID, BY_GRID)},
    {"product", {}},
    {"cover", Covered()},
    {"inprocessing", Simplified(SearchTuning::Use::Never, true)},
    {"noelim", Simplified(SearchTuning::Use::Never, false)},
    {"plainsat", Simplified(SearchTuning::Use::Always, false)},
    {"nodes10", Budgeted(0)},
    {"budget100", Budgeted(100)},
    {"budget400", Budgeted(400)},
    {"budget1600", Budgeted(1600)},
    {"unchecked", Unchecked()},
    {"onesolver", OneSolver()},
};

struct Puzzle {
    std::string set;
    std::string name;
    std::unique_ptr<CCrossword> crossword;
};

struct Timing {
    double seconds = 0;
    double cpuSeconds = 0; // of the thread that searched: what a busy machine changes least
    bool finished = false;
    SearchResult result;
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// One search, stopped by a request when it passes `limit` seconds.
Timing Time(const CCrossword& crossword, const SearchTuning& tuning, std::uint64_t maxSolutions,
            double limit) {
    CSolutionSearch search(crossword, tuning);
    CCountingHandler handler(maxSolutions);
    Timing run;
    {
        const StopAfter watchdog(std::chrono::duration<double>(limit),
                                 [&search] { search.RequestStop(); });
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        run.result = search.FindAllSolutions(handler);
        run.cpuSeconds = ThreadCpuSeconds() - cpuStart;
        run.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    run.finished = run.result.outcome != SearchOutcome::StoppedByRequest;
    return run;
}

std::string Milliseconds(double seconds, bool finished) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%.1f", finished ? "" : ">", seconds * 1000);
    return text;
}

// The crossword's clues in the peer solver's text format (colour c is letter 'a' + c - 1).
void WritePeerFormat(const CCrossword& crossword, const std::filesystem::path& path) {
    std::FILE* out = std::fopen(path.string().c_str(), "w");
    if (out == nullptr)
        return;
    // The peer reads the colour table only after a first line.
    std::fprintf(out, "# %s\n#d\n   0:   #FFFFFF   white\n", path.stem().string().c_str());
    for (int c = 1; c < crossword.m_nColors; ++c)
        std::fprintf(out, "   %c:%c  #%06X   c%d\n", 'a' + c - 1, 'a' + c - 1, 0x100000 * c, c);
    for (const bool isRow : {true, false}) {
        std::fprintf(out, isRow ? ": rows\n" : ": columns\n");
        for (int index = 0; index < (isRow ? crossword.m_nRows : crossword.m_nCols); ++index) {
            LineRun runs[MAX_LINE_LENGTH];
            int count = 0;
            ReadLineRuns(crossword, isRow, index, runs, count);
            for (int run = 0; run < count; ++run)
                std::fprintf(out, "%s%d%c", run ? " " : "", runs[run].length,
                             'a' + runs[run].color - 1);
            std::fprintf(out, count ? "\n" : "0\n");
        }
    }
    std::fclose(out);
}

} // namespace

int main(int argc, char** argv) {
    double limit = 10;
    unsigned jobs = 1;
    bool rows = false;
    std::string peerDir;
    std::vector<std::string> sets, engines, modes, only, files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--limit" && hasValue)
            limit = std::stod(argv[++i]);
        else if (arg == "--jobs" && hasValue)
            jobs = unsigned(std::max(1, std::stoi(argv[++i])));
        else if (arg == "--sets" && hasValue)
            sets = SplitList(argv[++i]);
        else if (arg == "--engines" && hasValue)
            engines = SplitList(argv[++i]);
        else if (arg == "--modes" && hasValue)
            modes = SplitList(argv[++i]);
        else if (arg == "--files" && hasValue)
            files = SplitList(argv[++i]);
        else if (arg == "--only" && hasValue)
            only = SplitList(argv[++i]);
        else if (arg == "--write" && hasValue)
            peerDir = argv[++i];
        else if (arg == "--rows")
            rows = true;
        else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }

    std::vector<Puzzle> puzzles;
    if (files.empty() && Wanted(sets, "corpus")) {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(CELVO_CORPUS_DIR)) {
            if (entry.path().extension() == ".nmg")
                paths.push_back(entry.path());
        }
        std::sort(paths.begin(), paths.end());
        for (const auto& file : paths) {
            auto crossword = std::make_unique<CCrossword>(file.string());
            if (!crossword->m_bInvalid)
                puzzles.push_back({"corpus", file.stem().string(), std::move(crossword)});
        }
    }
    for (const std::string& file : files) {
        auto crossword = std::make_unique<CCrossword>(file);
        if (!crossword->m_bInvalid)
            puzzles.push_back(
                {"files", std::filesystem::path(file).stem().string(), std::move(crossword)});
    }
    for (const SeededSet& set : SeededSets()) {
        const bool onlyWhenNamed = set.size == 255;
        if (!files.empty() || !Wanted(sets, set.name) || (onlyWhenNamed && sets.empty()))
            continue;
        for (NamedCrossword& seeded : SeededCrosswords(set))
            puzzles.push_back({set.name, std::move(seeded.name), std::move(seeded.crossword)});
    }

    if (!peerDir.empty()) {
        for (const Puzzle& puzzle : puzzles) {
            if (!Wanted(only, puzzle.name))
                continue;
            const std::filesystem::path stem = std::filesystem::path(peerDir) / puzzle.name;
            WritePeerFormat(*puzzle.crossword, stem.string() + ".g");
            std::unique_ptr<CCrossword> copy = puzzle.crossword->MakeCopy();
            WriteCrosswordFile(*copy, stem.string() + ".nmg", nullptr);
        }
        return 0;
    }

    struct Task {
        std::size_t puzzle;
        const Engine* engine;
        std::string mode;
        Timing run;
    };
    std::vector<Task> tasks;
    for (std::size_t p = 0; p < puzzles.size(); ++p) {
        if (!Wanted(only, puzzles[p].name))
            continue;
        for (const std::string mode : {"max2", "full"}) {
            if (!Wanted(modes, mode))
                continue;
            for (const Engine& engine : ENGINES) {
                if (Wanted(engines, engine.name))
                    tasks.push_back({p, &engine, mode, {}});
            }
        }
    }
    std::mutex next;
    std::size_t taken = 0;
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < jobs; ++w) {
        workers.emplace_back([&] {
            for (;;) {
                std::size_t t;
                {
                    std::lock_guard lock(next);
                    if (taken == tasks.size())
                        return;
                    t = taken++;
                }
                Task& task = tasks[t];
                task.run = Time(*puzzles[task.puzzle].crossword, task.engine->tuning,
                                task.mode == "max2" ? 2 : 0, limit);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();

    if (rows) {
        std::printf("set\tcrossword\tmode\tengine\tms\tsolutions\tsteps\tcheck_nodes\tprobes\tsat_"
                    "checks\tcpu_ms\n");
        for (const Task& task : tasks) {
            const Timing& run = task.run;
            std::printf(
                "%s\t%s\t%s\t%s\t%s\t%llu\t%llu\t%llu\t%llu\t%llu\t%.1f\n",
                puzzles[task.puzzle].set.c_str(), puzzles[task.puzzle].name.c_str(),
                task.mode.c_str(), task.engine->name.c_str(),
                Milliseconds(run.seconds, run.finished).c_str(),
                (unsigned long long)run.result.solutions, (unsigned long long)run.result.steps,
                (unsigned long long)run.result.checkNodes, (unsigned long long)run.result.probes,
                (unsigned long long)run.result.satChecks, run.cpuSeconds * 1000);
        }
        std::printf("\n");
    }

    // Summary: per set, mode and engine; the ratio is against the first engine run, per
    // crossword, with an unfinished run counted at the time it was stopped (so a lower bound).
    std::printf("set\tmode\tengine\tn\tfinished\tmedian_ms\tmax_ms\tover_1s\tmedian_steps\t"
                "median_ratio\tmedian_cpu_ms\tmax_cpu_ms\n");
    std::map<std::tuple<std::string, std::string, std::size_t>, const Timing*> firstRun;
    for (const Task& task : tasks) {
        const auto key = std::make_tuple(puzzles[task.puzzle].set, task.mode, task.puzzle);
        if (!firstRun.count(key))
            firstRun[key] = &task.run;
    }
    std::vector<std::tuple<std::string, std::string, const Engine*>> groups;
    for (const Task& task : tasks) {
        const auto group = std::make_tuple(puzzles[task.puzzle].set, task.mode, task.engine);
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    for (const auto& [set, mode, engine] : groups) {
        std::vector<double> times, steps, ratios, cpuTimes;
        int finished = 0, over = 0;
        double worst = 0;
        bool worstFinished = true;
        for (const Task& task : tasks) {
            if (puzzles[task.puzzle].set != set || task.mode != mode || task.engine != engine)
                continue;
            const Timing& run = task.run;
            times.push_back(run.seconds);
            cpuTimes.push_back(run.cpuSeconds);
            steps.push_back(
                double(run.result.steps + run.result.checkNodes + run.result.satChecks));
            finished += run.finished;
            over += run.seconds > 1 || !run.finished;
            if (run.seconds > worst) {
                worst = run.seconds;
                worstFinished = run.finished;
            }
            const Timing* first = firstRun[std::make_tuple(set, mode, task.puzzle)];
            ratios.push_back(first->seconds / std::max(run.seconds, 1e-6));
        }
        std::printf(
            "%s\t%s\t%s\t%zu\t%d\t%s\t%s\t%d\t%.0f\t%.2f\t%.1f\t%.1f\n", set.c_str(), mode.c_str(),
            engine->name.c_str(), times.size(), finished, Milliseconds(Median(times), true).c_str(),
            Milliseconds(worst, worstFinished).c_str(), over, Median(steps), Median(ratios),
            Median(cpuTimes) * 1000, *std::max_element(cpuTimes.begin(), cpuTimes.end()) * 1000);
    }
}
