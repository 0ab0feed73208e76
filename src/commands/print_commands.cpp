// File > "Печать..." and "Экспорт в PDF...": the crossword as a printable sheet.

#include "doc/celvo_doc.h"

#include "commands/sheet_painter.h"
#include "messages/format_texts.h"
#include "messages/window_messages.h"
#include "res/app_strings.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_solution.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace celvo {

namespace {

constexpr const char* PDF_FILTER_NAME = "Файлы PDF (*.pdf)";
constexpr const char* PDF_SUFFIX = "pdf";

} // namespace

bool CCelvoDoc::AskSheetSolution(std::optional<CellGrid<std::uint8_t>>& solution) {
    // The window offers only a solution it knows at once; the search could take long.
    std::optional<CellGrid<std::uint8_t>> known = FindSheetSolution(*m_pCrossword, false);
    if (!known)
        return true;
    const PromptAnswer answer =
        m_app.m_prompter.ShowMessage(QString::fromUtf8(SHEET_SOLUTION_QUESTION),
                                     PromptButtons::YesNoCancel, PromptIcon::Question);
    if (answer == PromptAnswer::Cancel)
        return false;
    if (answer == PromptAnswer::Yes)
        solution = std::move(known);
    return true;
}

void CCelvoDoc::OnPrint() {
    if (!m_pCrossword)
        return;
    HideCaret();
    std::optional<CellGrid<std::uint8_t>> solution;
    if (!AskSheetSolution(solution)) {
        PlaceCaret();
        return;
    }
    const PuzzleInfo& info = m_info;
    const SheetPaper paper =
        BestA4(*m_pCrossword, solution ? SolutionHeading(info, WindowLanguage()) : info);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_strName);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4),
                    paper.width > paper.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, m_frame ? m_frame->Window() : nullptr);
    if (m_app.m_prompter.RunDialog(dialog) == QDialog::Accepted &&
        !PaintSheet(printer, *m_pCrossword, info, solution ? &*solution : nullptr))
        m_app.m_prompter.ShowMessage(QString::fromUtf8(PRINT_FAILED_MESSAGE), PromptButtons::Ok,
                                     PromptIcon::Exclamation);
    PlaceCaret();
}

void CCelvoDoc::OnExportPdf() {
    if (!m_pCrossword)
        return;
    HideCaret();
    const QString filter = QString::fromUtf8(PDF_FILTER_NAME) + QStringLiteral(";;") +
                           QString::fromUtf8(ALL_FILES_FILTER);
    // Beside the crossword's file and named after it, as Save As names a new file.
    QString suggestion = m_pathName.IsEmpty() ? m_strName : m_pathName.Shown();
    const QByteArray suffix = m_pathName.Suffix();
    if (!suffix.isEmpty())
        suggestion.chop(QString::fromUtf8(suffix).size() + 1);
    suggestion += QLatin1Char('.') + QLatin1String(PDF_SUFFIX);
    CFilePath path = PathFromDialog(
        m_app.m_prompter.GetSaveFileName(QString::fromUtf8(SAVE_DIALOG_TITLE), filter, suggestion));
    std::optional<CellGrid<std::uint8_t>> solution;
    if (path.IsEmpty() || !AskSheetSolution(solution)) {
        PlaceCaret();
        return;
    }
    if (path.Suffix().isEmpty())
        path = path.WithAppended(QByteArray(".") + PDF_SUFFIX);
    QString error;
    if (!WriteSheetPdf(path, *m_pCrossword, m_info, solution ? &*solution : nullptr, error))
        m_app.m_prompter.ShowMessage(error, PromptButtons::Ok, PromptIcon::Exclamation);
    PlaceCaret();
}

} // namespace celvo
