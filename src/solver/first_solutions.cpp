#include "solver/first_solutions.h"

#include "model/crossword.h"

#include <algorithm>

namespace celvo {

namespace {

// Keeps the cells of the first two solutions and stops at the `limit`th (the second for
// `count --max 2`).
class CFirstTwoHandler : public ISearchHandler {
public:
    CFirstTwoHandler(FirstSolutions& out, int limit) : m_out(out), m_limit(limit) {}

    void ShowSolverMessage(const Notice& notice) override {
        if (m_out.clueFault.kind == NoticeKind::None)
            m_out.clueFault = notice;
    }
    void HideProgress() override {}
    void ShowSolution(const CCrossword& solution) override {
        if (m_out.count < 2) {
            std::vector<std::uint8_t>& cells = m_out.count == 0 ? m_out.first : m_out.second;
            const auto& data = solution.m_cells.Data();
            cells.assign(data.begin(), data.end());
        }
        ++m_out.count;
    }
    SolutionAnswer AskAboutSolution(const CCrossword&) override {
        return m_out.count >= m_limit ? SolutionAnswer::Stop : SolutionAnswer::Next;
    }
    void SaveSolution(const CCrossword&) override {}
    void ShowProgress() override {}
    void EndProgress() override {}

private:
    FirstSolutions& m_out;
    int m_limit;
};

} // namespace

FirstSolutions FindFirstTwoSolutions(const CCrossword& crossword, CStopSignal* stop,
                                     SearchTuning tuning) {
    return FindFirstSolutions(crossword, 2, stop, tuning);
}

FirstSolutions FindFirstSolutions(const CCrossword& crossword, int limit, CStopSignal* stop,
                                  SearchTuning tuning) {
    FirstSolutions out;
    CSolutionSearch search(crossword, tuning);
    CFirstTwoHandler handler(out, std::max(limit, 2));
    if (stop)
        stop->Register(search);
    const SearchResult result = search.FindAllSolutions(handler);
    if (stop)
        stop->Unregister(search);
    out.steps = result.steps;
    switch (result.outcome) {
    case SearchOutcome::ClueFault:
        out.end = FirstSolutions::End::ClueFault;
        break;
    case SearchOutcome::StoppedByRequest:
        out.end = FirstSolutions::End::Stopped;
        break;
    default:
        // The other notices (solved, none, all found) are the search's own, not faults.
        out.clueFault = {};
        break;
    }
    return out;
}

std::vector<int> DifferingCells(const FirstSolutions& solutions) {
    std::vector<int> cells;
    if (solutions.count < 2)
        return cells;
    for (std::size_t i = 0; i < solutions.first.size(); ++i) {
        if (solutions.first[i] != solutions.second[i])
            cells.push_back(int(i));
    }
    return cells;
}

} // namespace celvo
