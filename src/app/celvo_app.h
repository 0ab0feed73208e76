#pragma once

#include "messages/ui_language.h"
#include "platform/app_state.h"
#include "platform/file_path.h"

#include <QString>

#include <memory>

namespace celvo {

class CCelvoDoc;
class CMainFrame;
struct CCommandGroups;
class CSolvingTimer;

// The application object: owns the shared state, the one document, the main window and the
// command handlers, routes the application's own commands (About, settings, the colours, the
// language) and starts up from the command line.
class CCelvoApp : public AppState {
public:
    // Reads "Options" from `settings`.
    CCelvoApp(IPrompter& prompter, ISettingsStore& settings);
    ~CCelvoApp();
    CCelvoApp(const CCelvoApp&) = delete;
    CCelvoApp& operator=(const CCelvoApp&) = delete;

    // Builds the document and the main window, then opens the file of the command line
    // (`arguments` without the program's name, as the system's bytes) if one is given. False
    // when that file could not be opened: the program then ends. The window is not shown here.
    bool InitInstance(const FilePathList& arguments);

    // The framework's open of a named file (dropped files, the command line), asking to save
    // unsaved work first. Null result: not opened (cancelled at the save prompt, or the file
    // refused).
    CCelvoDoc* OpenDocumentFile(const CFilePath& path);
    void OnAppAbout();
    // Colour k (0..15) becomes the drawing colour if the crossword has it.
    void OnSelectColor(int k);
    // View > Settings: the options dialog; OK stores and applies its options, Cancel nothing.
    void OnSettings();

    // View > Language: stores the choice; the window changes its language at the next start.
    void OnSelectLanguage(LanguageChoice choice);
    LanguageChoice LanguageSetting() const;
    // The language the window shows, as main() chose it at start.
    UiLanguage RunningLanguage() const { return m_runningLanguage; }
    void SetRunningLanguage(UiLanguage language) { m_runningLanguage = language; }

    CCelvoDoc& Document() const { return *m_pDoc; }
    CMainFrame& MainFrame() const { return *m_pMainFrame; }
    CCommandGroups& Commands() const { return *m_pCommands; }
    CSolvingTimer& SolvingTimer() const { return *m_pSolvingTimer; }

private:
    void ConnectWindow();

    std::unique_ptr<CCelvoDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CCommandGroups> m_pCommands;
    std::unique_ptr<CSolvingTimer> m_pSolvingTimer;
    UiLanguage m_runningLanguage = UiLanguage::Russian;
};

} // namespace celvo
