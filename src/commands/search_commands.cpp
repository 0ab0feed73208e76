// Edit > Solve (F5) and Find all solutions (Ctrl+F5).

#include "commands/search_commands.h"

#include "commands/doc_search_window.h"
#include "commands/search_runner.h"
#include "doc/message_box_sink.h"
#include "solver/propagate.h"

namespace celvo {

void CSearchCommands::OnSolve() {
    if (!m_doc.Crossword() || m_doc.IsEditMode())
        return;
    SolveResult result{};
    // Repainted with every deduction, also behind the message box.
    m_doc.ChangeCells([&](CCrossword& crossword) { result = Propagate(crossword); });
    const Notice notice = SolveNotice(result);
    // The solver's messages look alike wherever they come from.
    if (notice.kind != NoticeKind::None)
        MessageBoxSink(m_app.m_prompter).ShowSolverMessage(notice);
    m_doc.MarkModified(true);
}

void CSearchCommands::OnFindAllSolutions() {
    if (!m_doc.Crossword() || m_doc.IsEditMode() || m_doc.IsSearching())
        return;
    m_doc.MarkModified(true);
    m_doc.HideCaret();
    // The runner searches a copy; the document's grid changes only through the solutions it
    // shows, on this thread.
    CDocSearchWindow window(m_doc, m_frame, m_app.m_prompter);
    CSearchRunner runner(window);
    m_doc.SetRunningWork([&runner] { runner.Cancel(); });
    runner.Run(*m_doc.Crossword());
    m_doc.SetRunningWork({});
    m_doc.PlaceCaret();
}

} // namespace celvo
