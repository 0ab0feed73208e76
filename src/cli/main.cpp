#include "cli/cli_commands.h"

#include <iostream>

using namespace celvo;

int main(int argc, char** argv) {
    CliStreams io{std::cout, std::cerr, SystemLanguage()};
    io.in = &std::cin;
    return RunCli(CliArgs(argv + 1, argv + argc), io);
}
