#pragma once

#include <functional>
#include <string>
#include <vector>

namespace celvo {

// celvo-cli as a separate process, the way a shell or a script runs it.
struct ProcessRun {
    int code = -1; // the exit code, or 128 + the signal that ended it
    std::string out, err;
};

struct ProcessCall {
    std::vector<std::string> args;     // after the program's name
    std::vector<std::string> env = {}; // the whole environment ("NAME=value")
    std::string input = {};            // standard input
    std::string folder = {};           // the working folder; empty: the test's
    // Called with the output so far (stdout, stderr) each time more comes; returns the signal
    // to send the process now, or 0. It is asked until it sends one.
    std::function<int(const std::string&, const std::string&)> signalWhen = {};
};

// Runs `program` as `call` says and waits for it to end.
ProcessRun RunProcess(const std::string& program, const ProcessCall& call);

} // namespace celvo
