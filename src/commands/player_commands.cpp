// The solver's comforts of the Edit menu.

#include "commands/player_commands.h"

#include "commands/background_job.h"
#include "doc/cell_marks.h"
#include "doc/message_box_sink.h"
#include "messages/notice_texts_player.h"
#include "messages/window_messages.h"
#include "messages/window_tr.h"
#include "platform/prompter.h"
#include "platform/ui_text.h"
#include "solver/make_unique.h"
#include "solver/progress_check.h"

#include <algorithm>

namespace celvo {

void CPlayerCommands::OnCheckProgress() {
    if (!m_doc.Crossword() || m_doc.IsEditMode() || m_doc.IsSearching())
        return;
    m_doc.HideCaret();
    // The worker checks a copy; the document is not touched while it runs.
    const std::shared_ptr<const CCrossword> copy = m_doc.Crossword()->MakeCopy();
    ProgressCheck check;
    const bool finished =
        RunDocumentJob(m_doc, m_frame.Window(), Celvo::tr("Проверка решения"),
                       Celvo::tr("Идёт проверка решения..."),
                       [&](CStopSignal& stop) { check = CheckProgress(*copy, &stop); });
    if (!m_doc.Crossword()) {
        m_doc.PlaceCaret();
        return;
    }
    if (!finished || check.end == ProgressCheck::End::Stopped) {
        emit m_doc.notice(Celvo::tr("Проверка решения остановлена, итога нет."));
        m_doc.PlaceCaret();
        return;
    }
    if (check.end == ProgressCheck::End::ClueFault) {
        MessageBoxSink(m_app.m_prompter).ShowSolverMessage(check.clueFault);
        m_doc.PlaceCaret();
        return;
    }
    // The outlines are on screen while the message says what they are.
    CellMarks marks;
    marks.wrong = true;
    for (const ProgressCheck::Cell& cell : check.wrong)
        marks.cells.emplace_back(cell.column, cell.row);
    m_doc.MarkCells(marks);
    ShowText(m_app.m_prompter, ProgressCheckText(check, WindowLanguage()));
    m_doc.PlaceCaret();
}

void CPlayerCommands::OnMakeUnique() {
    if (!m_doc.Crossword() || !m_doc.IsEditMode() || m_doc.IsSearching())
        return;
    m_doc.HideCaret();
    const std::shared_ptr<const CCrossword> picture = m_doc.Crossword()->MakeCopy();
    MadeUnique made;
    const bool finished =
        RunDocumentJob(m_doc, m_frame.Window(), Celvo::tr("Однозначный рисунок"),
                       Celvo::tr("Идёт поиск изменений рисунка..."), [&](CStopSignal& stop) {
                           made = MakeUnique(*picture, MAKE_UNIQUE_LIMIT, &stop);
                       });
    if (!m_doc.Crossword()) {
        m_doc.PlaceCaret();
        return;
    }
    if (!finished || made.end == MadeUnique::End::Stopped) {
        emit m_doc.notice(Celvo::tr("Поиск изменений остановлен, рисунок не изменён."));
        m_doc.PlaceCaret();
        return;
    }
    const std::string text = MadeUniqueText(made, MAKE_UNIQUE_LIMIT, WindowLanguage());
    const bool offered = !made.changes.empty() && (made.end == MadeUnique::End::Unique ||
                                                   made.end == MadeUnique::End::LimitReached);
    if (!offered) {
        if (made.end == MadeUnique::End::ClueFault)
            MessageBoxSink(m_app.m_prompter).ShowSolverMessage(made.clueFault);
        else
            ShowText(m_app.m_prompter, text);
        m_doc.PlaceCaret();
        return;
    }
    // The changed picture is shown, its changed cells outlined, while the user decides; the
    // document itself changes only on Yes.
    CellMarks marks;
    std::vector<std::uint8_t> shown = picture->m_cells.Data();
    const int cols = picture->m_nCols;
    for (const FixChange& change : made.changes) {
        shown[std::size_t(change.row) * std::size_t(cols) + std::size_t(change.column)] =
            change.colour;
        const QPoint cell(change.column, change.row);
        if (std::find(marks.cells.begin(), marks.cells.end(), cell) == marks.cells.end())
            marks.cells.push_back(cell);
    }
    marks.shownCells = shown;
    m_doc.MarkCells(marks);
    const QString question = QString::fromStdString(text) + QStringLiteral("\n\n") +
                             Celvo::tr("Применить эти изменения к рисунку?");
    const PromptAnswer answer =
        m_app.m_prompter.ShowMessage(question, PromptButtons::YesNo, PromptIcon::Question);
    m_doc.MarkCells({});
    if (answer != PromptAnswer::Yes || !m_doc.Crossword()) {
        m_doc.PlaceCaret();
        return;
    }
    m_doc.ChangeCells([&](CCrossword& grid) {
        for (const FixChange& change : made.changes)
            grid.m_cells[change.row][change.column] = change.colour;
    });
    m_doc.ClearBlankFlag();
    // Recalculates the clues, marks the document modified and places the caret.
    m_doc.OnCalcNumbers();
    // The cells and the clues they give are one step.
    m_doc.EndStep(Celvo::tr("сделать однозначным"));
}

} // namespace celvo
