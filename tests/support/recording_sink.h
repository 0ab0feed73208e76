#pragma once

#include "messages/notice_texts.h"
#include "model/crossword_types.h"

#include <string>
#include <vector>

namespace celvo {

// Keeps the text of every notice instead of showing it.
class RecordingSink : public ISolverMessageSink {
public:
    struct Message {
        std::string text;
    };
    void ShowSolverMessage(const Notice& notice) override {
        messages.push_back({NoticeText(notice)});
    }
    std::vector<Message> messages;
};

} // namespace celvo
