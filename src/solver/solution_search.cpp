#include "solution_search.h"

#include "crossword.h"
#include "search_grid.h"
#include "solve_message.h"

#include <string>
#include <vector>

namespace {

// Colours in increasing order, then background: the order in which a branching cell is tried.
CellMask NextValue(CellMask untried) {
    const CellMask colours = untried & CellMask(~BACKGROUND_BIT);
    return colours ? CellMask(colours & -colours) : BACKGROUND_BIT;
}

// The branching steps, each a frame on an explicit stack instead of a recursive call.
class CBranchSearch {
public:
    CBranchSearch(CCrossword& copy, ISearchHandler& handler, std::atomic<std::int32_t>& stops)
        : m_copy(copy), m_handler(handler), m_stopRequests(stops), m_grid(copy) {}

    BranchOutcome SearchBranch();

private:
    struct Step {
        std::int32_t cell;     // the branching cell
        CellMask untried;      // its values not tried yet
        std::size_t trailMark; // the trail as this step's propagation left it
    };

    // Gives the top step's branching cell its next value, dropping the steps that have none
    // left. False when the last step is done.
    bool NextBranch();

    CCrossword& m_copy;
    ISearchHandler& m_handler;
    std::atomic<std::int32_t>& m_stopRequests;
    CSearchGrid m_grid;
    std::vector<Step> m_steps;
};

BranchOutcome CBranchSearch::SearchBranch() {
    BranchOutcome outcome;
    do {
        ++outcome.steps;
        if (!m_grid.Propagate())
            continue; // a contradiction below the first step: no solution on this branch
        // Every cell from the enclosing branching cell on is settled already.
        const int limit = m_steps.empty() ? m_grid.CellCount() : m_steps.back().cell;
        const int cell = m_grid.LastUndetermined(limit);
        if (cell < 0) {
            m_grid.CopyCellsTo(m_copy);
            if (OfferSolution(m_copy, m_handler) == SolutionAnswer::Stop) {
                outcome.end = BranchOutcome::End::StoppedInDialog;
                return outcome;
            }
            ++outcome.accepted;
            continue;
        }
        // Stuck: the one place where a stop request is looked at.
        if (m_stopRequests.load() != 0) {
            m_stopRequests.fetch_sub(1);
            outcome.end = BranchOutcome::End::StoppedByRequest;
            return outcome;
        }
        m_steps.push_back({cell, m_grid.Mask(cell), m_grid.TrailMark()});
    } while (NextBranch());
    return outcome;
}

bool CBranchSearch::NextBranch() {
    while (!m_steps.empty()) {
        Step& step = m_steps.back();
        m_grid.UndoTo(step.trailMark);
        if (step.untried != 0) {
            const CellMask value = NextValue(step.untried);
            step.untried &= CellMask(~value);
            m_grid.Fix(step.cell, value);
            return true;
        }
        m_steps.pop_back();
    }
    return false;
}

} // namespace

CSolutionSearch::CSolutionSearch(const CCrossword& crossword) : m_pCopy(crossword.MakeCopy()) {}

CSolutionSearch::~CSolutionSearch() = default;

SearchResult CSolutionSearch::FindAllSolutions(ISearchHandler& handler) {
    return RunSearchSteps(*m_pCopy, handler, [&](CCrossword& copy) {
        return CBranchSearch(copy, handler, m_nStopRequests).SearchBranch();
    });
}

SolutionAnswer OfferSolution(const CCrossword& solution, ISearchHandler& handler) {
    handler.HideProgress();
    handler.ShowSolution(solution);
    SolutionAnswer answer;
    while ((answer = handler.AskAboutSolution(solution)) == SolutionAnswer::Save)
        handler.SaveSolution(solution);
    if (answer != SolutionAnswer::Next)
        return SolutionAnswer::Stop;
    handler.ShowProgress();
    return SolutionAnswer::Next;
}

SearchResult RunSearchSteps(CCrossword& copy, ISearchHandler& handler,
                            const std::function<BranchOutcome(CCrossword&)>& branch) {
    const SolveResult first = copy.CheckAndPropagate(true, handler);
    switch (first.code) {
    case SolveResult::CLUES_FAILED:
        return {SearchOutcome::ClueFault, 0, 0};
    case SolveResult::CONTRADICTION:
        handler.ShowSolverMessage(SolveMessage(first), true);
        return {SearchOutcome::Contradiction, 0, 0};
    case SolveResult::SOLVED:
        handler.ShowSolution(copy);
        handler.ShowSolverMessage(SOLVED_BY_PROPAGATION_MESSAGE, true);
        return {SearchOutcome::SolvedByPropagation, 1, 0};
    default:
        break;
    }

    const BranchOutcome below = branch(copy);
    SearchResult result{SearchOutcome::Finished, below.accepted, below.steps};
    switch (below.end) {
    case BranchOutcome::End::StoppedByRequest:
        // The user closed the progress display to ask for this: nothing more to show.
        result.outcome = SearchOutcome::StoppedByRequest;
        return result;
    case BranchOutcome::End::StoppedInDialog:
        handler.EndProgress();
        result.outcome = SearchOutcome::StoppedInDialog;
        ++result.solutions; // the one the user stopped at was shown too
        return result;
    case BranchOutcome::End::Finished:
        break;
    }
    handler.EndProgress();
    const char* message = below.accepted >= 2   ? ALL_SOLUTIONS_FOUND_MESSAGE
                          : below.accepted == 1 ? ONE_SOLUTION_FOUND_MESSAGE
                                                : NO_SOLUTION_MESSAGE;
    handler.ShowSolverMessage(message, false);
    return result;
}
