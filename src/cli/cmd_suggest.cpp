#include "cli/cli_common.h"
#include "cli/cli_json.h"
#include "cli/cli_watch.h"
#include "messages/notice_texts.h"
#include "messages/notice_texts_author.h"
#include "solver/fix_suggestions.h"
#include "solver/stop_signal.h"

#include <ostream>

namespace celvo {

namespace {

void PrintJson(const FixSuggestions& fixes, std::ostream& out, bool complete) {
    const bool already = fixes.end == FixSuggestions::End::AlreadyUnique;
    out << "{\"already_unique\": " << (already ? "true" : "false")
        << ", \"unique\": " << (already || fixes.unique ? "true" : "false")
        << ", \"differing\": " << fixes.differingAfter
        << ", \"changes\": " << JsonChanges(fixes.changes)
        << (complete ? "" : ", \"complete\": false") << "}\n";
}

} // namespace

// Single-cell changes of the picture in the cells that make the calculated clues unique:
// `row column colour` lines, from 1 (colour 0 the background), after a line that says so when
// none makes it unique; or with --json one object.
int RunSuggest(const CCliParsed& args, CliStreams io) {
    CCommandWatch::Options watching;
    if (!ReadWatchOptions(args, io, watching))
        return USAGE_ERROR;
    const auto crossword = LoadPictureOrReport(args.Operand(0), io);
    if (!crossword)
        return 1;
    CStopSignal stop;
    CCommandWatch watch(
        watching, io.err, [&stop] { stop.Stop(); }, [] { return std::string("suggest"); });
    const FixSuggestions fixes = SuggestFixes(*crossword, &stop);
    const WatchEnd end = watch.Finish();
    // Stopped part-way: the changes found so far that make the solution unique, said as such.
    if (fixes.end == FixSuggestions::End::Stopped) {
        if (args.Has("--json"))
            PrintJson(fixes, io.out, false);
        else
            PrintChanges(fixes.changes, io.out);
        ReportStoppedEarly(end, io);
        return WatchExitCode(end);
    }
    if (fixes.end == FixSuggestions::End::ClueFault) {
        ReportClueFault(fixes.clueFault, args.Has("--json"), io);
        return 1;
    }
    if (fixes.end == FixSuggestions::End::NoPicture) {
        if (args.Has("--json"))
            Complain(io, FixSummaryText(fixes, io.language));
        else
            io.out << FixSummaryText(fixes, io.language) << '\n';
        return 1;
    }
    if (args.Has("--json")) {
        PrintJson(fixes, io.out, true);
        return 0;
    }
    if (fixes.end == FixSuggestions::End::AlreadyUnique || !fixes.unique)
        io.out << FixSummaryText(fixes, io.language) << '\n';
    PrintChanges(fixes.changes, io.out);
    return 0;
}

} // namespace celvo
