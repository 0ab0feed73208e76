#include "message_box_sink.h"

#include "window_messages.h"

void MessageBoxSink::ShowSolverMessage(const Notice& notice) {
    m_prompter.ShowMessage(NoticeMessage(notice), PromptButtons::Ok, PromptIcon::Exclamation);
}
