#include "commands/search_runner.h"

#include "commands/search_hand_over.h"
#include "solver/solution_search.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace celvo {

namespace {

// The engine's handler on the worker thread: every call becomes a task on the window's thread.
// Once the search is abandoned the calls do nothing and the answer is Stop.
class CWorkerHandler : public ISearchHandler {
public:
    CWorkerHandler(CSearchHandOver& handOver, ISearchWindow& window)
        : m_handOver(handOver), m_window(window) {}

    void ShowSolverMessage(const Notice& notice) override {
        m_handOver.Call([&] { m_window.ShowSolverMessage(notice); });
    }
    void HideProgress() override {
        m_handOver.Call([&] { m_window.HideProgress(); });
    }
    void ShowSolution(const CCrossword& solution) override {
        m_handOver.Call([&] { m_window.ShowSolution(solution); });
    }
    SolutionAnswer AskAboutSolution(const CCrossword& solution) override {
        SolutionAnswer answer = SolutionAnswer::Stop;
        m_handOver.Call([&] { answer = m_window.AskAboutSolution(solution); });
        return answer;
    }
    void SaveSolution(const CCrossword& solution) override {
        m_handOver.Call([&] { m_window.SaveSolution(solution); });
    }
    void ShowProgress() override {
        m_handOver.Call([&] { m_window.ShowProgress(); });
    }
    void EndProgress() override {
        m_handOver.Call([&] { m_window.EndProgress(); });
    }

private:
    CSearchHandOver& m_handOver;
    ISearchWindow& m_window;
};

} // namespace

void LowerCurrentThreadPriority() {
    // On Linux the nice value belongs to the thread named by its id. A thread may always lower
    // its own priority; a failure (another system) leaves it as it was.
    constexpr int BELOW_NORMAL_STEP = 5;
    constexpr int LOWEST_NICE = 19;
    const id_t self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno != 0)
        return;
    setpriority(PRIO_PROCESS, self, std::min(nice + BELOW_NORMAL_STEP, LOWEST_NICE));
}

SearchResult CSearchRunner::Run(const CCrossword& crossword) {
    if (IsRunning())
        return {SearchOutcome::StoppedByRequest, 0, 0};
    CSolutionSearch search(crossword);
    CSearchHandOver handOver;
    CWorkerHandler handler(handOver, m_window);
    m_pSearch = &search;
    m_pHandOver = &handOver;

    SearchResult result;
    std::thread worker([&] {
        LowerCurrentThreadPriority();
        result = search.FindAllSolutions(handler);
        handOver.Finish();
    });

    m_bProgressRunning = true;
    m_window.RunProgress([this] { Stop(); });
    m_bProgressRunning = false;
    // The display has closed: the search ended it (its final message may still come) or the
    // user stopped it. Either way the worker is close to its end.
    if (!handOver.WaitForWorker())
        Stop();
    worker.join();

    m_pSearch = nullptr;
    m_pHandOver = nullptr;
    return result;
}

void CSearchRunner::Cancel() {
    if (!IsRunning())
        return;
    Stop();
    if (m_bProgressRunning)
        m_window.EndProgress();
}

void CSearchRunner::Stop() {
    m_pHandOver->Abandon();
    m_pSearch->RequestStop();
}

} // namespace celvo
