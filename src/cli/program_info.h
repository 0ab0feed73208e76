#pragma once

#include "cli/cli_args.h"

#include <string>
#include <string_view>
#include <vector>

namespace celvo {

// What both programs say of themselves, without a display or a file: their version, and the
// window's command line (its options make `celvo --help` and the celvo(1) man page).

// The version alone: "0.1.0", with " (git ...)" when built from a checkout.
std::string VersionNumber();

// "PROGRAM (Celvo) VERSION", the git description when built from a checkout, and the licence.
std::string VersionText(std::string_view program);

// The options of the window's command line, --help and --version among them.
const std::vector<CliOption>& WindowOptions();

// `celvo --help`: the usage, what the window does with FILE, the options.
std::string WindowHelp();

// `text` broken at its spaces into lines of at most 79 columns (a longer word stays whole): the
// first after `lead`, each other indented by `indent` spaces; ends with a line feed.
std::string Wrapped(std::string_view text, std::size_t indent, const std::string& lead = {});

// A table of names and what they mean, for a help text: "  -h, --help   show this help and exit".
std::string TableLines(const std::vector<std::pair<std::string, std::string>>& rows);

// The options of a help text, one a row of TableLines.
std::string OptionLines(const std::vector<CliOption>& options);

// Whether `argument` asks for the help or the version.
bool IsHelpOption(std::string_view argument);
bool IsVersionOption(std::string_view argument);

} // namespace celvo
