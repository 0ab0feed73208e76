#include "sheet/sheet_solution.h"

#include "solver/propagate.h"
#include "solver/solution_search.h"

#include <vector>

namespace celvo {

namespace {

// A line's filled entries, packed, with the user's marks taken off.
std::vector<ClueEntry> Runs(const ClueEntry* slots, int depth) {
    std::vector<ClueEntry> runs;
    for (int s = 0; s < depth; ++s) {
        if (slots[s].IsFilled())
            runs.push_back({slots[s].Length(), slots[s].color});
    }
    return runs;
}

} // namespace

bool CellsGiveTheClues(const CCrossword& crossword) {
    const auto drawn = crossword.MakeCopy();
    drawn->CalcClues();
    for (int c = 0; c < crossword.m_nCols; ++c) {
        if (Runs(drawn->m_colClues[c], drawn->m_nTopDepth) !=
            Runs(crossword.m_colClues[c], crossword.m_nTopDepth))
            return false;
    }
    for (int r = 0; r < crossword.m_nRows; ++r) {
        if (Runs(drawn->m_rowClues[r], drawn->m_nLeftDepth) !=
            Runs(crossword.m_rowClues[r], crossword.m_nLeftDepth))
            return false;
    }
    return true;
}

namespace {

class CSilentSink : public ISolverMessageSink {
public:
    void ShowSolverMessage(const Notice&) override {}
};

// Keeps the first solution and stops at the second.
class CUniqueSolutionHandler : public ISearchHandler {
public:
    void ShowSolverMessage(const Notice&) override {}
    void HideProgress() override {}
    void ShowSolution(const CCrossword& solution) override {
        if (!m_first)
            m_first = solution.m_cells;
    }
    SolutionAnswer AskAboutSolution(const CCrossword&) override {
        return ++m_asked >= 2 ? SolutionAnswer::Stop : SolutionAnswer::Next;
    }
    void SaveSolution(const CCrossword&) override {}
    void ShowProgress() override {}
    void EndProgress() override {}

    std::optional<CellGrid<std::uint8_t>> m_first;

private:
    int m_asked = 0;
};

// Background as 0, whether the solver crossed it or not.
CellGrid<std::uint8_t> Cleaned(CellGrid<std::uint8_t> cells) {
    for (std::uint8_t& cell : cells.Data()) {
        if (cell == CELL_CROSS)
            cell = CELL_EMPTY;
    }
    return cells;
}

} // namespace

std::optional<CellGrid<std::uint8_t>> FindSheetSolution(const CCrossword& crossword, bool search) {
    if (CellsGiveTheClues(crossword))
        return Cleaned(crossword.m_cells);
    const auto empty = crossword.MakeCopy();
    empty->m_cells = CellGrid<std::uint8_t>(crossword.m_nRows, crossword.m_nCols, CELL_EMPTY);
    const auto logic = empty->MakeCopy();
    CSilentSink sink;
    if (CheckAndPropagate(*logic, sink).code == SolveResult::SOLVED)
        return Cleaned(logic->m_cells);
    if (!search)
        return std::nullopt;
    CUniqueSolutionHandler handler;
    const SearchResult result = CSolutionSearch(*empty).FindAllSolutions(handler);
    const bool unique = result.outcome == SearchOutcome::SolvedByPropagation ||
                        (result.outcome == SearchOutcome::Finished && result.solutions == 1);
    if (!unique || !handler.m_first)
        return std::nullopt;
    return Cleaned(*handler.m_first);
}

} // namespace celvo
