// The author's commands of the Edit menu: complete line logic (Shift+F5), the hint (Ctrl+H),
// the check of the crossword (F6) with its differences, and the fixes of an ambiguous picture.

#include "doc/celvo_doc.h"

#include "commands/background_job.h"
#include "dialogs/check_result_dlg.h"
#include "dialogs/fix_list_dlg.h"
#include "doc/cell_marks.h"
#include "doc/message_box_sink.h"
#include "messages/notice_texts.h"
#include "messages/notice_texts_author.h"
#include "platform/prompter.h"
#include "platform/ui_text.h"
#include "solver/hint.h"
#include "solver/line_logic.h"
#include "solver/puzzle_rating.h"

namespace celvo {

namespace {

UiLanguage WindowLanguage() {
    return UiIsEnglish() ? UiLanguage::English : UiLanguage::Russian;
}

void ShowText(IPrompter& prompter, const std::string& text) {
    if (!text.empty())
        prompter.ShowMessage(QString::fromStdString(text), PromptButtons::Ok, PromptIcon::None);
}

} // namespace

void CCelvoDoc::OnSolveByLineLogic() {
    if (!m_pCrossword || m_bEditMode)
        return;
    const SolveResult result = SolveByCompleteLineLogic(*m_pCrossword);
    emit cellsChanged(WholeGrid());
    ShowText(m_app.m_prompter, SolveMessage(result, WindowLanguage()));
    MarkModified(true);
}

void CCelvoDoc::OnHint() {
    if (!m_pCrossword || m_bEditMode)
        return;
    const Hint hint = FindHint(*m_pCrossword);
    if (hint.kind != Hint::Kind::Advance) {
        // A contradiction or nothing to add: said, and nothing changes.
        ShowText(m_app.m_prompter, SolveMessage(hint.result, WindowLanguage()));
        return;
    }
    ApplyHint(*m_pCrossword, hint);
    const QRect line = hint.isRow ? QRect(0, hint.index, m_pCrossword->m_nCols, 1)
                                  : QRect(hint.index, 0, 1, m_pCrossword->m_nRows);
    emit cellsChanged(line);
    CellMarks marks;
    for (const Hint::Cell& cell : hint.cells)
        marks.cells.emplace_back(cell.column, cell.row);
    emit cellsMarked(marks);
    MarkModified(true);
}

bool CCelvoDoc::RunInBackground(const std::function<void(CStopSignal&)>& work) {
    CBackgroundJob job(m_frame->Window());
    m_pJob = &job;
    const bool finished = job.Run(work);
    m_pJob = nullptr;
    return finished;
}

void CCelvoDoc::OnCheckCrossword() {
    if (!m_pCrossword || !m_frame || IsSearching())
        return;
    HideCaret();
    // The worker rates a copy; the document is not touched while it runs.
    const std::shared_ptr<const CCrossword> copy = m_pCrossword->MakeCopy();
    PuzzleRating rating;
    const bool finished =
        RunInBackground([&](CStopSignal& stop) { rating = RatePuzzle(*copy, &stop); });
    if (!finished || rating.end == PuzzleRating::End::Stopped || !m_pCrossword) {
        PlaceCaret();
        return;
    }
    if (rating.end == PuzzleRating::End::ClueFault) {
        MessageBoxSink(m_app.m_prompter).ShowSolverMessage(rating.clueFault);
        PlaceCaret();
        return;
    }
    const bool ambiguous = rating.solutions >= 2;
    CCheckResultDlg dialog(QString::fromStdString(RatingText(rating, WindowLanguage())), ambiguous,
                           ambiguous && m_bEditMode, m_frame->Window());
    const int answer = m_app.m_prompter.RunDialog(dialog);
    if (answer == CCheckResultDlg::SHOW_DIFFERENCES_RESULT) {
        CellMarks marks;
        for (const auto& [row, column] : rating.differing)
            marks.cells.emplace_back(column, row);
        marks.shownCells = rating.firstSolution;
        // In the editor a background cell is 0, not a cross.
        if (m_bEditMode)
            std::replace(marks.shownCells.begin(), marks.shownCells.end(), CELL_CROSS, CELL_EMPTY);
        emit cellsMarked(marks);
    } else if (answer == CCheckResultDlg::SUGGEST_FIXES_RESULT) {
        OnSuggestFixes();
        return;
    }
    PlaceCaret();
}

void CCelvoDoc::OnSuggestFixes() {
    if (!m_pCrossword || !m_bEditMode || !m_frame || IsSearching())
        return;
    HideCaret();
    const std::shared_ptr<const CCrossword> picture = m_pCrossword->MakeCopy();
    FixSuggestions fixes;
    const bool finished =
        RunInBackground([&](CStopSignal& stop) { fixes = SuggestFixes(*picture, &stop); });
    if (!finished || fixes.end == FixSuggestions::End::Stopped || !m_pCrossword) {
        PlaceCaret();
        return;
    }
    if (fixes.end != FixSuggestions::End::Suggested || fixes.changes.empty()) {
        ShowText(m_app.m_prompter, FixSummaryText(fixes, WindowLanguage()));
        PlaceCaret();
        return;
    }
    CFixListDlg dialog(QString::fromStdString(FixSummaryText(fixes, WindowLanguage())),
                       fixes.changes, m_frame->Window());
    if (m_app.m_prompter.RunDialog(dialog) != QDialog::Accepted || dialog.ChosenIndex() < 0) {
        PlaceCaret();
        return;
    }
    const FixChange& change = fixes.changes[std::size_t(dialog.ChosenIndex())];
    m_pCrossword->m_cells[change.row][change.column] = change.colour;
    emit cellsChanged(QRect(change.column, change.row, 1, 1));
    ClearBlankFlag();
    // Recalculates the clues, marks the document modified and places the caret.
    OnCalcNumbers();
    // The cell and the clues it gives are one step, also when the check offered the fix.
    EndStep(UiText("исправление"));
}

} // namespace celvo
