#pragma once

#include <string>

namespace celvo {

// The man pages and the shell completions, made from the same tables as the help: the command
// table of celvo-cli (its commands, options, operands and the values an option takes), the
// window's options, the formats and the exit codes. The build writes them (celvo-make-docs).

// celvo-cli(1) and celvo(1) in man(7) roff.
std::string CliManPage();
std::string WindowManPage();

// The completion scripts of bash, zsh and fish for celvo-cli: its commands, each command's
// options, the values of the options that take a fixed set, and files for the operands.
std::string BashCompletion();
std::string ZshCompletion();
std::string FishCompletion();

} // namespace celvo
