#pragma once

#include "crossword_types.h"

#include <string>
#include <vector>

// Keeps every solver message instead of showing it.
class RecordingSink : public ISolverMessageSink {
public:
    struct Message {
        std::string text;
        bool closeProgress;
    };
    void ShowSolverMessage(const std::string& text, bool closeProgress) override {
        messages.push_back({text, closeProgress});
    }
    std::vector<Message> messages;
};
