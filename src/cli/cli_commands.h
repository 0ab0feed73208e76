#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Each command gets its arguments after the command name. It returns the process exit code, or
// USAGE_ERROR when the arguments are wrong (the caller then prints the usage).
constexpr int USAGE_ERROR = 2;

struct CliStreams {
    std::ostream& out;
    std::ostream& err;
};

using CliArgs = std::vector<std::string>;

int RunInfo(const CliArgs& args, CliStreams io);
int RunCalc(const CliArgs& args, CliStreams io);
int RunCheck(const CliArgs& args, CliStreams io);
int RunSolve(const CliArgs& args, CliStreams io);
int RunCount(const CliArgs& args, CliStreams io);
int RunRender(const CliArgs& args, CliStreams io);
int RunImportBmp(const CliArgs& args, CliStreams io);
int RunExportBmp(const CliArgs& args, CliStreams io);
