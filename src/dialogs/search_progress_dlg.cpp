#include "dialogs/search_progress_dlg.h"

#include "messages/window_tr.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <chrono>

namespace celvo {

namespace {

// From this much visible time on the text shows whole minutes only.
constexpr std::int64_t MINUTES_ONLY_FROM_SECONDS = 6000;

std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

QString FormatSearchTime(std::int64_t seconds) {
    if (seconds < MINUTES_ONLY_FROM_SECONDS)
        return QString::asprintf("%02d:%02d", int(seconds / 60), int(seconds % 60));
    return Celvo::tr("%1 мин").arg(seconds / 60);
}

CSearchProgressDlg::CSearchProgressDlg(QWidget* parent, Clock clock)
    : QDialog(parent), m_clock(clock ? std::move(clock) : Clock(SteadyMilliseconds)) {
    setWindowTitle(Celvo::tr("Решение"));

    auto* searching = new QLabel(Celvo::tr("Идёт поиск решений кроссворда..."), this);
    searching->setObjectName(QStringLiteral("taskText"));
    m_taskText = searching;
    auto* elapsed = new QLabel(Celvo::tr("Прошло времени:"), this);
    m_timeText = new QLabel(QStringLiteral("00:00"), this);
    m_timeText->setObjectName(QStringLiteral("timeText"));
    m_timeText->setAlignment(Qt::AlignCenter);
    // Room for the longest text, so the dialog does not change its size as time goes on.
    m_timeText->setMinimumWidth(m_timeText->fontMetrics().horizontalAdvance(
        FormatSearchTime(std::int64_t(99999) * 60) + QStringLiteral("  ")));
    m_stop = new QPushButton(Celvo::tr("Остановить"), this);
    m_stop->setDefault(true);

    auto* stopRow = new QHBoxLayout;
    stopRow->addStretch();
    stopRow->addWidget(m_stop);
    stopRow->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(searching, 0, 0, 1, 2);
    layout->addWidget(elapsed, 1, 0, Qt::AlignRight);
    layout->addWidget(m_timeText, 1, 1);
    layout->addLayout(stopRow, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("elapsedTimer"));
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &CSearchProgressDlg::OnTimer);
    connect(m_stop, &QPushButton::clicked, this, &CSearchProgressDlg::reject);
}

void CSearchProgressDlg::SetTask(const QString& title, const QString& text) {
    setWindowTitle(title);
    m_taskText->setText(text);
}

CSearchProgressDlg::~CSearchProgressDlg() {
    if (m_loop)
        m_loop->exit();
}

void CSearchProgressDlg::SetStopHandler(std::function<void()> onStop) {
    m_onStop = std::move(onStop);
}

QString CSearchProgressDlg::TimeText() const {
    return m_timeText->text();
}

int CSearchProgressDlg::exec() {
    if (m_loop)
        return QDialog::Rejected;
    ResetElapsed();
    setResult(QDialog::Rejected);
    setWindowModality(Qt::ApplicationModal);
    show();

    QEventLoop loop;
    m_loop = &loop;
    QPointer<CSearchProgressDlg> guard(this);
    loop.exec(QEventLoop::DialogExec);
    if (!guard)
        return QDialog::Rejected;
    m_loop = nullptr;
    return result();
}

void CSearchProgressDlg::HideProgress() {
    if (IsRunning())
        hide();
}

void CSearchProgressDlg::ShowProgress() {
    if (IsRunning())
        show();
}

void CSearchProgressDlg::EndProgress() {
    if (IsRunning())
        accept();
}

void CSearchProgressDlg::done(int result) {
    QDialog::done(result);
    ResetElapsed();
    if (m_loop)
        m_loop->exit();
}

void CSearchProgressDlg::reject() {
    if (m_onStop)
        m_onStop();
    QDialog::reject();
}

// Only the window's own show() and hide() count; a minimised dialog is still in sight.
void CSearchProgressDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || m_counting)
        return;
    m_counting = true;
    m_shownAtMs = m_clock();
    ScheduleNextTick();
}

void CSearchProgressDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous() || !m_counting)
        return;
    m_countedMs = VisibleMilliseconds();
    m_counting = false;
    m_timer->stop();
}

void CSearchProgressDlg::OnTimer() {
    if (!m_counting)
        return;
    m_timeText->setText(FormatSearchTime(VisibleMilliseconds() / 1000));
    ScheduleNextTick();
}

std::int64_t CSearchProgressDlg::VisibleMilliseconds() const {
    if (!m_counting)
        return m_countedMs;
    return m_countedMs + std::max<std::int64_t>(0, m_clock() - m_shownAtMs);
}

// The next tick falls on the next whole second of visible time, or on the next whole minute
// once only minutes are shown; so the text never lags and a long search wakes once a minute.
void CSearchProgressDlg::ScheduleNextTick() {
    const std::int64_t visible = VisibleMilliseconds();
    const std::int64_t step = visible / 1000 < MINUTES_ONLY_FROM_SECONDS ? 1000 : 60000;
    m_timer->start(int(step - visible % step));
}

void CSearchProgressDlg::ResetElapsed() {
    m_timer->stop();
    m_countedMs = 0;
    m_counting = false;
    m_timeText->setText(FormatSearchTime(0));
    // A dialog in sight counts on from now.
    if (isVisible()) {
        m_counting = true;
        m_shownAtMs = m_clock();
        ScheduleNextTick();
    }
}

} // namespace celvo
