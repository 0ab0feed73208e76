#include "cli/cli_common.h"
#include "cli/cli_json.h"
#include "messages/notice_texts.h"
#include "solver/hint.h"

#include <ostream>

namespace celvo {

// The hint the window gives, from the cells as stored (or with --blank from none): the line, how
// many cells it settles and the grid with them; or the contradiction (exit 1); or, when no line
// advances, the text the Solve command would show.
int RunHint(const CCliParsed& args, CliStreams io) {
    const auto crossword = LoadToSolveOrReport(args.Operand(0), args, "hint", true, io);
    if (!crossword)
        return 1;
    const Hint hint = FindHint(*crossword);
    if (args.Has("--json")) {
        if (hint.kind == Hint::Kind::Advance) {
            ApplyHint(*crossword, hint);
            io.out << "{\"result\": \"advance\", \"side\": \"" << (hint.isRow ? "rows" : "columns")
                   << "\", \"line\": " << hint.index + 1 << ", \"settled\": " << hint.cells.size()
                   << ", \"grid\": " << JsonGrid(*crossword) << "}\n";
            return 0;
        }
        io.out << "{" << SolveResultFields(hint.result) << "}\n";
        return hint.kind == Hint::Kind::Contradiction ? 1 : 0;
    }
    switch (hint.kind) {
    case Hint::Kind::Contradiction:
        io.out << SolveMessage(hint.result, io.language) << '\n';
        return 1;
    case Hint::Kind::NoAdvance:
        io.out << SolveMessage(hint.result, io.language) << '\n';
        return 0;
    case Hint::Kind::Advance:
        break;
    }
    ApplyHint(*crossword, hint);
    io.out << "line=" << (hint.isRow ? "row " : "column ") << hint.index + 1 << '\n';
    io.out << "settled=" << hint.cells.size() << '\n';
    PrintGrid(*crossword, io.out);
    return 0;
}

} // namespace celvo
