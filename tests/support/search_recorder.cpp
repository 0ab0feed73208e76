#include "search_recorder.h"

#include "crossword_builders.h"
#include "messages/notice_texts.h"

namespace celvo {

void CSearchRecorder::ShowSolverMessage(const Notice& notice) {
    events.push_back("message " + NoticeText(notice));
}

void CSearchRecorder::HideProgress() {
    events.push_back("hide");
}

void CSearchRecorder::ShowSolution(const CCrossword& solution) {
    events.push_back("show");
    shown.push_back(GridText(solution));
}

SolutionAnswer CSearchRecorder::AskAboutSolution(const CCrossword&) {
    events.push_back("ask");
    const std::size_t question = m_questions++;
    if (onAsk)
        onAsk(question);
    return question < script.size() ? script[question] : SolutionAnswer::Next;
}

void CSearchRecorder::SaveSolution(const CCrossword&) {
    events.push_back("save");
}

void CSearchRecorder::ShowProgress() {
    events.push_back("resume");
}

void CSearchRecorder::EndProgress() {
    events.push_back("end");
}

void CSearchRecorder::FormulaOverBudget(std::uint64_t literals, std::uint64_t budget) {
    budgetNotes.push_back(literals);
    budgetNotes.push_back(budget);
}

std::vector<std::string> CSearchRecorder::Messages() const {
    std::vector<std::string> messages;
    for (const std::string& event : events) {
        if (event.starts_with("message "))
            messages.push_back(event.substr(8));
    }
    return messages;
}

} // namespace celvo
