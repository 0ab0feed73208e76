#include "cli/cli_commands.h"

#include <iostream>

using namespace celvo;

int main(int argc, char** argv) {
    return RunCli(CliArgs(argv + 1, argv + argc), {std::cout, std::cerr, SystemLanguage()});
}
