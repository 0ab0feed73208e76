// View > Language.

#include "app/celvo_app.h"

#include "messages/window_tr.h"
#include "platform/stored_settings.h"
#include "view/main_frame.h"

namespace celvo {

LanguageChoice CCelvoApp::LanguageSetting() const {
    return ReadLanguageChoice(m_settings);
}

void CCelvoApp::OnSelectLanguage(LanguageChoice choice) {
    if (choice == LanguageSetting())
        return;
    WriteLanguageChoice(m_settings, choice);
    m_pMainFrame->RefreshCommandStates();
    // Every text of the window is built once at start, so the new language shows from the next.
    if (ChosenLanguage(choice) != m_runningLanguage)
        m_prompter.ShowMessage(Celvo::tr("Язык окна сменится при следующем запуске программы.\n"
                                         "The window's language changes at the next start."),
                               PromptButtons::Ok, PromptIcon::Information);
}

} // namespace celvo
