#pragma once

#include "model/crossword_types.h"
#include "platform/prompter.h"

#include <string>

namespace celvo {

// The solver's messages as message boxes with an OK button.
class MessageBoxSink : public ISolverMessageSink {
public:
    explicit MessageBoxSink(IPrompter& prompter) : m_prompter(prompter) {}
    void ShowSolverMessage(const Notice& notice) override;

private:
    IPrompter& m_prompter;
};

// A text the core worded (already in the window's language) as a message box with an OK button;
// nothing for an empty text.
void ShowText(IPrompter& prompter, const std::string& text);

} // namespace celvo
