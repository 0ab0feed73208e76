#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QEventLoop;
class QLabel;
class QPushButton;
class QTimer;

namespace celvo {

// Stands on the screen while the all-solutions search runs: the time the search has been in
// sight and the "Остановить" button. The dialog knows nothing of threads: the window runs it
// with exec() and passes on the search's requests (HideProgress, ShowProgress, EndProgress) on
// its own thread.
//
// Time counts only while the dialog is shown: "mm:ss" up to 99:59, then "N мин" refreshed once
// a minute. Every run starts again at "00:00".
class CSearchProgressDlg : public QDialog {
    Q_OBJECT

public:
    // Milliseconds from any fixed start, never going back.
    using Clock = std::function<std::int64_t()>;

    // Without a clock the dialog uses the system's steady clock.
    explicit CSearchProgressDlg(QWidget* parent = nullptr, Clock clock = {});
    ~CSearchProgressDlg() override;

    // What the dialog says it waits for, in place of the search's title and text: other long
    // work shares the dialog.
    void SetTask(const QString& title, const QString& text);

    // Called when the user asks the search to stop ("Остановить", Enter, Esc or the close
    // box), before the dialog ends with Rejected. Not called when the dialog is accepted.
    void SetStopHandler(std::function<void()> onStop);

    // Runs the dialog application-modally until accept() or reject(); unlike QDialog::exec(),
    // hiding the dialog meanwhile does not end the run. Returns Accepted (ended by the window)
    // or Rejected (the user stopped the search).
    int exec() override;

    // The search's requests, handed over by the window: out of sight while a solution is
    // offered, back in sight, and closed (Accepted) when the search is over. Each does nothing
    // unless the dialog is running, so one that arrives after the user stopped the search
    // cannot bring the dialog back.
    void HideProgress();
    void ShowProgress();
    void EndProgress();
    // Inside exec().
    bool IsRunning() const { return m_loop != nullptr; }

    // The elapsed-time text as shown now.
    QString TimeText() const;

public slots:
    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnTimer();

private:
    std::int64_t VisibleMilliseconds() const;
    void ScheduleNextTick();
    void ResetElapsed();

    Clock m_clock;
    std::function<void()> m_onStop;
    QLabel* m_taskText;
    QLabel* m_timeText;
    QPushButton* m_stop;
    QTimer* m_timer;
    QEventLoop* m_loop = nullptr;
    std::int64_t m_countedMs = 0; // visible time before the dialog was last shown
    std::int64_t m_shownAtMs = 0;
    bool m_counting = false;
};

// The elapsed-time text for a number of visible seconds: "00:00" to "99:59", then "100 мин" on.
QString FormatSearchTime(std::int64_t seconds);

} // namespace celvo
