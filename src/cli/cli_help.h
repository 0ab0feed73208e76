#pragma once

#include "cli/cli_commands.h"

#include <string>

namespace celvo {

// The help texts of celvo-cli, made from the command table, so they never miss a command or an
// option.

// `celvo-cli --help`: the usage, every command with its summary, the exit codes.
std::string ProgramHelp();

// `celvo-cli COMMAND --help`: its usage line, summary and options.
std::string CommandHelp(const CliCommand& command);

// The general rules every command follows (arguments, "-" for standard input and output),
// one paragraph a line, for the help and the man page.
const std::vector<std::string_view>& CliConventions();

} // namespace celvo
