// Edit > Find all solutions (Ctrl+F5).

#include "doc/celvo_doc.h"

#include "commands/background_job.h"
#include "commands/doc_search_window.h"
#include "commands/search_runner.h"

namespace celvo {

void CCelvoDoc::OnFindAllSolutions() {
    if (!m_pCrossword || m_bEditMode || !m_frame || IsSearching())
        return;
    MarkModified(true);
    HideCaret();
    // The runner searches a copy; the document's grid changes only through the solutions it
    // shows, on this thread.
    CDocSearchWindow window(*this, *m_frame, m_app.m_prompter);
    CSearchRunner runner(window);
    m_pSearch = &runner;
    runner.Run(*m_pCrossword);
    m_pSearch = nullptr;
    PlaceCaret();
}

void CCelvoDoc::CancelSearch() {
    if (m_pSearch)
        m_pSearch->Cancel();
    if (m_pJob)
        m_pJob->Cancel();
}

} // namespace celvo
