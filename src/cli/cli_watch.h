#pragma once

#include "cli/cli_commands.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <thread>

namespace celvo {

// Blocks SIGINT and SIGTERM in the calling thread and in every thread it starts later, so that a
// CCommandWatch receives them instead of the default ending; celvo-cli's main calls it first.
void BlockStopSignals();

// Why a watched command's work ended.
enum class WatchEnd { Finished, TimedOut, Interrupted, Terminated };

// The exit code of a command whose work ended so: 0 (its own code stands), 3 for the time
// limit, 130 for SIGINT, 143 for SIGTERM.
int WatchExitCode(WatchEnd end);

// The time limit, the progress line and the stop signals of one long command (count, rate,
// suggest). Once started (at once, or when asked), a thread of its own waits for the first of: the
// end of the work, the time limit, a blocked SIGINT or SIGTERM. On either of the last it calls
// `stop` once; the work then ends early with what it found. While the work runs longer than a
// second, `progress` (called from that thread) is shown on `err` once a second, on one line that is
// cleared at the end. The time limit and the progress count from construction; a signal that came
// before the start waits, blocked, and is taken at the start.
class CCommandWatch {
public:
    struct Options {
        std::optional<double> timeoutSeconds;
        bool showProgress = false;
    };
    // When the watching thread starts: at construction, or at Start(), for work that often
    // ends within a millisecond (starting and ending a thread costs such a run a tenth of its
    // time).
    enum class Starting { Now, WhenAsked };
    CCommandWatch(Options options, std::ostream& err, std::function<void()> stop,
                  std::function<std::string()> progress, Starting starting = Starting::Now);
    ~CCommandWatch();
    CCommandWatch(const CCommandWatch&) = delete;
    CCommandWatch& operator=(const CCommandWatch&) = delete;

    // Starts the watching thread, unless it runs already.
    void Start();
    // Ends the watch and says why the work ended.
    WatchEnd Finish();

private:
    void Watch();

    Options m_options;
    std::ostream& m_err;
    std::function<void()> m_stop;
    std::function<std::string()> m_progress;
    int m_wake[2] = {-1, -1}; // written to end the watch
    int m_signals = -1;       // a signalfd for SIGINT and SIGTERM
    WatchEnd m_end = WatchEnd::Finished;
    std::chrono::steady_clock::time_point m_start;
    std::thread m_thread;
};

// The watch's options from --timeout SECONDS, --progress and --quiet: progress is shown on a
// terminal unless --quiet, and anywhere with --progress. False after the usage message when
// SECONDS is no number from 0 up.
bool ReadWatchOptions(const CCliParsed& args, CliStreams io, CCommandWatch::Options& options);

// After the answer of a command that `end` stopped early: the line on `err` that says so.
void ReportStoppedEarly(WatchEnd end, CliStreams io);

// The three options of the long commands, for the command table.
const std::vector<CliOption>& WatchOptions();

} // namespace celvo
