#pragma once

#include "model/crossword_types.h"

#include <vector>

namespace celvo {

// Keeps every notice instead of showing it.
class RecordingSink : public ISolverMessageSink {
public:
    struct Message {
        Notice notice;
    };
    void ShowSolverMessage(const Notice& notice) override { messages.push_back({notice}); }
    std::vector<Message> messages;
};

} // namespace celvo
