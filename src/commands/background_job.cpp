#include "commands/background_job.h"

#include "commands/search_hand_over.h"
#include "commands/search_runner.h"
#include "dialogs/search_progress_dlg.h"

#include <chrono>
#include <future>
#include <thread>

namespace celvo {

namespace {

// Work that ends within this time shows no progress dialog: it would only flash.
constexpr auto QUIET_TIME = std::chrono::milliseconds(250);

} // namespace

bool CBackgroundJob::Run(const Work& work) {
    if (m_running)
        return false;
    CStopSignal stop;
    CSearchHandOver handOver;
    CSearchProgressDlg progress(m_parent);
    progress.SetTask(m_title, m_text);
    bool stopped = false;
    m_pStop = &stop;
    m_running = true;
    m_endProgress = [&] { progress.EndProgress(); };

    std::promise<void> workDone;
    std::future<void> done = workDone.get_future();
    std::thread worker([&] {
        LowerCurrentThreadPriority();
        work(stop);
        workDone.set_value();
        handOver.Call([&] { progress.EndProgress(); });
        handOver.Finish();
    });
    if (done.wait_for(QUIET_TIME) == std::future_status::ready) {
        // Nobody waits for the end of a dialog that was never shown.
        handOver.Abandon();
    } else {
        progress.SetStopHandler([&] {
            stopped = true;
            handOver.Abandon();
            stop.Stop();
        });
        progress.exec();
        progress.SetStopHandler(nullptr);
    }
    if (!handOver.WaitForWorker()) {
        stopped = true;
        handOver.Abandon();
        stop.Stop();
    }
    worker.join();

    m_running = false;
    m_pStop = nullptr;
    m_endProgress = nullptr;
    return !stopped && !stop.Stopped();
}

void CBackgroundJob::Cancel() {
    if (!m_running)
        return;
    m_pStop->Stop();
    m_endProgress();
}

} // namespace celvo
