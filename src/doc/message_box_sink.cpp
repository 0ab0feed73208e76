#include "doc/message_box_sink.h"

#include "messages/window_messages.h"

namespace celvo {

void MessageBoxSink::ShowSolverMessage(const Notice& notice) {
    m_prompter.ShowMessage(NoticeMessage(notice), PromptButtons::Ok, PromptIcon::Exclamation);
}

} // namespace celvo
