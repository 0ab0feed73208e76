#include "solver/solution_search.h"

#include "model/crossword.h"
#include "solver/propagate.h"
#include "solver/sat_check.h"
#include "solver/search_grid.h"
#include "solver/subtree_check.h"

#include <algorithm>
#include <string>
#include <vector>

namespace celvo {

namespace {

// Search nodes after which the probing check hands a question over to the satisfiability
// solver (measured on the benchmark).
constexpr std::uint64_t PROBE_NODES_BEFORE_SOLVER = 10;
constexpr std::uint64_t PROBE_NODES_WITH_SOLVER = 2;
// Branching steps after which a search counts as long: most crosswords need fewer, and each
// takes one propagation.
constexpr std::uint64_t STEPS_BEFORE_LONG = 100;

// The branching steps, each a frame on an explicit stack instead of a recursive call.
class CBranchSearch {
public:
    CBranchSearch(CCrossword& copy, ISearchHandler& handler, std::atomic<std::int32_t>& stops,
                  const SearchTuning& tuning)
        : m_copy(copy), m_handler(handler), m_stopRequests(stops), m_tuning(tuning),
          m_grid(copy, tuning.cacheLines, tuning.bitLines, tuning.longBitLines),
          m_check(m_grid, stops, {tuning.probe}) {}

    BranchOutcome SearchBranch();

private:
    // The loop of branching steps; counts into `outcome` and says how it ended.
    BranchOutcome::End Branch(BranchOutcome& outcome);

    struct Step {
        std::int32_t cell;     // the branching cell
        CellMask untried;      // its values not tried yet
        std::size_t trailMark; // the trail as this step's propagation left it
    };

    // Gives the top step's branching cell its next value that leaves a solution below it,
    // dropping the steps that have none left. False when the last step is done, or when a stop
    // request ended a check (then m_stopped is set).
    bool NextBranch();
    // How much the solver simplifies: none when `plain` (see SearchTuning::plainSolver).
    CSatCheck::Simplifying SolverSimplifying(bool plain) const;
    // Whether the grid as it stands allows a solution: at once when it agrees with the witness
    // at `cell`, else by a check that finds a new witness.
    bool HasSolution(int cell);
    // Tells the handler, once, that the search runs long (ISearchHandler::SearchRunsLong).
    void NoteRunsLong();

