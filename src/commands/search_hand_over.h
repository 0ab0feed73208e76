#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QSocketNotifier;

namespace celvo {

// The meeting point of a search's worker thread and the window's thread. The worker hands over
// one task at a time (show a solution, ask about it, show a message) and waits while the window's
// thread runs it; widgets are therefore only ever touched on the window's thread, and what a task
// reads on the worker's stack stays alive until the task has run.
//
// The window's thread runs tasks only from its event loop (woken through an eventfd, so the worker
// calls no Qt function at all). Once the window abandons the search (the user stopped it, the
// window closes), tasks not yet started are dropped and the worker waits for nothing any more: a
// worker can never wait for a window that has stopped listening. A task that has started always
// runs to its end before the worker goes on.
//
// Construct and destroy on the window's thread, after the worker has been joined.
class CSearchHandOver {
public:
    CSearchHandOver();
    ~CSearchHandOver();
    CSearchHandOver(const CSearchHandOver&) = delete;
    CSearchHandOver& operator=(const CSearchHandOver&) = delete;

    // Worker: runs `task` on the window's thread and returns once it has run (true), or at once
    // without running it once the search is abandoned (false).
    bool Call(const std::function<void()>& task);
    // Worker: its last word; the window's WaitForWorker returns.
    void Finish();

    // Window: drops the task waiting to start, if any, and every later one.
    void Abandon();
    bool IsAbandoned() const;
    // Window: runs its event loop, user input held back, until the worker has finished. False when
    // the loop cannot run because the application is quitting; then the caller abandons the search
    // and joins the worker, which no longer needs the window.
    bool WaitForWorker();

private:
    void Wake();
    void RunTasks();

    mutable std::mutex m_mutex;
    std::condition_variable m_taskDone;
    const std::function<void()>* m_pTask = nullptr; // handed over, not started
    bool m_bTaskRunning = false;
    bool m_bLastTaskRan = false; // the worker's last task ran, rather than being dropped
    bool m_bAbandoned = false;
    bool m_bFinished = false;

    int m_wakeFd = -1;
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    bool m_bInRunTasks = false;         // window thread only
    std::function<void()> m_onFinished; // window thread only: ends WaitForWorker's loop
};

} // namespace celvo
