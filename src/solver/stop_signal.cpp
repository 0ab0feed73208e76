#include "solver/stop_signal.h"

#include "solver/solution_search.h"

#include <algorithm>

namespace celvo {

void CStopSignal::Stop() {
    const std::lock_guard lock(m_mutex);
    m_stopped.store(true);
    for (CSolutionSearch* search : m_running)
        search->RequestStop();
}

void CStopSignal::Register(CSolutionSearch& search) {
    const std::lock_guard lock(m_mutex);
    m_running.push_back(&search);
    if (m_stopped.load())
        search.RequestStop();
}

void CStopSignal::Unregister(CSolutionSearch& search) {
    const std::lock_guard lock(m_mutex);
    m_running.erase(std::remove(m_running.begin(), m_running.end(), &search), m_running.end());
}

} // namespace celvo
