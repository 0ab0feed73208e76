#pragma once

#include <atomic>
#include <mutex>
#include <vector>

namespace celvo {

class CSolutionSearch;

// One stop request for work that runs several searches, one after another or side by side: a
// search registered while it runs gets the request as its own (CSolutionSearch::RequestStop),
// and a search registered after the request stops at its first step. Work that is no search
// looks at Stopped() (or Flag()) between its steps. Any thread may call Stop.
class CStopSignal {
public:
    void Stop();
    bool Stopped() const { return m_stopped.load(); }
    const std::atomic<bool>& Flag() const { return m_stopped; }

    void Register(CSolutionSearch& search);
    void Unregister(CSolutionSearch& search);

private:
    std::atomic<bool> m_stopped{false};
    std::mutex m_mutex;
    std::vector<CSolutionSearch*> m_running;
};

} // namespace celvo
