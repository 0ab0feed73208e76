#include "cli/cli_watch.h"

#include "cli/cli_common.h"
#include "messages/notice_texts_cli.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace celvo {

namespace {

sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

void BlockStopSignals() {
    const sigset_t set = StopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int WatchExitCode(WatchEnd end) {
    switch (end) {
    case WatchEnd::Finished:
        return 0;
    case WatchEnd::TimedOut:
        return TIMED_OUT;
    case WatchEnd::Interrupted:
        return 128 + SIGINT;
    case WatchEnd::Terminated:
        return 128 + SIGTERM;
    }
    return 0;
}

CCommandWatch::CCommandWatch(Options options, std::ostream& err, std::function<void()> stop,
                             std::function<std::string()> progress, Starting starting)
    : m_options(options), m_err(err), m_stop(std::move(stop)), m_progress(std::move(progress)),
      m_start(std::chrono::steady_clock::now()) {
    if (::pipe(m_wake) != 0)
        m_wake[0] = m_wake[1] = -1;
    // Only signals this thread has blocked can be taken; others keep their default action.
    sigset_t blocked;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    if (sigismember(&blocked, SIGINT) && sigismember(&blocked, SIGTERM)) {
        const sigset_t set = StopSignals();
        m_signals = ::signalfd(-1, &set, SFD_CLOEXEC);
    }
    if (starting == Starting::Now)
        Start();
}

void CCommandWatch::Start() {
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Watch(); });
}

CCommandWatch::~CCommandWatch() {
    Finish();
    for (int fd : {m_wake[0], m_wake[1], m_signals})
        if (fd >= 0)
            ::close(fd);
}

WatchEnd CCommandWatch::Finish() {
    if (m_thread.joinable()) {
        const char byte = 0;
        if (m_wake[1] < 0 || ::write(m_wake[1], &byte, 1) != 1)
            std::abort(); // the watch could never be ended
        m_thread.join();
    }
    return m_end;
}

void CCommandWatch::Watch() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = m_start;
    std::optional<Clock::time_point> deadline;
    if (m_options.timeoutSeconds)
        deadline = start + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(*m_options.timeoutSeconds));
    Clock::time_point nextProgress = start + std::chrono::seconds(1);
    bool progressShown = false;
    bool stopped = false;
    while (true) {
        // Wakes only for what is due: the next progress line where one is shown, the time limit
        // until it has stopped the work; else it sleeps until the end or a signal.
        std::optional<Clock::time_point> wakeAt;
        if (m_options.showProgress)
            wakeAt = nextProgress;
        if (deadline && !stopped && (!wakeAt || *deadline < *wakeAt))
            wakeAt = *deadline;
        int timeoutMs = -1;
        if (wakeAt) {
            // Rounded up, so that it never wakes just before the time and polls again at once.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*wakeAt - Clock::now());
            timeoutMs = int(std::clamp<std::int64_t>(wait.count(), 0, INT_MAX));
        }
        pollfd fds[2] = {{m_wake[0], POLLIN, 0}, {m_signals, POLLIN, 0}};
        const int ready = ::poll(fds, m_signals >= 0 ? 2 : 1, timeoutMs);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0 && fds[0].revents != 0)
            break;
        if (!stopped && ready > 0 && m_signals >= 0 && fds[1].revents != 0) {
            signalfd_siginfo info{};
            if (::read(m_signals, &info, sizeof info) == sizeof info) {
                m_end = info.ssi_signo == SIGINT ? WatchEnd::Interrupted : WatchEnd::Terminated;
                stopped = true;
                m_stop();
            }
        }
        const Clock::time_point now = Clock::now();
        if (!stopped && deadline && now >= *deadline) {
            m_end = WatchEnd::TimedOut;
            stopped = true;
            m_stop();
        }
        if (m_options.showProgress && now >= nextProgress) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - start);
            m_err << "\rcelvo-cli: " << m_progress() << ", " << seconds.count() << " s\033[K"
                  << std::flush;
            progressShown = true;
            nextProgress += std::chrono::seconds(1);
        }
    }
    if (progressShown)
        m_err << "\r\033[K" << std::flush;
}

void ReportStoppedEarly(WatchEnd end, CliStreams io) {
    const StopCause cause = end == WatchEnd::Interrupted  ? StopCause::Interrupt
                            : end == WatchEnd::Terminated ? StopCause::Terminate
                                                          : StopCause::TimeLimit;
    Complain(io, std::string(io.command) + ": " + StoppedEarlyText(cause, io.language));
}

const std::vector<CliOption>& WatchOptions() {
    static const std::vector<CliOption> options{
        {"--timeout", "SECONDS", "stop after SECONDS and give the answer so far (exit 3)"},
        {"--progress", {}, "show the progress on stderr even when it is no terminal"},
        {"--quiet", {}, "show no progress"},
    };
    return options;
}

bool ReadWatchOptions(const CCliParsed& args, CliStreams io, CCommandWatch::Options& options) {
    if (const auto value = args.Value("--timeout")) {
        char* end = nullptr;
        const double seconds = std::strtod(value->c_str(), &end);
        if (value->empty() || *end != '\0' || !(seconds >= 0) || seconds > 1e9) {
            BadValue(io, "--timeout", "a number of seconds from 0 up", *value);
            return false;
        }
        options.timeoutSeconds = seconds;
    }
    options.showProgress =
        args.Has("--progress") || (!args.Has("--quiet") && &io.err == &std::cerr && ::isatty(2));
    return true;
}

} // namespace celvo
