#include "cli/cli_common.h"
#include "cli/cli_json.h"
#include "messages/notice_texts.h"
#include "solver/line_logic.h"
#include "solver/propagate.h"

#include <ostream>

namespace celvo {

// Checks the clues as opening the file does, then propagates from the cells as stored (or with
// --blank from none): by the overlap solver of the Solve command, or with --complete by
// complete line logic. With "-o -" the file goes to standard output, so the text to stderr.
int RunSolve(const CCliParsed& args, CliStreams io) {
    const auto crossword = LoadToSolveOrReport(args.Operand(0), args, "solve", true, io);
    if (!crossword)
        return 1;
    const SolveResult result =
        args.Has("--complete") ? SolveByCompleteLineLogic(*crossword) : Propagate(*crossword);
    const auto output = args.Value("-o");
    std::ostream& text = output == STANDARD_STREAM ? io.err : io.out;
    if (args.Has("--json")) {
        text << "{" << SolveResultFields(result);
        if (args.Has("--grid"))
            text << ", \"grid\": " << JsonGrid(*crossword);
        text << "}\n";
    } else {
        text << SolveMessage(result, io.language) << '\n';
        if (args.Has("--grid"))
            PrintGrid(*crossword, text);
    }
    if (output && !SaveOrReport(*crossword, *output, io))
        return 1;
    return 0;
}

} // namespace celvo
