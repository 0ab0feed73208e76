#pragma once

#include "commands/search_runner.h"
#include "dialogs/search_progress_dlg.h"

namespace celvo {

class CCelvoDoc;
class IDocFrame;
class IPrompter;

// The window's side of one all-solutions search: the progress dialog, the solution dialog, the
// document's grid and the message boxes. Lives for one search, on the window's thread; the
// runner calls it only there.
class CDocSearchWindow : public ISearchWindow {
public:
    // `clock` drives the progress dialog's time (tests pass their own; empty: the system's).
    CDocSearchWindow(CCelvoDoc& doc, IDocFrame& frame, IPrompter& prompter,
                     CSearchProgressDlg::Clock clock = {});

    CSearchProgressDlg& ProgressDialog() { return m_progress; }

    void RunProgress(const std::function<void()>& onStop) override;
    void ShowSolverMessage(const Notice& notice) override;
    void HideProgress() override;
    // The solution's cells replace the document's; the view repaints later, on this thread.
    void ShowSolution(const CCrossword& solution) override;
    SolutionAnswer AskAboutSolution(const CCrossword& solution) override;
    // Saves the document, which now shows the solution, to a file the user picks; the document
    // stays tied to its own file.
    void SaveSolution(const CCrossword& solution) override;
    void ShowProgress() override;
    void EndProgress() override;

private:
    CCelvoDoc& m_doc;
    IDocFrame& m_frame;
    IPrompter& m_prompter;
    CSearchProgressDlg m_progress;
    bool m_bProgressEnded = false;
};

} // namespace celvo
