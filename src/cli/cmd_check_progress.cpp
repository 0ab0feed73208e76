#include "cli/cli_common.h"
#include "messages/notice_texts_player.h"
#include "solver/progress_check.h"

#include <ostream>

namespace celvo {

namespace {

void PrintJson(const ProgressCheck& check, std::ostream& out) {
    out << "{\"unique\": " << (check.unique ? "true" : "false") << ", \"wrong\": [";
    for (std::size_t i = 0; i < check.wrong.size(); ++i)
        out << (i ? ", " : "") << '[' << check.wrong[i].row + 1 << ", " << check.wrong[i].column + 1
            << ']';
    out << "], \"checked\": " << check.checked << "}\n";
}

} // namespace

// The solver's painted and crossed cells checked against the clues' solution (or, when the
// clues have several, against what they force): a line that says what was found, then each
// wrong cell as `row column` from 1; or with --json one object.
int RunCheckProgress(const CCliParsed& args, CliStreams io) {
    const auto crossword = LoadOrReport(args.Operand(0), io);
    if (!crossword)
        return 1;
    const ProgressCheck check = CheckProgress(*crossword);
    if (check.end != ProgressCheck::End::Checked) {
        Complain(io, ProgressCheckText(check, io.language));
        return 1;
    }
    if (args.Has("--json")) {
        PrintJson(check, io.out);
        return 0;
    }
    io.out << ProgressCheckText(check, io.language) << '\n';
    for (const ProgressCheck::Cell& cell : check.wrong)
        io.out << cell.row + 1 << ' ' << cell.column + 1 << '\n';
    return 0;
}

} // namespace celvo
