#include "cli/cli_commands.h"
#include "cli/cli_watch.h"

#include <iostream>

using namespace celvo;

int main(int argc, char** argv) {
    // Before any thread starts: the long commands take Ctrl+C and SIGTERM as a stop and still
    // print what they found.
    BlockStopSignals();
    CliStreams io{std::cout, std::cerr, SystemLanguage()};
    io.in = &std::cin;
    return RunCli(CliArgs(argv + 1, argv + argc), io);
}
