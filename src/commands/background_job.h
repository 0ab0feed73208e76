#pragma once

#include "solver/stop_signal.h"

#include <QString>

#include <functional>

class QWidget;

namespace celvo {

// Runs a long piece of the author's check (a rating, the fix suggestions) on a worker thread at
// lower priority, while the window's thread sits in the progress dialog of the all-solutions
// search with its "Остановить" button. The work gets a stop signal that the button (or Cancel,
// for a window that closes) raises; it must return soon after. The worker touches no widget: its
// one word to the window, that the work is done, goes through the search's hand-over, so it
// can never wait for a dialog that has closed.
class CBackgroundJob {
public:
    using Work = std::function<void(CStopSignal& stop)>;

    // `title` and `text` say in the progress dialog what the work does.
    CBackgroundJob(QWidget* parent, QString title, QString text)
        : m_parent(parent), m_title(std::move(title)), m_text(std::move(text)) {}
    CBackgroundJob(const CBackgroundJob&) = delete;
    CBackgroundJob& operator=(const CBackgroundJob&) = delete;

    // Returns once the worker has ended: true when the work ran to its end, false when the user
    // stopped it.
    bool Run(const Work& work);

    bool IsRunning() const { return m_running; }
    // Stops the work and closes the progress dialog, as the user's Stop does.
    void Cancel();

private:
    QWidget* m_parent;
    QString m_title;
    QString m_text;
    CStopSignal* m_pStop = nullptr;
    std::function<void()> m_endProgress;
    bool m_running = false;
};

} // namespace celvo
