#include "cli/cli_common.h"
#include "messages/format_texts.h"
#include "messages/notice_texts.h"
#include "model/atomic_file.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_solution.h"
#include "sheet/svg_sheet.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace celvo {

// The printable sheet on A4, the solution on a second page when asked; the command line may
// search for the solution, however long that takes.
int RunRenderSheet(const CCliParsed& args, CliStreams io) {
    // The file's cells as it gives them: a goal picture is the solution the author drew.
    Puzzle puzzle;
    if (!LoadPuzzleOrReport(args.Operand(0), nullptr, puzzle, io))
        return 1;
    const CCrossword* crossword = puzzle.crossword.get();
    const PuzzleInfo& info = puzzle.info;
    std::optional<CellGrid<std::uint8_t>> solution;
    if (args.Has("--solution")) {
        solution = FindSheetSolution(*crossword, true);
        if (!solution) {
            Complain(io, "render: the crossword has no single solution to print");
            return 1;
        }
    }
    const PuzzleInfo heading = SolutionHeading(info, io.language);
    const SheetPaper paper = BestA4(*crossword, solution ? heading : info);
    const std::vector<SheetPage> pages = SheetPages(*crossword, paper.width, paper.height, info,
                                                    {solution ? &*solution : nullptr, heading});
    const std::string svg = SheetToSvg(pages, info.title);
    return WriteOutputOrReport(args.Operand(1), std::vector<std::uint8_t>(svg.begin(), svg.end()),
                               io)
               ? 0
               : 1;
}

} // namespace celvo
