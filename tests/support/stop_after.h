#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace celvo {

// Calls `stop` from a thread of its own once `limit` has passed, unless it is destroyed first:
// a search on the caller's thread is then stopped the way the Stop button stops one.
class StopAfter {
public:
    StopAfter(std::chrono::duration<double> limit, std::function<void()> stop);
    ~StopAfter();
    StopAfter(const StopAfter&) = delete;
    StopAfter& operator=(const StopAfter&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_bEnded = false;
    std::thread m_thread;
};

} // namespace celvo
