#include "cli_common.h"
#include "crossword_file.h"
#include "solve_message.h"

#include <optional>
#include <ostream>

namespace {

struct SolveOptions {
    std::string input;
    std::optional<std::string> output;
    bool printGrid = false;
};

std::optional<SolveOptions> ParseSolveOptions(const CliArgs& args) {
    SolveOptions options;
    bool haveInput = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--grid") {
            options.printGrid = true;
        } else if (args[i] == "-o") {
            if (options.output || ++i == args.size())
                return std::nullopt;
            options.output = args[i];
        } else if (!haveInput && !args[i].starts_with('-')) {
            options.input = args[i];
            haveInput = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveInput)
        return std::nullopt;
    return options;
}

} // namespace

// Checks the clues as opening the file does, then propagates from the cells as stored.
int RunSolve(const CliArgs& args, CliStreams io) {
    const auto options = ParseSolveOptions(args);
    if (!options)
        return USAGE_ERROR;
    const auto crossword = LoadOrReport(options->input, io);
    if (!crossword)
        return 1;
    PrintingSink sink(io.out);
    if (!crossword->CheckClues(false, sink))
        return 1;
    io.out << SolveMessage(crossword->Propagate()) << '\n';
    if (options->printGrid)
        PrintGrid(*crossword, io.out);
    if (options->output) {
        std::string error;
        if (!WriteCrosswordFile(*crossword, *options->output, &error)) {
            io.err << error << '\n';
            return 1;
        }
    }
    return 0;
}
