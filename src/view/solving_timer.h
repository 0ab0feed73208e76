#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace celvo {

class CCelvoDoc;
class ISettingsStore;

// The solving time in the status bar: it runs while a crossword is being solved (solving mode)
// and the window is active, and pauses otherwise. The time belongs to the puzzle, found again by
// the hash of its clues, so it is stored in the settings and goes on when the same puzzle is
// opened again, from whatever file. "Start editing" sets it back to zero.
class CSolvingTimer : public QObject {
    Q_OBJECT
public:
    // A monotonic clock in milliseconds.
    using Clock = std::function<std::int64_t()>;

    // Puts its pane into `window`'s status bar and follows `doc`; both must outlive it.
    CSolvingTimer(CCelvoDoc& doc, ISettingsStore& store, QWidget& window, QLabel& pane);
    // Stores the time.
    ~CSolvingTimer() override;
    CSolvingTimer(const CSolvingTimer&) = delete;
    CSolvingTimer& operator=(const CSolvingTimer&) = delete;

    // Whole seconds of solving so far; 0 with nothing being solved.
    std::int64_t Seconds() const;
    bool IsRunning() const { return m_runStart.has_value(); }
    // Tests drive the time.
    void SetClock(Clock clock);
    // The window became active or stopped being so.
    void SetWindowActive(bool active);

    // "Время: 1:05", hours when there are any ("1:02:03").
    static QString Text(std::int64_t seconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes up the puzzle the document shows now, storing the time of the one before.
    void Follow();
    void Pause();
    void Resume();
    void Store();
    void Show();

    CCelvoDoc& m_doc;
    ISettingsStore& m_store;
    QWidget& m_window;
    QLabel& m_pane;
    Clock m_clock;
    QTimer m_tick;
    bool m_bActive = false;
    std::optional<std::uint64_t> m_clues; // the puzzle being solved
    std::int64_t m_elapsedMs = 0;         // before the current run
    std::optional<std::int64_t> m_runStart;
};

} // namespace celvo
