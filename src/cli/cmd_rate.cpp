#include "cli/cli_common.h"
#include "cli/cli_json.h"
#include "cli/cli_watch.h"
#include "messages/notice_texts.h"
#include "messages/notice_texts_author.h"
#include "solver/puzzle_rating.h"
#include "solver/stop_signal.h"

#include <ostream>

namespace celvo {

namespace {

void PrintJson(const PuzzleRating& rating, std::ostream& out) {
    out << "{\"solutions\": " << rating.solutions
        << ", \"line_solvable\": " << (rating.lineSolvable ? "true" : "false")
        << ", \"open_after_lines\": " << rating.openAfterLines
        << ", \"probe_solvable\": " << (rating.probeSolvable ? "true" : "false")
        << ", \"passes\": " << rating.passes << ", \"probes\": " << rating.probes
        << ", \"nodes\": " << rating.nodes << ", \"difficulty\": \""
        << DifficultyKey(rating.difficulty) << "\", \"differing\": [";
    for (std::size_t i = 0; i < rating.differing.size(); ++i) {
        out << (i ? ", " : "") << '[' << rating.differing[i].first + 1 << ", "
            << rating.differing[i].second + 1 << ']';
    }
    out << "]}\n";
}

} // namespace

// The author's check of the clues, from a blank grid: the text the window's dialog shows, or
// with --json one object.
int RunRate(const CCliParsed& args, CliStreams io) {
    CCommandWatch::Options watching;
    if (!ReadWatchOptions(args, io, watching))
        return USAGE_ERROR;
    const auto crossword = LoadOrReport(args.Operand(0), io);
    if (!crossword)
        return 1;
    CStopSignal stop;
    CCommandWatch watch(
        watching, io.err, [&stop] { stop.Stop(); }, [] { return std::string("rate"); });
    const PuzzleRating rating = RatePuzzle(*crossword, &stop);
    const WatchEnd end = watch.Finish();
    // A rating stopped part-way has no answer yet: the solutions are not counted.
    if (rating.end == PuzzleRating::End::Stopped) {
        if (args.Has("--json"))
            io.out << "{\"complete\": false}\n";
        ReportStoppedEarly(end, io);
        return WatchExitCode(end);
    }
    if (rating.end == PuzzleRating::End::ClueFault) {
        ReportClueFault(rating.clueFault, args.Has("--json"), io);
        return 1;
    }
    if (args.Has("--json"))
        PrintJson(rating, io.out);
    else
        io.out << RatingText(rating, io.language) << '\n';
    return 0;
}

} // namespace celvo
