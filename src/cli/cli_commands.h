#pragma once

#include "cli/cli_args.h"
#include "messages/ui_language.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace celvo {

// Exit code of a usage error (one line says what is wrong, the next where the help is).
constexpr int USAGE_ERROR = 2;
// Exit code of a command that reached its --timeout: what it printed is the answer so far.
constexpr int TIMED_OUT = 3;

struct CliStreams {
    std::ostream& out;
    std::ostream& err;
    // The language of the notices printed: the system's, as the window's (celvo-cli's main).
    UiLanguage language = UiLanguage::Russian;
    // The command running, for the messages that name it (set by RunCli).
    std::string_view command = {};
    // What a FILE or IN of "-" reads: standard input (celvo-cli's main); null reads nothing.
    std::istream* in = nullptr;
    // The puzzle the reading commands open of a file that holds several, from 0: --puzzle N
    // (set by RunCli).
    std::size_t puzzleIndex = 0;
};

// The option of every command that reads a puzzle file.
inline constexpr std::string_view PUZZLE_OPTION = "--puzzle";

// The name that stands for standard input or output.
constexpr std::string_view STANDARD_STREAM = "-";

// A command's run function gets its arguments as its syntax read them and returns the exit code:
// 0 done, 1 a refused file, a failed check or a failed write, USAGE_ERROR for a value it cannot
// use (after saying why on `err`).
using CliRun = int (*)(const CCliParsed& args, CliStreams io);

struct CliCommand {
    std::string_view name;
    CliSyntax syntax;
    std::string_view summary; // one line of the usage
    CliRun run;
};

int RunInfo(const CCliParsed& args, CliStreams io);
int RunCalc(const CCliParsed& args, CliStreams io);
int RunCheck(const CCliParsed& args, CliStreams io);
int RunSolve(const CCliParsed& args, CliStreams io);
int RunCount(const CCliParsed& args, CliStreams io);
int RunHint(const CCliParsed& args, CliStreams io);
int RunRate(const CCliParsed& args, CliStreams io);
int RunSuggest(const CCliParsed& args, CliStreams io);
int RunMakeUnique(const CCliParsed& args, CliStreams io);
int RunCheckProgress(const CCliParsed& args, CliStreams io);
int RunRender(const CCliParsed& args, CliStreams io);
// render to SVG: the printable sheet instead of the view's picture.
int RunRenderSheet(const CCliParsed& args, CliStreams io);
int RunImportBmp(const CCliParsed& args, CliStreams io);
int RunExportBmp(const CCliParsed& args, CliStreams io);
int RunImportImage(const CCliParsed& args, CliStreams io);
int RunConvert(const CCliParsed& args, CliStreams io);

// Every command, in the order of the usage.
const std::vector<CliCommand>& CliCommands();

// The command named `name`, or null.
const CliCommand* FindCliCommand(std::string_view name);

// Every exit code celvo-cli ends with and what it means, for the help and the man page.
struct CliExitCode {
    int code;
    std::string_view meaning;
};
const std::vector<CliExitCode>& CliExitCodes();

// Runs the command named by args[0] with the arguments after it. "--help", "-h", "help
// [COMMAND]" and "COMMAND --help" print the help on `out`, "--version" the version. On a usage
// error prints the reason and where the help is on `err` and returns USAGE_ERROR.
int RunCli(const CliArgs& args, CliStreams io);

// "celvo-cli: COMMAND: what" on `err`; returns USAGE_ERROR, after which RunCli says where the
// help is.
int UsageFault(CliStreams io, const std::string& what);

} // namespace celvo
