#pragma once

#include "model/crossword_types.h"
#include "platform/prompter.h"

namespace celvo {

// The solver's messages as message boxes with an OK button.
class MessageBoxSink : public ISolverMessageSink {
public:
    explicit MessageBoxSink(IPrompter& prompter) : m_prompter(prompter) {}
    void ShowSolverMessage(const Notice& notice) override;

private:
    IPrompter& m_prompter;
};

} // namespace celvo
