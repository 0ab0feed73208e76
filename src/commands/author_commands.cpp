// The author's tools of the Edit menu.

#include "commands/author_commands.h"

#include "commands/background_job.h"
#include "dialogs/check_result_dlg.h"
#include "dialogs/crossword_params_dlg.h"
#include "dialogs/fix_list_dlg.h"
#include "dialogs/palette_dlg.h"
#include "doc/cell_marks.h"
#include "doc/message_box_sink.h"
#include "messages/notice_texts.h"
#include "messages/notice_texts_author.h"
#include "messages/window_messages.h"
#include "messages/window_tr.h"
#include "platform/prompter.h"
#include "platform/ui_text.h"
#include "solver/hint.h"
#include "solver/line_logic.h"
#include "solver/puzzle_rating.h"

namespace celvo {

void CAuthorCommands::OnChangeSize() {
    const CCrossword* crossword = m_doc.Crossword();
    if (!crossword)
        return;
    CCrosswordParamsDlg params(m_app, *crossword, m_frame.Window());
    if (m_app.m_prompter.RunDialog(params) != QDialog::Accepted ||
        !m_doc.Resize(params.m_nCols, params.m_nRows, params.m_nLeftDepth, params.m_nTopDepth))
        m_doc.PlaceCaret();
}

void CAuthorCommands::OnPalette() {
    const CCrossword* crossword = m_doc.Crossword();
    if (!crossword)
        return;
    CPaletteDlg palette(m_app, crossword->m_nColors, crossword->m_colors.data(), m_frame.Window());
    if (m_app.m_prompter.RunDialog(palette) == QDialog::Accepted) {
        m_doc.Recolour(palette.m_count, palette.m_colors);
        m_doc.MarkModified(true);
    }
    m_doc.PlaceCaret();
}

void CAuthorCommands::OnSolveByLineLogic() {
    if (!m_doc.Crossword() || m_doc.IsEditMode())
        return;
    SolveResult result{};
    m_doc.ChangeCells([&](CCrossword& crossword) { result = SolveByCompleteLineLogic(crossword); });
    ShowText(m_app.m_prompter, SolveMessage(result, WindowLanguage()));
    m_doc.MarkModified(true);
}

void CAuthorCommands::OnHint() {
    const CCrossword* crossword = m_doc.Crossword();
    if (!crossword || m_doc.IsEditMode())
        return;
    const Hint hint = FindHint(*crossword);
    if (hint.kind != Hint::Kind::Advance) {
        // A contradiction or nothing to add: said, and nothing changes.
        ShowText(m_app.m_prompter, SolveMessage(hint.result, WindowLanguage()));
        return;
    }
    const QRect line = hint.isRow ? QRect(0, hint.index, crossword->m_nCols, 1)
                                  : QRect(hint.index, 0, 1, crossword->m_nRows);
    m_doc.ChangeCells([&](CCrossword& grid) { ApplyHint(grid, hint); }, line);
    CellMarks marks;
    for (const Hint::Cell& cell : hint.cells)
        marks.cells.emplace_back(cell.column, cell.row);
    m_doc.MarkCells(marks);
    m_doc.MarkModified(true);
}

bool CAuthorCommands::RunInBackground(const QString& title, const QString& text,
                                      const std::function<void(CStopSignal&)>& work) {
    CBackgroundJob job(m_frame.Window(), title, text);
    m_doc.SetRunningWork([&job] { job.Cancel(); });
    const bool finished = job.Run(work);
    m_doc.SetRunningWork({});
    return finished;
}

void CAuthorCommands::OnCheckCrossword() {
    if (!m_doc.Crossword() || m_doc.IsSearching())
        return;
    m_doc.HideCaret();
    // The worker rates a copy; the document is not touched while it runs.
    const std::shared_ptr<const CCrossword> copy = m_doc.Crossword()->MakeCopy();
    PuzzleRating rating;
    const bool finished =
        RunInBackground(Celvo::tr("Проверка кроссворда"), Celvo::tr("Идёт проверка кроссворда..."),
                        [&](CStopSignal& stop) { rating = RatePuzzle(*copy, &stop); });
    if (!m_doc.Crossword()) {
        m_doc.PlaceCaret();
        return;
    }
    if (!finished || rating.end == PuzzleRating::End::Stopped) {
        emit m_doc.notice(Celvo::tr("Проверка кроссворда остановлена, итога нет."));
        m_doc.PlaceCaret();
        return;
    }
    if (rating.end == PuzzleRating::End::ClueFault) {
        MessageBoxSink(m_app.m_prompter).ShowSolverMessage(rating.clueFault);
        m_doc.PlaceCaret();
        return;
    }
    const bool ambiguous = rating.solutions >= 2;
    CCheckResultDlg dialog(QString::fromStdString(RatingText(rating, WindowLanguage())), ambiguous,
                           ambiguous && m_doc.IsEditMode(), m_frame.Window());
    const int answer = m_app.m_prompter.RunDialog(dialog);
    if (answer == CCheckResultDlg::SHOW_DIFFERENCES_RESULT) {
        CellMarks marks;
        for (const auto& [row, column] : rating.differing)
            marks.cells.emplace_back(column, row);
        marks.shownCells = rating.firstSolution;
        // In the editor a background cell is 0, not a cross.
        if (m_doc.IsEditMode())
            std::replace(marks.shownCells.begin(), marks.shownCells.end(), CELL_CROSS, CELL_EMPTY);
        m_doc.MarkCells(marks);
    } else if (answer == CCheckResultDlg::SUGGEST_FIXES_RESULT) {
        OnSuggestFixes();
        return;
    }
    m_doc.PlaceCaret();
}

void CAuthorCommands::OnSuggestFixes() {
    if (!m_doc.Crossword() || !m_doc.IsEditMode() || m_doc.IsSearching())
        return;
    m_doc.HideCaret();
    const std::shared_ptr<const CCrossword> picture = m_doc.Crossword()->MakeCopy();
    FixSuggestions fixes;
    const bool finished =
        RunInBackground(Celvo::tr("Поиск исправлений"), Celvo::tr("Идёт поиск исправлений..."),
                        [&](CStopSignal& stop) { fixes = SuggestFixes(*picture, &stop); });
    if (!m_doc.Crossword()) {
        m_doc.PlaceCaret();
        return;
    }
    if (!finished || fixes.end == FixSuggestions::End::Stopped) {
        emit m_doc.notice(Celvo::tr("Поиск исправлений остановлен, изменений нет."));
        m_doc.PlaceCaret();
        return;
    }
    if (fixes.end != FixSuggestions::End::Suggested || fixes.changes.empty()) {
        ShowText(m_app.m_prompter, FixSummaryText(fixes, WindowLanguage()));
        m_doc.PlaceCaret();
        return;
    }
    CFixListDlg dialog(QString::fromStdString(FixSummaryText(fixes, WindowLanguage())),
                       fixes.changes, m_frame.Window());
    if (m_app.m_prompter.RunDialog(dialog) != QDialog::Accepted || dialog.ChosenIndex() < 0) {
        m_doc.PlaceCaret();
        return;
    }
    const FixChange& change = fixes.changes[std::size_t(dialog.ChosenIndex())];
    m_doc.ChangeCells(
        [&](CCrossword& grid) { grid.m_cells[change.row][change.column] = change.colour; },
        QRect(change.column, change.row, 1, 1));
    m_doc.ClearBlankFlag();
    // Recalculates the clues, marks the document modified and places the caret.
    m_doc.OnCalcNumbers();
    // The cell and the clues it gives are one step, also when the check offered the fix.
    m_doc.EndStep(Celvo::tr("исправление"));
}

} // namespace celvo
