// File > New, Open and the recent files.

#include "commands/file_commands.h"

#include "dialogs/crossword_params_dlg.h"
#include "dialogs/palette_dlg.h"
#include "dialogs/puzzle_pick_dlg.h"
#include "doc/puzzle_file_texts.h"
#include "formats/puzzle_formats.h"
#include "platform/recent_files.h"
#include "platform/ui_text.h"
#include "res/app_strings.h"

#include <algorithm>

namespace celvo {

void CFileCommands::OnFileNew() {
    if (!m_doc.SaveModified())
        return;
    m_doc.OnNewDocument();
    m_frame.HideCaret();
    CCrosswordParamsDlg params(m_app, m_frame.Window());
    if (m_app.m_prompter.RunDialog(params) == QDialog::Accepted) {
        CPaletteDlg palette(m_app, m_frame.Window());
        if (m_app.m_prompter.RunDialog(palette) == QDialog::Accepted)
            m_doc.InstallCrossword(std::make_unique<CCrossword>(params.m_nCols, params.m_nRows,
                                                                params.m_nLeftDepth,
                                                                params.m_nTopDepth, palette.m_count,
                                                                palette.m_colors.data()),
                                   true, CFilePath());
    }
    m_doc.PlaceCaret();
    m_doc.UpdateTitle();
}

void CFileCommands::OnFileOpen() {
    const CFilePath path = PathFromDialog(
        m_app.m_prompter.GetOpenFileName(UiText(OPEN_DIALOG_TITLE), OpenFileFilter()));
    if (path.IsEmpty())
        return;
    OpenDocumentFile(path);
}

bool CFileCommands::OpenDocumentFile(const CFilePath& path) {
    return m_doc.SaveModified() && OpenSaved(path);
}

bool CFileCommands::OpenSaved(const CFilePath& path) {
    std::size_t puzzle = 0;
    if (!PickPuzzle(path, puzzle)) {
        m_doc.PlaceCaret();
        return false;
    }
    return OpenPuzzle(path, puzzle);
}

bool CFileCommands::OpenPuzzle(const CFilePath& path, std::size_t puzzle) {
    const bool opened = m_doc.OnOpenDocument(path, puzzle);
    m_doc.PlaceCaret();
    m_doc.UpdateTitle();
    return opened;
}

bool CFileCommands::PickPuzzle(const CFilePath& path, std::size_t& index) {
    index = 0;
    const std::string local = path.LocalPath();
    const IPuzzleFormat* format = FindFormatForPath(local);
    if (!format || format == &NmgFormat())
        return true;
    // A file refused here is refused again, with its message, by the open itself.
    const PuzzleListOutcome listed = ListPuzzleFile(local, format);
    const auto openable =
        std::count_if(listed.entries.begin(), listed.entries.end(),
                      [](const PuzzleEntry& e) { return e.fault.kind == FormatNoticeKind::None; });
    if (listed.status != LoadStatus::Ok || openable < 2)
        return true;
    m_frame.HideCaret();
    CPuzzlePickDlg pick(path.ShownFileName(), listed.entries, m_frame.Window());
    if (m_app.m_prompter.RunDialog(pick) != QDialog::Accepted || pick.ChosenIndex() < 0)
        return false;
    index = std::size_t(pick.ChosenIndex());
    return true;
}

void CFileCommands::OnOpenRecentFile(int index) {
    const FilePathList files = m_app.m_settings.RecentFiles();
    if (index < 0 || index >= files.size())
        return;
    const CFilePath path = files[index];
    if (!m_doc.SaveModified())
        return;
    std::size_t puzzle = 0;
    if (!PickPuzzle(path, puzzle)) {
        m_doc.PlaceCaret();
        return;
    }
    // A file that no longer opens leaves the list, as it would only fail again.
    if (!OpenPuzzle(path, puzzle))
        m_app.m_settings.SetRecentFiles(WithoutRecentFile(m_app.m_settings.RecentFiles(), path));
}

} // namespace celvo
