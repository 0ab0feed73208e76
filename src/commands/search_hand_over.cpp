#include "commands/search_hand_over.h"

#include <QEventLoop>
#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace celvo {

CSearchHandOver::CSearchHandOver() {
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_pNotifier = std::make_unique<QSocketNotifier>(m_wakeFd, QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this] {
        std::uint64_t count = 0;
        while (read(m_wakeFd, &count, sizeof count) > 0) {
        }
        RunTasks();
    });
}

CSearchHandOver::~CSearchHandOver() {
    m_pNotifier.reset();
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

bool CSearchHandOver::Call(const std::function<void()>& task) {
    std::unique_lock lock(m_mutex);
    if (m_bAbandoned)
        return false;
    m_pTask = &task;
    m_bLastTaskRan = false;
    lock.unlock();
    Wake();
    lock.lock();
    // Done when the window has run the task, or dropped it without starting it.
    m_taskDone.wait(lock, [this] { return m_pTask == nullptr && !m_bTaskRunning; });
    return m_bLastTaskRan;
}

void CSearchHandOver::Finish() {
    {
        std::lock_guard lock(m_mutex);
        m_bFinished = true;
    }
    Wake();
}

void CSearchHandOver::Abandon() {
    std::lock_guard lock(m_mutex);
    m_bAbandoned = true;
    m_pTask = nullptr;
    m_taskDone.notify_all();
}

bool CSearchHandOver::IsAbandoned() const {
    std::lock_guard lock(m_mutex);
    return m_bAbandoned;
}

bool CSearchHandOver::WaitForWorker() {
    {
        std::lock_guard lock(m_mutex);
        if (m_bFinished)
            return true;
    }
    // The worker's Finish wakes this loop; a finish before it started has woken it already.
    QEventLoop loop;
    m_onFinished = [&loop] { loop.quit(); };
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_onFinished = nullptr;
    std::lock_guard lock(m_mutex);
    return m_bFinished;
}

void CSearchHandOver::Wake() {
    const std::uint64_t one = 1;
    // Cannot fail short of the counter's overflow; a wake already pending serves as well.
    [[maybe_unused]] const auto written = write(m_wakeFd, &one, sizeof one);
}

void CSearchHandOver::RunTasks() {
    // A task's own modal loop (the solution dialog, a message box) may wake us again; the task
    // that is running is the worker's only one, so there is nothing to do then.
    if (m_bInRunTasks)
        return;
    m_bInRunTasks = true;
    std::unique_lock lock(m_mutex);
    if (const std::function<void()>* task = m_pTask) {
        m_pTask = nullptr;
        m_bTaskRunning = true;
        lock.unlock();
        (*task)();
        lock.lock();
        m_bTaskRunning = false;
        m_bLastTaskRan = true;
        m_taskDone.notify_all();
    }
    const bool finished = m_bFinished;
    lock.unlock();
    m_bInRunTasks = false;
    if (finished && m_onFinished)
        m_onFinished();
}

} // namespace celvo
