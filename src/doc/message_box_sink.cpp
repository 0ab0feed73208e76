#include "doc/message_box_sink.h"

#include "messages/window_messages.h"

namespace celvo {

void MessageBoxSink::ShowSolverMessage(const Notice& notice) {
    m_prompter.ShowMessage(NoticeMessage(notice), PromptButtons::Ok, PromptIcon::Exclamation);
}

void ShowText(IPrompter& prompter, const std::string& text) {
    if (!text.empty())
        prompter.ShowMessage(QString::fromStdString(text), PromptButtons::Ok, PromptIcon::None);
}

} // namespace celvo
