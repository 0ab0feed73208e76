// File > "Печать..." and "Экспорт в PDF...": the crossword as a printable sheet.

#include "commands/print_commands.h"

#include "commands/sheet_painter.h"
#include "doc/celvo_doc.h"
#include "messages/format_texts.h"
#include "messages/window_messages.h"
#include "platform/ui_text.h"
#include "res/app_strings.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_solution.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace celvo {

namespace {

constexpr const char* PDF_FILTER_NAME = QT_TRANSLATE_NOOP("Celvo", "Файлы PDF (*.pdf)");
constexpr const char* PDF_SUFFIX = "pdf";

// The details heading the sheet: a crossword without a title of its own (an .nmg file has none)
// is headed by its file's name, without the extension, so a printed page says what it is.
PuzzleInfo SheetInfo(const CCelvoDoc& doc) {
    PuzzleInfo info = doc.Info();
    const CFilePath& file = doc.PathName();
    if (!info.title.empty() || file.IsEmpty())
        return info;
    QString name = file.ShownFileName();
    const QByteArray suffix = file.Suffix();
    if (!suffix.isEmpty() && name.size() > suffix.size() + 1)
        name.chop(QString::fromUtf8(suffix).size() + 1);
    info.title = name.toStdString();
    return info;
}

} // namespace

bool CPrintCommands::AskSheetSolution(std::optional<CellGrid<std::uint8_t>>& solution) {
    // The window offers only a solution it knows at once; the search could take long.
    std::optional<CellGrid<std::uint8_t>> known = FindSheetSolution(*m_doc.Crossword(), false);
    if (!known)
        return true;
    const PromptAnswer answer = m_app.m_prompter.ShowMessage(
        UiText(SHEET_SOLUTION_QUESTION), PromptButtons::YesNoCancel, PromptIcon::Question);
    if (answer == PromptAnswer::Cancel)
        return false;
    if (answer == PromptAnswer::Yes)
        solution = std::move(known);
    return true;
}

void CPrintCommands::OnPrint() {
    const CCrossword* crossword = m_doc.Crossword();
    if (!crossword)
        return;
    m_doc.HideCaret();
    std::optional<CellGrid<std::uint8_t>> solution;
    if (!AskSheetSolution(solution)) {
        m_doc.PlaceCaret();
        return;
    }
    const PuzzleInfo info = SheetInfo(m_doc);
    const SheetPaper paper =
        BestA4(*crossword, solution ? SolutionHeading(info, WindowLanguage()) : info);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_doc.Name());
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4),
                    paper.width > paper.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, m_frame.Window());
    if (m_app.m_prompter.RunDialog(dialog) == QDialog::Accepted &&
        !PaintSheet(printer, *crossword, info, solution ? &*solution : nullptr))
        m_app.m_prompter.ShowMessage(UiText(PRINT_FAILED_MESSAGE), PromptButtons::Ok,
                                     PromptIcon::Exclamation);
    m_doc.PlaceCaret();
}

void CPrintCommands::OnExportPdf() {
    const CCrossword* crossword = m_doc.Crossword();
    if (!crossword)
        return;
    m_doc.HideCaret();
    const QString filter =
        UiText(PDF_FILTER_NAME) + QStringLiteral(";;") + UiText(ALL_FILES_FILTER);
    // Beside the crossword's file and named after it, as Save As names a new file.
    const CFilePath& file = m_doc.PathName();
    QString suggestion = file.IsEmpty() ? m_doc.Name() : file.Shown();
    const QByteArray suffix = file.Suffix();
    if (!suffix.isEmpty())
        suggestion.chop(QString::fromUtf8(suffix).size() + 1);
    suggestion += QLatin1Char('.') + QLatin1String(PDF_SUFFIX);
    CFilePath path = PathFromDialog(
        m_app.m_prompter.GetSaveFileName(UiText(SAVE_DIALOG_TITLE), filter, suggestion));
    std::optional<CellGrid<std::uint8_t>> solution;
    if (path.IsEmpty() || !AskSheetSolution(solution)) {
        m_doc.PlaceCaret();
        return;
    }
    if (path.Suffix().isEmpty())
        path = path.WithAppended(QByteArray(".") + PDF_SUFFIX);
    QString error;
    if (!WriteSheetPdf(path, *crossword, SheetInfo(m_doc), solution ? &*solution : nullptr, error))
        m_app.m_prompter.ShowMessage(error, PromptButtons::Ok, PromptIcon::Exclamation);
    m_doc.PlaceCaret();
}

} // namespace celvo
