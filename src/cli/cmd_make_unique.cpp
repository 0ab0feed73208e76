#include "cli/cli_common.h"
#include "cli/cli_json.h"
#include "messages/notice_texts_player.h"
#include "model/crossword.h"
#include "solver/make_unique.h"

#include <ostream>

namespace celvo {

namespace {

constexpr int DEFAULT_MAX_CHANGES = 50;

void PrintJson(const MadeUnique& made, std::ostream& out) {
    out << "{\"unique\": " << (made.end == MadeUnique::End::Unique ? "true" : "false")
        << ", \"differing_before\": " << made.differingBefore
        << ", \"differing\": " << made.differingAfter
        << ", \"changes\": " << JsonChanges(made.changes) << "}\n";
}

} // namespace

// Changes the picture in the cells until its clues have one solution and, with -o, writes it,
// clues calculated, to OUT: a line that says what was done, then each change as `row column colour`
// from 1 (colour 0 the background); or with --json one object. Exit 1, OUT not written, when the
// limit comes first or no change helps.
int RunMakeUnique(const CCliParsed& args, CliStreams io) {
    const auto output = args.Value("-o");
    int maxChanges = DEFAULT_MAX_CHANGES;
    if (const auto value = args.Value("--max-changes")) {
        const auto parsed = ParsePositive(*value);
        if (!parsed || *parsed > 65025)
            return BadValue(io, "--max-changes", "a number of changes from 1 to 65025", *value);
        maxChanges = int(*parsed);
    }
    const auto picture = LoadPictureOrReport(args.Operand(0), io);
    if (!picture)
        return 1;
    const MadeUnique made = MakeUnique(*picture, maxChanges);
    const bool json = args.Has("--json");
    switch (made.end) {
    case MadeUnique::End::ClueFault:
    case MadeUnique::End::NoPicture:
    case MadeUnique::End::Stopped:
        Complain(io, MadeUniqueText(made, maxChanges, io.language));
        return 1;
    default:
        break;
    }
    if (json) {
        PrintJson(made, io.out);
    } else {
        io.out << MadeUniqueText(made, maxChanges, io.language) << '\n';
        PrintChanges(made.changes, io.out);
    }
    if (made.end != MadeUnique::End::Unique)
        return 1;
    if (!output)
        return 0;
    for (const FixChange& change : made.changes)
        ApplyFix(*picture, change);
    return SaveOrReport(*picture, *output, io) ? 0 : 1;
}

} // namespace celvo
