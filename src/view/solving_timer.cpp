#include "view/solving_timer.h"

#include "doc/celvo_doc.h"
#include "messages/window_tr.h"
#include "model/clue_hash.h"
#include "platform/stored_settings.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace celvo {

namespace {

std::int64_t MonotonicMs() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

CSolvingTimer::CSolvingTimer(CCelvoDoc& doc, ISettingsStore& store, QWidget& window, QLabel& pane)
    : m_doc(doc), m_store(store), m_window(window), m_pane(pane), m_clock(MonotonicMs) {
    m_pane.setObjectName(QStringLiteral("solvingTime"));
    m_pane.hide();
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &CSolvingTimer::Show);
    connect(&doc, &CCelvoDoc::crosswordReplaced, this, &CSolvingTimer::Follow);
    connect(&doc, &CCelvoDoc::crosswordResized, this, &CSolvingTimer::Follow);
    connect(&doc, &CCelvoDoc::cluesChanged, this, &CSolvingTimer::Follow);
    connect(&doc, &CCelvoDoc::modeChanged, this, [this](bool editMode) {
        // Start editing: the puzzle may change, and its solving starts over.
        if (editMode && m_clues) {
            Pause();
            m_elapsedMs = 0;
            Store();
        }
        Follow();
    });
    m_window.installEventFilter(this);
    m_bActive = m_window.isActiveWindow();
    Follow();
}

CSolvingTimer::~CSolvingTimer() {
    Pause();
    Store();
}

std::int64_t CSolvingTimer::Seconds() const {
    std::int64_t ms = m_elapsedMs;
    if (m_runStart)
        ms += std::max<std::int64_t>(0, m_clock() - *m_runStart);
    return ms / 1000;
}

void CSolvingTimer::SetClock(Clock clock) {
    const bool running = IsRunning();
    Pause();
    m_clock = std::move(clock);
    if (running)
        Resume();
}

void CSolvingTimer::SetWindowActive(bool active) {
    if (active == m_bActive)
        return;
    m_bActive = active;
    if (active) {
        Resume();
    } else {
        // Stored now too: a session that ends without a clean exit keeps it.
        Pause();
        Store();
    }
    Show();
}

QString CSolvingTimer::Text(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    const QString time =
        hours > 0 ? QStringLiteral("%1:%2:%3")
                        .arg(hours)
                        .arg(minutes, 2, 10, QLatin1Char('0'))
                        .arg(rest, 2, 10, QLatin1Char('0'))
                  : QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
    return Celvo::tr("Время: %1").arg(time);
}

bool CSolvingTimer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::ActivationChange)
        SetWindowActive(m_window.isActiveWindow());
    return QObject::eventFilter(watched, event);
}

void CSolvingTimer::Follow() {
    const CCrossword* crossword = m_doc.Crossword();
    std::optional<std::uint64_t> clues;
    if (crossword && !m_doc.IsEditMode())
        clues = CluesHash(*crossword);
    if (clues != m_clues) {
        Pause();
        Store();
        m_clues = clues;
        m_elapsedMs = clues ? std::int64_t(ReadSolvingTime(m_store, *clues)) * 1000 : 0;
    }
    if (m_clues && m_bActive)
        Resume();
    Show();
}

void CSolvingTimer::Pause() {
    if (!m_runStart)
        return;
    m_elapsedMs += std::max<std::int64_t>(0, m_clock() - *m_runStart);
    m_runStart.reset();
    m_tick.stop();
}

void CSolvingTimer::Resume() {
    if (m_runStart || !m_clues)
        return;
    m_runStart = m_clock();
    m_tick.start();
}

void CSolvingTimer::Store() {
    if (!m_clues)
        return;
    const std::int64_t seconds =
        std::min<std::int64_t>(Seconds(), std::numeric_limits<std::uint32_t>::max());
    WriteSolvingTime(m_store, *m_clues, std::uint32_t(seconds));
}

void CSolvingTimer::Show() {
    m_pane.setVisible(m_clues.has_value());
    if (m_clues)
        m_pane.setText(Text(Seconds()));
}

} // namespace celvo
