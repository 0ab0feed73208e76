#include "cli_commands.h"

#include <algorithm>
#include <ostream>

const std::vector<CliCommand>& CliCommands() {
    static const std::vector<CliCommand> commands{
        {"info", {{"FILE"}, {}}, "size, clue depths, colour count and blank flag", RunInfo},
        {"calc",
         {{"IN", "OUT"}, {}},
         "calculate the clues of the picture in IN, write OUT",
         RunCalc},
        {"check", {{"FILE"}, {}}, "check the clues: \"OK\" or the first fault", RunCheck},
        {"solve",
         {{"FILE"}, {{"-o", "OUT"}, {"--grid"}, {"--complete"}, {"--blank"}}},
         "solve by line logic from the cells as stored",
         RunSolve},
        {"count",
         {{"FILE"}, {{"--max", "N"}, {"--grid"}, {"--verbose"}, {"--blank"}}},
         "find all solutions (stop at the N-th)",
         RunCount},
        {"hint",
         {{"FILE"}, {{"--blank"}}},
         "settle the line complete line logic advances most",
         RunHint},
        {"rate", {{"FILE"}, {{"--json"}}}, "solutions, line logic, probing, difficulty", RunRate},
        {"suggest",
         {{"FILE"}, {{"--json"}}},
         "one-cell changes that make the picture unique",
         RunSuggest},
        {"render",
         {{"FILE", "OUT"}, {{"--thick"}, {"--solution"}, {"--scale", "K"}}},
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
         {{"IN", "OUT.nmg"}, {{"--size", "WxH"}, {"--colors", "N"}}},
         "crossword from any picture, fitted in WxH, N colours",
         RunImportImage},
        {"convert",
         {{"IN", "OUT"}, {{"--from", "FMT"}, {"--to", "FMT"}}},
         "the puzzle in another format (nmg, xml, non, g; reads nin too), by extension or FMT",
         RunConvert},
    };
    return commands;
}

namespace {

int UsageError(const std::string& reason, CliStreams io) {
    if (!reason.empty())
        io.err << "celvo-cli: " << reason << '\n';
    std::vector<std::string> lines;
    std::size_t width = 0;
    for (const CliCommand& command : CliCommands()) {
        lines.push_back(std::string(command.name) + " " + FormatSyntax(command.syntax));
        width = std::max(width, lines.back().size());
    }
    io.err << "usage:\n";
    for (std::size_t i = 0; i < lines.size(); ++i)
        io.err << "  celvo-cli " << lines[i] << std::string(width + 3 - lines[i].size(), ' ')
               << CliCommands()[i].summary << '\n';
    return USAGE_ERROR;
}

} // namespace

int RunCli(const CliArgs& args, CliStreams io) {
    if (args.empty())
        return UsageError("", io);
    const auto& commands = CliCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const CliCommand& c) { return c.name == args[0]; });
    if (command == commands.end())
        return UsageError("unknown command " + args[0], io);
    std::string error;
    const auto parsed = ParseCliArgs(CliArgs(args.begin() + 1, args.end()), command->syntax, error);
    if (!parsed)
        return UsageError(args[0] + ": " + error, io);
    const int code = command->run(*parsed, io);
    return code == USAGE_ERROR ? UsageError("", io) : code;
}
