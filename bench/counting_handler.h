#pragma once

#include "solver/search_handler.h"

#include <cstdint>

namespace celvo {

// Answers "Далее" up to the last solution wanted, then "Стоп" (0: no limit); shows nothing,
// as celvo-cli count does without its output.
class CCountingHandler : public ISearchHandler {
public:
    explicit CCountingHandler(std::uint64_t maxSolutions) : m_maxSolutions(maxSolutions) {}

    void ShowSolverMessage(const Notice&) override {}
    void HideProgress() override {}
    void ShowSolution(const CCrossword&) override {}
    SolutionAnswer AskAboutSolution(const CCrossword&) override {
        return m_maxSolutions != 0 && ++m_asked >= m_maxSolutions ? SolutionAnswer::Stop
                                                                  : SolutionAnswer::Next;
    }
    void SaveSolution(const CCrossword&) override {}
    void ShowProgress() override {}
    void EndProgress() override {}

private:
    std::uint64_t m_maxSolutions;
    std::uint64_t m_asked = 0;
};

} // namespace celvo
