#include "message_box_sink.h"

void MessageBoxSink::ShowSolverMessage(const std::string& text, bool /*closeProgress*/) {
    m_prompter.ShowMessage(QString::fromStdString(text), PromptButtons::Ok,
                           PromptIcon::Exclamation);
}
