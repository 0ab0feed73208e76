#include "commands/doc_search_window.h"

#include "dialogs/solution_dlg.h"
#include "doc/celvo_doc.h"
#include "doc/doc_frame.h"
#include "doc/message_box_sink.h"
#include "platform/prompter.h"

#include <QScreen>

#include <algorithm>

namespace celvo {

namespace {

// The user looks at the solution in the grid while the dialog asks about it, so the dialog goes
// beside the main window (right, then below, then left) where the screen has room for it, and
// over it only where it has none.
void PlaceBesideWindow(QDialog& dialog, const QWidget& window) {
    constexpr int GAP = 8;
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    dialog.adjustSize();
    const QRect outer = window.frameGeometry();
    const QRect room = screen->availableGeometry();
    // The dialog's own frame is taken as thick as the main window's.
    const QSize size = dialog.size() + (outer.size() - window.size());
    const QPoint candidates[] = {
        {outer.right() + 1 + GAP, outer.top()},
        {outer.left(), outer.bottom() + 1 + GAP},
        {outer.left() - GAP - size.width(), outer.top()},
    };
    for (const QPoint& topLeft : candidates) {
        if (room.contains(QRect(topLeft, size))) {
            dialog.move(topLeft);
            return;
        }
    }
}

} // namespace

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

void CDocSearchWindow::ShowSolverMessage(const Notice& notice) {
    MessageBoxSink(m_prompter).ShowSolverMessage(notice);
}

void CDocSearchWindow::HideProgress() {
    m_progress.HideProgress();
}

void CDocSearchWindow::ShowSolution(const CCrossword& solution) {
    m_doc.ShowSolutionCells(solution);
}

SolutionAnswer CDocSearchWindow::AskAboutSolution(const CCrossword&) {
    CSolutionDlg dialog(m_frame.Window());
    PlaceBesideWindow(dialog, *m_frame.Window());
    return CSolutionDlg::AnswerFor(m_prompter.RunDialog(dialog));
}

void CDocSearchWindow::SaveSolution(const CCrossword&) {
    m_doc.DoSave(CFilePath(), false);
}

void CDocSearchWindow::ShowProgress() {
    m_progress.ShowProgress();
}

void CDocSearchWindow::EndProgress() {
    m_bProgressEnded = true;
    m_progress.EndProgress();
}

} // namespace celvo
