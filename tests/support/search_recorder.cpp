#include "search_recorder.h"

#include "crossword_builders.h"
#include "notice_fixtures.h"

namespace celvo {

void CSearchRecorder::ShowSolverMessage(const Notice& notice) {
    events.push_back("message " + NoticeEvent(notice));
    notices.push_back(notice);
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

std::vector<NoticeKind> CSearchRecorder::MessageKinds() const {
    std::vector<NoticeKind> kinds;
    for (const Notice& notice : notices)
        kinds.push_back(notice.kind);
    return kinds;
}

} // namespace celvo
