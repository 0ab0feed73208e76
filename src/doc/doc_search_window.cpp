#include "doc_search_window.h"

#include "celvo_doc.h"
#include "doc_frame.h"
#include "message_box_sink.h"
#include "prompter.h"
#include "solution_dlg.h"

#include <algorithm>

CDocSearchWindow::CDocSearchWindow(CCelvoDoc& doc, IDocFrame& frame, IPrompter& prompter,
                                   CSearchProgressDlg::Clock clock)
    : m_doc(doc), m_frame(frame), m_prompter(prompter),
      m_progress(frame.Window(), std::move(clock)) {}

void CDocSearchWindow::RunProgress(const std::function<void()>& onStop) {
    m_progress.SetStopHandler(onStop);
    // An end that came first leaves nothing to wait for.
    if (!m_bProgressEnded)
        m_progress.exec();
    m_progress.SetStopHandler(nullptr);
    m_bProgressEnded = true;
}

void CDocSearchWindow::ShowSolverMessage(const std::string& text, bool closeProgress) {
    if (closeProgress)
        EndProgress();
    MessageBoxSink(m_prompter).ShowSolverMessage(text, closeProgress);
}

void CDocSearchWindow::HideProgress() {
    m_progress.HideProgress();
}

void CDocSearchWindow::ShowSolution(const CCrossword& solution) {
    CCrossword* crossword = m_doc.m_pCrossword.get();
    if (!crossword || crossword->m_cells.Data().size() != solution.m_cells.Data().size())
        return;
    std::copy(solution.m_cells.Data().begin(), solution.m_cells.Data().end(),
              crossword->m_cells.Data().begin());
    m_frame.InvalidateView();
}

SolutionAnswer CDocSearchWindow::AskAboutSolution(const CCrossword&) {
    CSolutionDlg dialog(m_frame.Window());
    return CSolutionDlg::AnswerFor(m_prompter.RunDialog(dialog));
}

void CDocSearchWindow::SaveSolution(const CCrossword&) {
    m_doc.DoSave(QString(), false);
}

void CDocSearchWindow::ShowProgress() {
    m_progress.ShowProgress();
}

void CDocSearchWindow::EndProgress() {
    m_bProgressEnded = true;
    m_progress.EndProgress();
}
