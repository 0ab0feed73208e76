#include "cli_commands.h"

#include <iostream>
#include <string_view>

namespace {

struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(const CliArgs&, CliStreams);
};

constexpr Command COMMANDS[] = {
    {"info", "info FILE", RunInfo},
    {"calc", "calc IN OUT", RunCalc},
    {"check", "check FILE", RunCheck},
    {"solve", "solve FILE [-o OUT] [--grid]", RunSolve},
    {"count", "count FILE [--max N] [--grid]", RunCount},
    {"render", "render FILE OUT.png [--thick]", RunRender},
    {"import-bmp", "import-bmp IN.bmp OUT.nmg", RunImportBmp},
    {"export-bmp", "export-bmp IN.nmg OUT.bmp", RunExportBmp},
};

void PrintUsage(std::ostream& err) {
    err << "usage:\n";
    for (const Command& command : COMMANDS)
        err << "  celvo-cli " << command.usage << '\n';
}

} // namespace

int main(int argc, char** argv) {
    CliStreams io{std::cout, std::cerr};
    if (argc < 2) {
        PrintUsage(io.err);
        return USAGE_ERROR;
    }
    const std::string_view name = argv[1];
    for (const Command& command : COMMANDS) {
        if (command.name != name)
            continue;
        const int code = command.run(CliArgs(argv + 2, argv + argc), io);
        if (code == USAGE_ERROR)
            PrintUsage(io.err);
        return code;
    }
    PrintUsage(io.err);
    return USAGE_ERROR;
}
