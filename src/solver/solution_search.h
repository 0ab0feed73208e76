#pragma once

#include "solver/search_handler.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace celvo {

class CCrossword;

// Which prunings the search runs below its first propagation. They change the time a search
// takes and its step counts, never its solutions, their order or its messages; the defaults
// are the product's, the others are there to measure each pruning against the plain engine.
struct SearchTuning {
    // Before a branch is entered, a check with a free branching order proves that it holds a
    // solution (and keeps that solution as a witness, so that branches agreeing with it need no
    // check), or skips it.
    bool checkSubtrees = true;
    // The checks start once the plain descent has met this many dead ends since the last
    // solution (or the start): where the descent finds its way by itself, as on most
    // crosswords, a check costs more than it saves.
    std::uint32_t deadEndsBeforeChecks = 64;
    // The check probes every open cell's values before it branches.
    bool probe = true;
    // Line results are looked up in a cache before the line is solved.
    bool cacheLines = true;
    // Lines of up to 127 cells are solved on bit sets of positions instead of tables (those of
    // up to 63 cells in one colour straight from bit sets the grid keeps).
    bool bitLines = true;
    // The check asks a satisfiability solver that keeps what it learned from one check to the
    // next (where the crossword's formula fits its budget; else the probing check runs).
    bool satisfiability = true;
    // Lines of 128 to 255 cells are solved on bit sets too (with bitLines).
    bool longBitLines = true;
    // Probes per cell that the probing checks of a search may run, all together, before the
    // first question goes to the satisfiability solver (0, or checks without probing: each
    // check hands over after a few search nodes). Making the solver and its first answers costs
    // about what twenty thousand probes cost on a 30 x 30 grid, so a grid that probing settles
    // cheaply never pays for it, and one that it does not pays little before the hand-over
    // (measured on the benchmark: 25 against 100, 400 and 1600).
    std::uint32_t probesPerCellBeforeSolver = 25;
    // Two prunings that pay only on large grids of several colours, whose lines are slow to
    // solve and whose formula is hard: a wide grid (ByGrid) is one with picture colours 1 and
    // 2 at least and WIDE_GRID_CELLS open cells or more after the first propagation.
    enum class Use : std::uint8_t { Never, ByGrid, Always };
    // Before the first branching step, probing runs to its fixpoint on the whole grid, so the
    // ordered search and the satisfiability formula start from what probing settles.
    Use probeRoot = Use::ByGrid;
    // The checks ask the satisfiability solver at once, with no probing check before it (where
    // the formula fits its budget): a probing node costs more there than the solver's answer.
    Use satDirect = Use::ByGrid;
    // Until the first solution, the checks start at the first step, whatever
    // deadEndsBeforeChecks says (after it, that holds again): a plain descent that loses its way
    // near the root of such a grid leaves the solver one hard refutation per step to climb back,
    // where a first witness costs one question. ByGrid: a wide grid that still has
    // WIDE_GRID_CELLS open cells after the root's probing.
    Use checkAtOnce = Use::ByGrid;
    // The satisfiability formula names every place a run may cover, and a cell of a picture
    // colour asks for a run of that colour to cover it (crossword_cnf.h).
    bool coverVariables = false;
    // The satisfiability solver eliminates variables before and between the checks (where it
    // simplifies at all, see plainSolver). Each check's assumptions bring eliminated clauses
    // back; on two-colour 50 x 50 grids that costs about what it saves (measured on the
    // benchmark), so it stays the solver's default.
    bool satElimination = true;
    // The solver runs with no simplifying at all (no subsumption, probing, vivification either),
    // only search and learning: on a wide grid one hard first question takes most of the time
    // and the simplifying only delays it, where grids answered by many small refutations gain
    // from it.
    Use plainSolver = Use::ByGrid;
    // A satisfiability check still open after this many milliseconds is raced by a second solver
    // with other settings (sat_check.h); negative: never. Long enough that the quick checks,
    // nearly all of them, never start its thread.
    int raceSolversAfterMs = 200;
};

// Open cells after the first propagation from which a grid of several colours counts as wide
// (measured on the benchmark: 30 x 30 four-colour grids lose by the root's probing, 80 x 80 ones
// gain).
inline constexpr int WIDE_GRID_CELLS = 2048;

