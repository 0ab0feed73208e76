#pragma once

#include "model/crossword_types.h"

#include <cstdint>

namespace celvo {

class CCrossword;

// What the user answers when a solution is offered: "Далее", "Сохранить", "Стоп".
enum class SolutionAnswer { Next, Save, Stop };

// The caller's side of an all-solutions search. The engine calls it on the thread that runs the
// search, one call at a time, and waits for each call to return; a window implements it by
// handing each call to its own thread (copy the cells, repaint, run the dialog) and waiting for
// the answer. The crossword passed in is the engine's private copy: read it during the call,
// never keep a reference to it.
//
// ShowSolverMessage (inherited) gets a clue fault, the contradiction of the first propagation,
// SearchSolvedByPropagation, or the final notice (SearchAllFound, SearchOneFound,
// SearchNoSolution); EndProgress always comes first, so no message stands over the progress.
class ISearchHandler : public ISolverMessageSink {
public:
    // A solution is about to be offered: the progress display goes out of sight.
    virtual void HideProgress() = 0;
    // Copy the solution's cells into the document's grid and repaint.
    virtual void ShowSolution(const CCrossword& solution) = 0;
    // The solution dialog; the search waits for the answer. After Save the engine calls
    // SaveSolution and asks again about the same solution.
    virtual SolutionAnswer AskAboutSolution(const CCrossword& solution) = 0;
    virtual void SaveSolution(const CCrossword& solution) = 0;
    // The user went on ("Далее"): the progress display comes back.
    virtual void ShowProgress() = 0;
    // The search is over and the progress display is to close, as when the worker ends it.
    // Not called after a stop request (the user closed the display to make it).
    virtual void EndProgress() = 0;
    // The satisfiability formula (`literals` in all) is over its memory `budget`, so from here
    // the probing check answers every question alone; called once, when that is found, so that a
    // long search can say so while it runs. Nothing by default.
    virtual void FormulaOverBudget(std::uint64_t /*literals*/, std::uint64_t /*budget*/) {}
    // The search goes on past what most crosswords need (a hundred branching steps, or its first
    // check or probing, which may take long): a caller that watches it for a time limit or
    // signals starts to now. Called once at most; nothing by default.
    virtual void SearchRunsLong() {}
};

enum class SearchOutcome {
    ClueFault,           // the clue check failed and reported it; nothing else happened
    Contradiction,       // the first propagation contradicts; its message was shown
    SolvedByPropagation, // the first propagation settled every cell; shown, no dialog
    Finished,            // every solution was offered; the final message was shown
    StoppedInDialog,     // the handler answered Stop; progress ended, no final message
    StoppedByRequest,    // a stop request ended the search; no further call at all
};

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::Finished;
    // Solutions shown: 1 after SolvedByPropagation; with StoppedInDialog it includes the one
    // the user stopped at. 64 bits, so no count can wrap.
    std::uint64_t solutions = 0;
    // Branching steps run (one propagation each), and the search nodes and probes of the
    // checks that pruned them, for measurements.
    std::uint64_t steps = 0;
    std::uint64_t checkNodes = 0;
    std::uint64_t probes = 0;
    std::uint64_t satChecks = 0; // questions put to the satisfiability solver
    // Of those, the ones raced by a second solver, and the ones it answered first.
    std::uint64_t satRaces = 0;
    std::uint64_t satRacesWon = 0;
    // The satisfiability formula was over its memory budget, so the probing check answered
    // every question alone; its size and the budget, in literals.
    bool formulaOverBudget = false;
    std::uint64_t formulaLiterals = 0;
    std::uint64_t literalBudget = 0;
};

} // namespace celvo
