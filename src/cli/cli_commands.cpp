#include "cli/cli_commands.h"

#include "cli/cli_common.h"
#include "cli/cli_help.h"
#include "cli/cli_watch.h"
#include "cli/program_info.h"

#include <algorithm>
#include <ostream>

namespace celvo {

namespace {

// `options` and the time limit and progress options of a long command.
std::vector<CliOption> Watched(std::vector<CliOption> options) {
    options.insert(options.end(), WatchOptions().begin(), WatchOptions().end());
    return options;
}

// Every command that reads a puzzle file picks one puzzle of a set the same way.
std::vector<CliCommand> WithPuzzleOption(std::vector<CliCommand> commands) {
    static constexpr std::string_view READERS[] = {"info",   "calc",       "check",  "solve",
                                                   "count",  "hint",       "rate",   "suggest",
                                                   "render", "export-bmp", "convert"};
    for (CliCommand& command : commands)
        if (std::find(std::begin(READERS), std::end(READERS), command.name) != std::end(READERS))
            command.syntax.options.push_back(
                {PUZZLE_OPTION, "N", "open the N-th puzzle of a file that holds several"});
    return commands;
}

} // namespace

const std::vector<CliCommand>& CliCommands() {
    static constexpr std::string_view BLANK_HELP =
        "start from the clues alone: every cell undetermined";
    static const std::vector<CliCommand> commands = WithPuzzleOption({
        {"info",
         {{"FILE"}, {{"--json", {}, "print one JSON object"}}},
         "size, clue depths, colour count and blank flag; the puzzles of a set",
         RunInfo},
        {"calc",
         {{"IN", "OUT"}, {}},
         "calculate the clues of the picture in IN, write OUT",
         RunCalc},
        {"check",
         {{"FILE"}, {{"--json", {}, "print one JSON object"}}},
         "check the clues: \"OK\" or the first fault",
         RunCheck},
        {"solve",
         {{"FILE"},
          {{"-o", "OUT", "write the crossword as solved to OUT (.nmg)"},
           {"--grid", {}, "print the grid after the message"},
           {"--complete", {}, "complete line logic instead of the overlap solver"},
           {"--blank", {}, BLANK_HELP},
           {"--json", {}, "print one JSON object"}}},
         "solve by line logic from the cells as stored",
         RunSolve},
        {"check-progress",
         {{"FILE"}, {{"--json", {}, "print one JSON object"}}},
         "the painted and crossed cells checked against the clues' solution",
         RunCheckProgress},
        {"count",
         {{"FILE"},
          Watched(
              {{"--max", "N", "stop at the N-th solution"},
               {"--grid", {}, "print each solution as it is found"},
               {"--verbose", {}, "say when the satisfiability formula is over its memory budget"},
               {"--blank", {}, BLANK_HELP},
               {"--json", {}, "print one JSON object"}})},
         "find all solutions (stop at the N-th)",
         RunCount},
        {"hint",
         {{"FILE"}, {{"--blank", {}, BLANK_HELP}, {"--json", {}, "print one JSON object"}}},
         "settle the line complete line logic advances most",
         RunHint},
        {"rate",
         {{"FILE"}, Watched({{"--json", {}, "print one JSON object"}})},
         "solutions, line logic, probing, difficulty",
         RunRate},
        {"suggest",
         {{"FILE"}, Watched({{"--json", {}, "print one JSON object"}})},
         "one-cell changes that make the picture unique",
         RunSuggest},
        {"make-unique",
         {{"FILE"},
          {{"-o", "OUT",
            "write the unique picture, its clues calculated, to OUT (.nmg); else only list the "
            "changes"},
           {"--max-changes", "N", "change at most N cells (50 unless given)"},
           {"--json", {}, "print one JSON object"}}},
         "change the picture cell by cell until its solution is unique",
         RunMakeUnique},
        {"render",
         {{"FILE", "OUT"},
          {{"--thick", {}, "thick cross-outs (PNG)"},
           {"--solution", {}, "the solution on a second page (SVG)"},
           {"--scale", "K", "each pixel a K x K block, K from 1 to 8 (PNG)"},
           {"--to", "FMT", "write OUT as FMT, png or svg, whatever its name", "png svg"}}},
         "the window's picture as PNG (thick cross-outs, zoom K), or the printable sheet as SVG",
         RunRender},
        {"import-bmp",
         {{"IN.bmp", "OUT.nmg"}, {}},
         "crossword from a 16-colour BMP picture, clues calculated",
         RunImportBmp},
        {"export-bmp",
         {{"IN.nmg", "OUT.bmp"}, {}},
         "the grid as a 16-colour BMP picture",
         RunExportBmp},
        {"import-image",
         {{"IN", "OUT.nmg"},
          {{"--size", "WxH", "fit the picture into W x H cells, each side 1 to 255"},
           {"--colors", "N", "at most N colours with the background, 2 to 16"}}},
         "crossword from any picture, fitted in WxH, N colours",
         RunImportImage},
        {"convert",
         {{"IN", "OUT"},
          {{"--from", "FMT", "read IN as FMT: nmg, xml, pbn, non, g, nin", "nmg xml pbn non g nin"},
           {"--to", "FMT", "write OUT as FMT: nmg, xml, pbn, non, g", "nmg xml pbn non g"}}},
         "the puzzle in another format (nmg, xml, non, g; reads nin too), by extension or FMT",
         RunConvert},
    });
    return commands;
}

const CliCommand* FindCliCommand(std::string_view name) {
    const auto& commands = CliCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const CliCommand& c) { return c.name == name; });
    return command == commands.end() ? nullptr : &*command;
}