// The all-solutions search. After the first propagation (the overlap solver of the Solve
// command, whose outcome decides the first messages) it branches on the last undetermined cell
// in row-major order, trying colours 1..n-1 and then background. Because the branching cell is
// always the last open one, every solution below a step shares all cells after it, so solutions
// come out sorted by comparing cells from the last backwards (1 < 2 < ... < n-1 < background),
// whatever sound propagation runs inside a step. That frees the steps to use the exact line
// solver, which removes every value no arrangement of a line allows and so branches far less,
// on only the lines that changed. Steps live on an explicit stack, so depth (up to one step per
// cell, 65 025) costs heap, not thread stack, and a step is undone by popping the trail of the
// cells it fixed.
//
// The order also leaves free how a value is found to lead nowhere. Before a step enters a value
// it asks a check with a branching order of its own (subtree_check.h) whether the cells fixed
// so far still allow a solution, and skips the value at once when they do not; the solution
// the check finds is kept as a witness, and a value that agrees with it needs no check, so the
// search walks straight down to its first solution and never into a part without any.
//
// Large grids of several colours (wide, see SearchTuning) are probed to the fixpoint before the
// first step, so both the ordered search and the satisfiability formula start from what probing
// settles; the checks there start at the first step and go straight to the solver, since a
// probing node costs more on such lines than the solver's answer, and a descent without a witness
// that loses its way near the root costs one hard refutation per step to climb back. The solver
// there only searches and learns, without simplifying its formula.
//
// Stop requests belong to the search object: one object per search, so a request that comes
// late, after the search ended, dies with its object and can never stop the next search.
// RequestStop may be called from any thread at any time during the object's life; it is seen
// at the next branching step or within a check, between two probes. A request made before
// FindAllSolutions starts is honoured at the first of those. A window keeps
// the object on its own thread (construct, start the worker, run the progress display, request
// a stop on its Stop button, join the worker, destroy), so no request can reach a dead object.
class CSolutionSearch {
public:
    // Takes a private copy of `crossword`; the engine never writes the caller's crossword.
    explicit CSolutionSearch(const CCrossword& crossword, SearchTuning tuning = {});
    ~CSolutionSearch();
    CSolutionSearch(const CSolutionSearch&) = delete;
    CSolutionSearch& operator=(const CSolutionSearch&) = delete;

    // Runs the whole search, reporting through `handler`. Call once per object.
    SearchResult FindAllSolutions(ISearchHandler& handler);

    // Asks the running search to stop at its next branching step.
    void RequestStop() noexcept { m_nStopRequests.fetch_add(1); }

private:
    std::unique_ptr<CCrossword> m_pCopy;
    SearchTuning m_tuning;
    std::atomic<std::int32_t> m_nStopRequests{0};
};

// How the branching steps below the first propagation ended, and what they counted.
struct BranchOutcome {
    enum class End { Finished, StoppedInDialog, StoppedByRequest };
    End end = End::Finished;
    std::uint64_t accepted = 0; // solutions answered with Next
    std::uint64_t steps = 0;
    std::uint64_t checkNodes = 0;
    std::uint64_t probes = 0;
    std::uint64_t satChecks = 0;
    std::uint64_t satRaces = 0;
    std::uint64_t satRacesWon = 0;
    bool formulaOverBudget = false;
    std::uint64_t formulaLiterals = 0;
    std::uint64_t literalBudget = 0;
};

// The part of a search around its branching steps, shared by every way of branching: the clue
// check and first propagation on `copy` (marks cleared), their outcomes and messages, then
// `branch` on the stuck copy, then the end of the progress display and the final message.
SearchResult RunSearchSteps(CCrossword& copy, ISearchHandler& handler,
                            const std::function<BranchOutcome(CCrossword&)>& branch);

// Offers one solution: hides the progress display, shows the solution, asks (saving and asking
// again on Save) and, on Next, shows the progress display again. Returns Next or Stop.
SolutionAnswer OfferSolution(const CCrossword& solution, ISearchHandler& handler);

} // namespace celvo
