#pragma once

#include "solver/search_handler.h"

#include <functional>
#include <string>
#include <vector>

namespace celvo {

// A scripted search handler for tests: records every call in order as a line of text and
// answers the solution dialog from a script (Next once the script is used up).
//
// Events: "message <the notice in short>" (NoticeEvent: "message SearchAllFound", "message
// SolveContradiction row 1"), "hide", "show", "ask", "save", "resume", "end". The notices
// themselves are kept in `notices`, the grids shown in `shown`, one text row per grid row.
class CSearchRecorder : public ISearchHandler {
public:
    std::vector<std::string> events;
    std::vector<Notice> notices;
    std::vector<std::vector<std::string>> shown;
    std::vector<SolutionAnswer> script;
    // Each call of FormulaOverBudget: the literals, then the budget.
    std::vector<std::uint64_t> budgetNotes;
    // Called at each question, before the answer is taken from the script; may be empty.
    std::function<void(std::size_t question)> onAsk;

    void ShowSolverMessage(const Notice& notice) override;
    void HideProgress() override;
    void ShowSolution(const CCrossword& solution) override;
    SolutionAnswer AskAboutSolution(const CCrossword& solution) override;
    void SaveSolution(const CCrossword& solution) override;
    void ShowProgress() override;
    void EndProgress() override;
    void FormulaOverBudget(std::uint64_t literals, std::uint64_t budget) override;

    // The kinds of the messages, in order.
    std::vector<NoticeKind> MessageKinds() const;

private:
    std::size_t m_questions = 0;
};

} // namespace celvo
