#include "cli/cli_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace celvo;

namespace {

// Waits up to five seconds for `flag`.
bool BecomesTrue(const std::atomic<bool>& flag) {
    for (int i = 0; i < 500 && !flag.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return flag.load();
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

// Work that ends before it starts its watch is never stopped, not even by a time limit of zero:
// a count settled by its first propagation gives its whole answer.
TEST(CommandWatch, WorkThatNeverStartsItsWatchEndsUnstopped) {
    BlockStopSignals();
    std::ostringstream err;
    std::atomic<bool> stopped = false;
    CCommandWatch watch(
        {0.0, true}, err, [&] { stopped = true; }, [] { return "x"; },
        CCommandWatch::Starting::WhenAsked);
    EXPECT_EQ(watch.Finish(), WatchEnd::Finished);
    EXPECT_FALSE(stopped.load());
    EXPECT_EQ(err.str(), "");
}

// The time limit counts from construction, and a signal that came before the start waits for
// it: neither is lost while the watch has no thread.
TEST(CommandWatch, ALimitOrASignalFromBeforeTheStartStopsTheWorkAtTheStart) {
    BlockStopSignals();
    for (const bool bySignal : {false, true}) {
        std::ostringstream err;
        std::atomic<bool> stopped = false;
        CCommandWatch::Options options;
        if (!bySignal)
            options.timeoutSeconds = 0.05;
        CCommandWatch watch(
            options, err, [&] { stopped = true; }, [] { return "x"; },
            CCommandWatch::Starting::WhenAsked);
        if (bySignal) {
            ASSERT_EQ(::kill(::getpid(), SIGINT), 0); // to the process, as a terminal sends it
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(stopped.load());
        watch.Start();
        EXPECT_TRUE(BecomesTrue(stopped)) << bySignal;
        EXPECT_EQ(watch.Finish(), bySignal ? WatchEnd::Interrupted : WatchEnd::TimedOut);
    }
}

// A watch with nothing to show and no time limit sleeps until the work ends, past the second at
// which a progress line would be due: it used to poll without pause from then on, taking a core
// from the work it watched.
TEST(CommandWatch, AWatchWithNothingDueTakesNoProcessorTime) {
    BlockStopSignals();
    std::ostringstream err;
    for (const bool withLimit : {false, true}) {
        CCommandWatch::Options options;
        if (withLimit)
            options.timeoutSeconds = 1000.0;
        const double cpuBefore = ProcessCpuSeconds();
        CCommandWatch watch(
            options, err, [] {}, [] { return "x"; });
        std::this_thread::sleep_for(std::chrono::milliseconds(1600));
        EXPECT_EQ(watch.Finish(), WatchEnd::Finished);
        EXPECT_LT(ProcessCpuSeconds() - cpuBefore, 0.2) << withLimit;
    }
    EXPECT_EQ(err.str(), "");
}
