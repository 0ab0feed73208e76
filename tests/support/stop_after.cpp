#include "stop_after.h"

namespace celvo {

StopAfter::StopAfter(std::chrono::duration<double> limit, std::function<void()> stop)
    : m_thread([this, limit, stop = std::move(stop)] {
          std::unique_lock lock(m_mutex);
          if (!m_ended.wait_for(lock, limit, [this] { return m_bEnded; }))
              stop();
      }) {}

StopAfter::~StopAfter() {
    {
        std::lock_guard lock(m_mutex);
        m_bEnded = true;
    }
    m_ended.notify_one();
    m_thread.join();
}

} // namespace celvo
