#pragma once

#include "cli/cli_commands.h"

#include <sstream>
#include <string>

namespace celvo {

// Runs one command of celvo-cli as the program would, with captured output.
struct CliResult {
    int code;
    std::string out, err;
};

inline CliResult Call(const std::string& command, CliArgs args,
                      UiLanguage language = UiLanguage::Russian) {
    args.insert(args.begin(), command);
    std::ostringstream out, err;
    const int code = RunCli(args, {out, err, language});
    return {code, out.str(), err.str()};
}

} // namespace celvo
