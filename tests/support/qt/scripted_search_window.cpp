#include "scripted_search_window.h"

#include <QCoreApplication>
#include <QThread>

namespace celvo {

void ScriptedSearchWindow::PressStop() {
    if (!IsProgressUp())
        return;
    ++stopsPressed;
    m_onStop();
    Close();
}

void ScriptedSearchWindow::RunProgress(const std::function<void()>& onStop) {
    CheckThread();
    ++progressRuns;
    m_bEnded = false;
    m_nResumes = 0;
    QEventLoop loop;
    m_pLoop = &loop;
    m_onStop = onStop;
    if (stopAtStart)
        PressStop();
    else if (onProgressUp)
        onProgressUp(*this);
    if (!m_bEnded)
        loop.exec();
    m_pLoop = nullptr;
    m_onStop = nullptr;
}

void ScriptedSearchWindow::ShowSolverMessage(const Notice& notice) {
    CheckThread();
    recorder.ShowSolverMessage(notice);
}

void ScriptedSearchWindow::HideProgress() {
    CheckThread();
    CheckInProgress();
    recorder.HideProgress();
}

void ScriptedSearchWindow::ShowSolution(const CCrossword& solution) {
    CheckThread();
    recorder.ShowSolution(solution);
}

SolutionAnswer ScriptedSearchWindow::AskAboutSolution(const CCrossword& solution) {
    CheckThread();
    return recorder.AskAboutSolution(solution);
}

void ScriptedSearchWindow::SaveSolution(const CCrossword& solution) {
    CheckThread();
    recorder.SaveSolution(solution);
}

void ScriptedSearchWindow::ShowProgress() {
    CheckThread();
    CheckInProgress();
    recorder.ShowProgress();
    if (++m_nResumes == stopAtResume)
        PressStop();
}

void ScriptedSearchWindow::EndProgress() {
    CheckThread();
    CheckInProgress();
    recorder.EndProgress();
    Close();
}

void ScriptedSearchWindow::CheckThread() {
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        ++callsOffTheWindowThread;
}

void ScriptedSearchWindow::CheckInProgress() {
    if (!IsProgressUp())
        ++progressCallsOutsideRun;
}

void ScriptedSearchWindow::Close() {
    m_bEnded = true;
    if (m_pLoop)
        m_pLoop->quit();
}

} // namespace celvo
