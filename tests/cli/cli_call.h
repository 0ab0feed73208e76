#pragma once

#include "cli_commands.h"

#include <sstream>
#include <string>

// Runs one command with captured output.
struct CliResult {
    int code;
    std::string out, err;
};

inline CliResult Call(int (*command)(const CliArgs&, CliStreams), const CliArgs& args) {
    std::ostringstream out, err;
    const int code = command(args, {out, err});
    return {code, out.str(), err.str()};
}
