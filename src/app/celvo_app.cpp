#include "app/celvo_app.h"

#include "app/commands.h"
#include "app/help.h"
#include "commands/command_groups.h"
#include "dialogs/about_dlg.h"
#include "dialogs/settings_dlg.h"
#include "doc/celvo_doc.h"
#include "view/celvo_view.h"
#include "view/main_frame.h"
#include "view/solving_timer.h"

#include <QLabel>
#include <QStatusBar>

namespace celvo {

CCelvoApp::CCelvoApp(IPrompter& prompter, ISettingsStore& settings)
    : AppState(prompter, settings) {}

CCelvoApp::~CCelvoApp() {
    // The commands and the window go first: they refer to the document. The timer stores its
    // time before either goes.
    m_pSolvingTimer.reset();
    m_pCommands.reset();
    m_pMainFrame.reset();
    m_pDoc.reset();
}

bool CCelvoApp::InitInstance(const FilePathList& arguments) {
    // A row without its handler or rule would be greyed for good, silently; the test of the
    // table says the same for every build.
    Q_ASSERT_X(CommandTableFaults(WindowCommands()).empty(), "CCelvoApp::InitInstance",
               "a command of the table lacks its handler, its enabling rule or its one row");
    m_pDoc = std::make_unique<CCelvoDoc>(*this);
    // The New of start-up: no main window yet, so no dialog and no crossword.
    m_pDoc->OnNewDocument();
    m_pMainFrame = std::make_unique<CMainFrame>(*this, *m_pDoc, WindowCommands(), *this);
    m_pDoc->SetFrame(m_pMainFrame.get());
    m_pCommands = std::make_unique<CCommandGroups>(*m_pDoc, *m_pMainFrame, *this);
    QStatusBar* bar = m_pMainFrame->statusBar();
    auto* timePane = new QLabel(bar);
    // The first permanent pane: the bar's index counts the one message label before it.
    bar->insertPermanentWidget(1, timePane);
    m_pSolvingTimer =
        std::make_unique<CSolvingTimer>(*m_pDoc, m_settings, *m_pMainFrame, *timePane);
    m_pDoc->UpdateTitle();
    ConnectWindow();
    m_pMainFrame->RefreshCommandStates();
    m_pDoc->RollBackInterruptedSaves();

    if (!arguments.isEmpty() && !OpenDocumentFile(arguments.front()))
        return false;
    return true;
}

void CCelvoApp::ConnectWindow() {
    CCelvoDoc& doc = *m_pDoc;
    // A search still running ends first, so the save prompt sees the grid it leaves.
    m_pMainFrame->SetCloseHandler([&doc] {
        doc.CancelSearch();
        return doc.SaveModified();
    });
    m_pMainFrame->SetDropHandler([this](const CFilePath& path) { OpenDocumentFile(path); });
}

void CCelvoApp::OnAppAbout() {
    m_pMainFrame->HideCaret();
    CAboutBox about(m_prompter, m_pMainFrame.get());
    m_prompter.RunDialog(about);
    m_pDoc->PlaceCaret();
}

CCelvoDoc* CCelvoApp::OpenDocumentFile(const CFilePath& path) {
    return m_pCommands->file.OpenDocumentFile(path) ? m_pDoc.get() : nullptr;
}

void CCelvoApp::OnSettings() {
    m_pMainFrame->HideCaret();
    CSettingsDlg dialog(m_options, m_settings, m_pMainFrame.get());
    // The dialog has stored the options on OK; they take effect at once.
    if (m_prompter.RunDialog(dialog) == QDialog::Accepted) {
        m_options = dialog.Options();
        m_player = dialog.Comforts();
        m_pMainFrame->View()->InvalidateAll();
    }
    m_pDoc->PlaceCaret();
}

void CCelvoApp::OnSelectColor(int k) {
    // Only colours the crossword has; colours 0 and 1 exist in every crossword.
    if (m_bCrosswordReady && (k < 2 || k < m_pMainFrame->ColorButtonCount()))
        m_curColor = std::uint8_t(k);
    m_pMainFrame->PressColorButton(m_curColor);
}

} // namespace celvo
