// File > Import and File > Export: a 16-colour BMP picture to a crossword and back.

#include "commands/exchange_commands.h"

#include "bmp/bmp_export.h"
#include "bmp/bmp_file.h"
#include "commands/user_palette.h"
#include "messages/window_messages.h"
#include "platform/stored_settings.h"
#include "platform/ui_text.h"
#include "res/app_strings.h"

namespace celvo {

namespace {

constexpr const char* BMP_FILTER_NAME = QT_TRANSLATE_NOOP("Celvo", "Точечные рисунки (*.bmp)");
constexpr const char* BMP_SUFFIX = "bmp";

QString BmpFilter() {
    return UiText(BMP_FILTER_NAME) + QStringLiteral(";;") + UiText(ALL_FILES_FILTER);
}

} // namespace

BmpFallbackPalette UserDefaultPalette(const ISettingsStore& settings) {
    const DefaultPalette stored = ReadDefaultPalette(settings);
    BmpFallbackPalette palette;
    palette.nColors = stored.count;
    palette.colors = stored.colors;
    return palette;
}

void CExchangeCommands::OnImportBmp() {
    m_doc.HideCaret();
    if (!m_doc.SaveModified()) {
        m_doc.PlaceCaret();
        return;
    }
    // The document lets go of its file before the picture is chosen; the crossword stays.
    m_doc.DetachFile();

    const CFilePath path =
        PathFromDialog(m_app.m_prompter.GetOpenFileName(UiText(OPEN_DIALOG_TITLE), BmpFilter()));
    if (path.IsEmpty()) {
        m_doc.PlaceCaret();
        return;
    }
    m_doc.RollBackInterruptedSaveOf(path);
    const BmpLoad load = LoadBmpFile(path.LocalPath());
    if (!load.picture) {
        m_app.m_prompter.ShowMessage(NoticeMessage(load.notice), PromptButtons::Ok,
                                     PromptIcon::Exclamation);
        m_doc.PlaceCaret();
        return;
    }

    m_doc.InstallCrossword(
        BuildImportedCrossword(*load.picture, UserDefaultPalette(m_app.m_settings)), false,
        CFilePath());
    // A picture of nothing but background has no clues: the user draws first.
    if (m_doc.Crossword()->m_nLeftDepth == 0)
        m_doc.OnStartEditing();
    m_doc.ResetHistory();
}

void CExchangeCommands::OnExportBmp() {
    const CCrossword* crossword = m_doc.Crossword();
    if (!crossword)
        return;
    m_doc.HideCaret();
    CFilePath path = PathFromDialog(
        m_app.m_prompter.GetSaveFileName(UiText(SAVE_DIALOG_TITLE), BmpFilter(), QString()));
    if (!path.IsEmpty()) {
        if (path.Suffix().isEmpty())
            path = path.WithAppended(QByteArray(".") + BMP_SUFFIX);
        Notice error;
        if (!WriteBmpFile(*crossword, path.LocalPath(), &error))
            m_app.m_prompter.ShowMessage(NoticeMessage(error), PromptButtons::Ok,
                                         PromptIcon::Exclamation);
    }
    m_doc.PlaceCaret();
}

} // namespace celvo
