// Times the author's check the way `celvo-cli rate` and `celvo-cli suggest` run it: the rating
// of every crossword of the corpus folder and of the corpus runner's seeded random sets (time
// per file and the median per set, with the table of what the ratings say), and the fix
// suggestions for the first five ambiguous random 30 x 30 pictures (time each). One crossword at
// a time, so that a time is the time a user waits; suggest uses every core as the command does.
// A rating that passes the limit is stopped as the Stop button would stop it.
//
// usage: author_check_runner [--limit SECONDS] [--sets corpus,r30x2,...] [--no-suggest]
//                            [--colors N] [--rows]
// Sets: corpus r30x2 r30x4 r50x2 r80x4 r150x6 (size, colours with the background: the same
// seeds, sizes and densities as search_corpus_runner).

#include "crossword_builders.h"
#include "messages/notice_texts_author.h"
#include "runner_sets.h"
#include "solver/fix_suggestions.h"
#include "solver/puzzle_rating.h"
#include "stop_after.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace celvo;

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Row {
    std::string set, name;
    double seconds;
    PuzzleRating rating;
};

const char* Kind(const PuzzleRating& rating) {
    if (rating.end != PuzzleRating::End::Rated)
        return "unfinished";
    if (rating.solutions != 1)
        return rating.solutions == 0 ? "no_solution" : "ambiguous";
    return rating.lineSolvable ? "line" : rating.probeSolvable ? "probe" : "guess";
}

} // namespace

int main(int argc, char** argv) {
    double limit = 60;
    bool suggest = true, rows = false;
    int suggestColors = 2;
    std::vector<std::string> sets;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--limit" && hasValue)
            limit = std::stod(argv[++i]);
        else if (arg == "--sets" && hasValue)
            sets = SplitList(argv[++i]);
        else if (arg == "--colors" && hasValue)
            suggestColors = std::stoi(argv[++i]);
        else if (arg == "--no-suggest")
            suggest = false;
        else if (arg == "--rows")
            rows = true;
        else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }

    std::vector<Row> results;
    auto rate = [&](const std::string& set, const std::string& name, const CCrossword& cw) {
        CStopSignal stop;
        const StopAfter watchdog(std::chrono::duration<double>(limit), [&stop] { stop.Stop(); });
        const auto start = Clock::now();
        PuzzleRating rating = RatePuzzle(cw, &stop);
        results.push_back({set, name, SecondsSince(start), std::move(rating)});
    };
    if (Wanted(sets, "corpus") && std::filesystem::is_directory(CELVO_CORPUS_DIR)) {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(CELVO_CORPUS_DIR)) {
            if (entry.path().extension() == ".nmg")
                paths.push_back(entry.path());
        }
        std::sort(paths.begin(), paths.end());
        for (const auto& file : paths) {
            const CCrossword crossword(file.string());
            if (!crossword.m_bInvalid)
                rate("corpus", file.stem().string(), crossword);
        }
    }
    for (const SeededSet& set : SeededSets()) {
        // The 255 x 255 crosswords measure the search at its largest size, not a rating.
        if (set.size == 255 || !Wanted(sets, set.name))
            continue;
        for (const NamedCrossword& seeded : SeededCrosswords(set))
            rate(set.name, seeded.name, *seeded.crossword);
    }

    if (rows) {
        std::printf("set\tcrossword\tms\tkind\tsolutions\tline\topen\tprobe\tpasses\tprobes\t"
                    "nodes\tdifficulty\n");
        for (const Row& row : results) {
            const PuzzleRating& r = row.rating;
            std::printf("%s\t%s\t%.2f\t%s\t%d\t%d\t%d\t%d\t%d\t%llu\t%llu\t%s\n", row.set.c_str(),
                        row.name.c_str(), row.seconds * 1000, Kind(r), r.solutions, r.lineSolvable,
                        r.openAfterLines, r.probeSolvable, r.passes, (unsigned long long)r.probes,
                        (unsigned long long)r.nodes, DifficultyWord(r.difficulty).c_str());
        }
        std::printf("\n");
    }
    std::printf("set\tn\tmedian_ms\tmax_ms\tline\tprobe\tguess\tambiguous\tno_solution\t"
                "unfinished\n");
    std::vector<std::string> order;
    for (const Row& row : results) {
        if (std::find(order.begin(), order.end(), row.set) == order.end())
            order.push_back(row.set);
    }
    for (const std::string& set : order) {
        std::vector<double> times;
        std::map<std::string, int> kinds;
        for (const Row& row : results) {
            if (row.set != set)
                continue;
            times.push_back(row.seconds);
            ++kinds[Kind(row.rating)];
        }
        std::printf("%s\t%zu\t%.2f\t%.2f\t%d\t%d\t%d\t%d\t%d\t%d\n", set.c_str(), times.size(),
                    Median(times) * 1000, *std::max_element(times.begin(), times.end()) * 1000,
                    kinds["line"], kinds["probe"], kinds["guess"], kinds["ambiguous"],
                    kinds["no_solution"], kinds["unfinished"]);
    }

    if (!suggest)
        return 0;
    // Five ambiguous random 30 x 30 pictures, the first a fixed seed gives.
    std::printf("\nsuggest\tms\tdiffering\tcandidates\tunique\tchanges\n");
    std::mt19937 rng(3030);
    for (int found = 0, tried = 0; found < 5 && tried < 1000; ++tried) {
        const auto picture =
            FromPicture(RandomPicture(rng, 30, 30, suggestColors, 50), suggestColors);
        auto puzzle = picture->MakeCopy();
        std::fill(puzzle->m_cells.Data().begin(), puzzle->m_cells.Data().end(), CELL_EMPTY);
        if (FindFirstTwoSolutions(*puzzle).count < 2)
            continue;
        ++found;
        const auto start = Clock::now();
        const FixSuggestions fixes = SuggestFixes(*picture);
        std::printf("picture-%d\t%.1f\t%d\t%zu\t%d\t%zu\n", tried, SecondsSince(start) * 1000,
                    fixes.differingBefore, fixes.candidates, fixes.unique, fixes.changes.size());
    }
}