const std::vector<CliExitCode>& CliExitCodes() {
    static const std::vector<CliExitCode> codes{
        {0, "done: the command ran to its end (a crossword that line logic leaves stuck, or "
            "that has no solution, is an answer too)"},
        {1, "a file refused, a failed clue check, a contradiction found by hint, or a failed "
            "write"},
        {USAGE_ERROR, "a usage error: an unknown command or option, a missing or extra "
                      "operand, a value that cannot be used"},
        {TIMED_OUT, "--timeout ran out: the answer printed is the one found so far"},
        {130, "ended by SIGINT (Ctrl+C): the answer printed is the one found so far"},
        {143, "ended by SIGTERM: the answer printed is the one found so far"},
    };
    return codes;
}

int UsageFault(CliStreams io, const std::string& what) {
    io.err << "celvo-cli: ";
    if (!io.command.empty())
        io.err << io.command << ": ";
    io.err << what << '\n';
    return USAGE_ERROR;
}

namespace {

// The one line after every usage error.
int PointToHelp(std::string_view command, std::ostream& err) {
    err << "Try 'celvo-cli " << command << (command.empty() ? "" : " ") << "--help'.\n";
    return USAGE_ERROR;
}

// Before "--": a request for the command's help wins over everything else given.
bool AsksForHelp(const CliArgs& args) {
    for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i) {
        if (IsHelpOption(args[i]))
            return true;
    }
    return false;
}

} // namespace

int RunCli(const CliArgs& args, CliStreams io) {
    if (args.empty()) {
        UsageFault(io, "no command given");
        return PointToHelp("", io.err);
    }
    if (IsHelpOption(args[0]) || (args[0] == "help" && args.size() == 1)) {
        io.out << ProgramHelp();
        return 0;
    }
    if (IsVersionOption(args[0]) && args.size() == 1) {
        io.out << VersionText("celvo-cli");
        return 0;
    }
    if (args[0] == "help") {
        const CliCommand* command = args.size() == 2 ? FindCliCommand(args[1]) : nullptr;
        if (command == nullptr) {
            io.command = "help";
            UsageFault(io, args.size() == 2 ? "unknown command " + args[1]
                                            : std::string("expected at most one COMMAND"));
            return PointToHelp("", io.err);
        }
        io.out << CommandHelp(*command);
        return 0;
    }
    const CliCommand* command = FindCliCommand(args[0]);
    if (command == nullptr) {
        UsageFault(io,
                   (args[0].starts_with('-') ? "unknown option " : "unknown command ") + args[0]);
        return PointToHelp("", io.err);
    }
    if (AsksForHelp(args)) {
        io.out << CommandHelp(*command);
        return 0;
    }
    io.command = command->name;
    std::string error;
    const auto parsed = ParseCliArgs(CliArgs(args.begin() + 1, args.end()), command->syntax, error);
    int code = 0;
    if (!parsed) {
        code = UsageFault(io, error);
    } else if (const auto puzzle = parsed->Value(PUZZLE_OPTION);
               puzzle && !ParsePositive(*puzzle)) {
        code = BadValue(io, PUZZLE_OPTION, "a puzzle number from 1", *puzzle);
    } else {
        io.puzzleIndex = puzzle ? std::size_t(*ParsePositive(*puzzle) - 1) : 0;
        code = command->run(*parsed, io);
    }
    return code == USAGE_ERROR ? PointToHelp(command->name, io.err) : code;
}

} // namespace celvo