    CCrossword& m_copy;
    ISearchHandler& m_handler;
    std::atomic<std::int32_t>& m_stopRequests;
    SearchTuning m_tuning;
    CSearchGrid m_grid;
    CSubtreeCheck m_check;
    std::unique_ptr<CSatCheck> m_satCheck; // none, or its formula did not fit: m_check runs
    std::vector<int> m_decisions;          // scratch: the steps' cells
    // Steps whose values the last refutation needed (all of them, unless a check said fewer).
    std::size_t m_refutedBy = 0;
    std::vector<Step> m_steps;
    // A solution that agrees with every cell of the grid, once a check has found one. Fixing a
    // cell to its value keeps it so (propagation is sound), and undoing only widens the sets.
    std::vector<CellMask> m_witness;
    // Dead ends of the plain descent since the last solution (see SearchTuning).
    std::uint64_t m_deadEnds = 0;
    bool m_stopped = false;
    bool m_runsLong = false;
    bool m_satDirect = false;                 // see SearchTuning::satDirect
    std::uint64_t m_deadEndsBeforeChecks = 0; // see SearchTuning::checkAtOnce
};

CSatCheck::Simplifying CBranchSearch::SolverSimplifying(bool plain) const {
    if (plain)
        return CSatCheck::Simplifying::None;
    return m_tuning.satElimination ? CSatCheck::Simplifying::Full
                                   : CSatCheck::Simplifying::NoElimination;
}

BranchOutcome CBranchSearch::SearchBranch() {
    BranchOutcome outcome;
    outcome.end = Branch(outcome);
    outcome.checkNodes = m_check.Nodes();
    outcome.probes = m_check.Probes();
    outcome.satChecks = m_satCheck ? m_satCheck->Checks() : 0;
    outcome.satRaces = m_satCheck ? m_satCheck->Races() : 0;
    outcome.satRacesWon = m_satCheck ? m_satCheck->PartnerAnswers() : 0;
    if (m_satCheck && m_satCheck->Unusable()) {
        outcome.formulaOverBudget = true;
        outcome.formulaLiterals = m_satCheck->FormulaLiterals();
        outcome.literalBudget = m_satCheck->FormulaBudget();
    }
    return outcome;
}

BranchOutcome::End CBranchSearch::Branch(BranchOutcome& outcome) {
    const bool wide = m_copy.m_nColors >= 3 && m_grid.UndeterminedCount() >= WIDE_GRID_CELLS;
    auto used = [wide](SearchTuning::Use use) {
        return use == SearchTuning::Use::Always || (use == SearchTuning::Use::ByGrid && wide);
    };
    m_satDirect = used(m_tuning.satDirect);
    if (used(m_tuning.probeRoot)) {
        NoteRunsLong();
        switch (m_check.ProbeToFixpoint(m_witness)) {
        case CSubtreeCheck::Answer::NoSolution:
            return BranchOutcome::End::Finished;
        case CSubtreeCheck::Answer::Stopped:
            m_stopRequests.fetch_sub(1);
            return BranchOutcome::End::StoppedByRequest;
        default:
            break;
        }
    }
    // Where the root's probing left few cells open, the plain descent finds its way again.
    const bool stillWide = m_grid.UndeterminedCount() >= WIDE_GRID_CELLS;
    m_deadEndsBeforeChecks = m_tuning.checkAtOnce == SearchTuning::Use::Always ||
                                     (used(m_tuning.checkAtOnce) && stillWide)
                                 ? 0
                                 : m_tuning.deadEndsBeforeChecks;
    // The formula starts from the grid as the root's probing left it: fewer cells, fewer runs.
    if (m_tuning.checkSubtrees && m_tuning.satisfiability)
        m_satCheck = std::make_unique<CSatCheck>(m_grid, m_stopRequests, m_tuning.coverVariables,
                                                 SolverSimplifying(used(m_tuning.plainSolver)),
                                                 m_tuning.raceSolversAfterMs);
    for (bool more = HasSolution(-1); more; more = NextBranch()) {
        if (++outcome.steps == STEPS_BEFORE_LONG)
            NoteRunsLong();
        if (!m_grid.Propagate()) {
            ++m_deadEnds; // a contradiction below the first step: no solution on this branch
            continue;
        }
        // Every cell from the enclosing branching cell on is settled already.
        const int limit = m_steps.empty() ? m_grid.CellCount() : m_steps.back().cell;
        const int cell = m_grid.LastUndetermined(limit);
        if (cell < 0) {
            m_grid.CopyCellsTo(m_copy);
            if (OfferSolution(m_copy, m_handler) == SolutionAnswer::Stop)
                return BranchOutcome::End::StoppedInDialog;
            ++outcome.accepted;
            m_deadEnds = 0;
            // From here the descent walks among solutions, where checks at every step cost
            // more than the dead ends they save.
            m_deadEndsBeforeChecks = m_tuning.deadEndsBeforeChecks;
            continue;
        }
        // Stuck: a stop request is looked at here, and during the checks.
        if (m_stopRequests.load() != 0)
            m_stopped = true;
        if (m_stopped)
            break;
        m_steps.push_back({cell, m_grid.Mask(cell), m_grid.TrailMark()});
    }
    if (!m_stopped)
        return BranchOutcome::End::Finished;
    m_stopRequests.fetch_sub(1);
    return BranchOutcome::End::StoppedByRequest;
}

bool CBranchSearch::NextBranch() {
    while (!m_steps.empty()) {
        Step& step = m_steps.back();
        m_grid.UndoTo(step.trailMark);
        if (step.untried == 0) {
            m_steps.pop_back();
            continue;
        }
        m_grid.FixNextUntried(step.cell, step.untried);
        m_refutedBy = m_steps.size();
        if (HasSolution(step.cell))
            return true;
        if (m_stopped)
            return false;
        // When the values of fewer steps already leave no solution, every step above them has
        // none left either: the search goes on from the last step the refutation needs.
        m_steps.erase(m_steps.begin() + std::ptrdiff_t(m_refutedBy), m_steps.end());
    }
    return false;
}

void CBranchSearch::NoteRunsLong() {
    if (!m_runsLong) {
        m_runsLong = true;
        m_handler.SearchRunsLong();
    }
}

bool CBranchSearch::HasSolution(int cell) {
    if (!m_tuning.checkSubtrees)
        return true;
    const bool agrees = cell >= 0 && !m_witness.empty() && m_witness[cell] == m_grid.Mask(cell);
    if (m_deadEnds < m_deadEndsBeforeChecks) {
        // Not lost (yet): the plain descent is cheaper than any check. A witness this value
        // leaves is no longer one below it.
        if (!agrees)
            m_witness.clear();
        return true;
    }
    if (agrees)
        return true;
    NoteRunsLong();
    // The probing check settles most questions in a few nodes; the satisfiability solver,
    // which learns across checks, takes those that it does not. Until the solver is made, the
    // probing checks get a budget of probes, since making it and its first answers cost more
    // than most searches that probing alone settles (SearchTuning::probesPerCellBeforeSolver).
    const bool mayAskSolver = m_satCheck && !m_satCheck->Unusable();
    std::uint64_t probeNodes = 0, probesUntil = 0;
    if (mayAskSolver && m_satCheck->Checks() != 0)
        probeNodes = PROBE_NODES_WITH_SOLVER;
    else if (mayAskSolver && (m_tuning.probesPerCellBeforeSolver == 0 || !m_tuning.probe))
        probeNodes = PROBE_NODES_BEFORE_SOLVER;
    else if (mayAskSolver)
        probesUntil = std::uint64_t(m_tuning.probesPerCellBeforeSolver) * m_grid.CellCount();
    const bool direct = mayAskSolver && m_satDirect;
    CSubtreeCheck::Answer answer =
        direct ? CSubtreeCheck::Answer::GaveUp : m_check.Check(m_witness, probeNodes, probesUntil);
    if (answer == CSubtreeCheck::Answer::GaveUp) {
        if (!m_satCheck->Usable()) {
            // Only the first check gets here so: from now on the solver is never asked.
            m_handler.FormulaOverBudget(m_satCheck->FormulaLiterals(), m_satCheck->FormulaBudget());
        } else {
            m_decisions.clear();
            for (const Step& step : m_steps)
                m_decisions.push_back(step.cell);
            switch (m_satCheck->Check(m_grid, m_decisions, m_witness)) {
            case CSatCheck::Answer::Solution:
                return true;
            case CSatCheck::Answer::NoSolution:
                m_refutedBy = std::min(m_refutedBy, m_satCheck->RefutedBy());
                return false;
            case CSatCheck::Answer::Stopped:
                // The solver ends early only on a stop request; should it ever end without
                // one, the probing check below answers instead.
                if (m_stopRequests.load() != 0) {
                    m_stopped = true;
                    return false;
                }
                break;
            }
        }
        answer = m_check.Check(m_witness);
    }
    switch (answer) {
    case CSubtreeCheck::Answer::Solution:
        return true;
    case CSubtreeCheck::Answer::Stopped:
        m_stopped = true;
        return false;
    default:
        return false;
    }
}

} // namespace

CSolutionSearch::CSolutionSearch(const CCrossword& crossword, SearchTuning tuning)
    : m_pCopy(crossword.MakeCopy()), m_tuning(tuning) {}

CSolutionSearch::~CSolutionSearch() = default;

SearchResult CSolutionSearch::FindAllSolutions(ISearchHandler& handler) {
    return RunSearchSteps(*m_pCopy, handler, [&](CCrossword& copy) {
        return CBranchSearch(copy, handler, m_nStopRequests, m_tuning).SearchBranch();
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

namespace {

// The clue check's fault ends the search while its progress display is up: the display closes
// before the message, so no message box stands over it.
class CEndingProgressSink : public ISolverMessageSink {
public:
    explicit CEndingProgressSink(ISearchHandler& handler) : m_handler(handler) {}
    void ShowSolverMessage(const Notice& notice) override {
        m_handler.EndProgress();
        m_handler.ShowSolverMessage(notice);
    }

private:
    ISearchHandler& m_handler;
};

} // namespace

SearchResult RunSearchSteps(CCrossword& copy, ISearchHandler& handler,
                            const std::function<BranchOutcome(CCrossword&)>& branch) {
    CEndingProgressSink clueFaults(handler);
    const SolveResult first = CheckAndPropagate(copy, clueFaults);
    switch (first.code) {
    case SolveResult::CLUES_FAILED:
        return {SearchOutcome::ClueFault, 0, 0};
    case SolveResult::CONTRADICTION:
        handler.EndProgress();
        handler.ShowSolverMessage(SolveNotice(first));
        return {SearchOutcome::Contradiction, 0, 0};
    case SolveResult::SOLVED:
        handler.ShowSolution(copy);
        handler.EndProgress();
        handler.ShowSolverMessage({NoticeKind::SearchSolvedByPropagation});
        return {SearchOutcome::SolvedByPropagation, 1, 0};
    default:
        break;
    }

    const BranchOutcome below = branch(copy);
    SearchResult result{SearchOutcome::Finished, below.accepted, below.steps,
                        below.checkNodes,        below.probes,   below.satChecks};
    result.satRaces = below.satRaces;
    result.satRacesWon = below.satRacesWon;
    result.formulaOverBudget = below.formulaOverBudget;
    result.formulaLiterals = below.formulaLiterals;
    result.literalBudget = below.literalBudget;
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
    const NoticeKind end = below.accepted >= 2   ? NoticeKind::SearchAllFound
                           : below.accepted == 1 ? NoticeKind::SearchOneFound
                                                 : NoticeKind::SearchNoSolution;
    handler.ShowSolverMessage({end});
    return result;
}

} // namespace celvo
