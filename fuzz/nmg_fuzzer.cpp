// Any byte string as a .nmg file image: the reader, then what opening a file leads to (the clue
// check, the Solve command's propagation) and a bounded all-solutions search. Besides crashes and
// sanitizer reports it checks what must always hold: a loaded crossword saves to an image that
// loads back the same, and every grid reported solved matches its clues.

#include "crossword.h"
#include "crossword_file.h"
#include "fuzz_support.h"
#include "solution_search.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Searching is exponential at worst, so only small grids are searched, for a few solutions, and a
// watchdog stops a search that still runs too long.
constexpr int SEARCH_MAX_CELLS = 400;
constexpr std::uint64_t SEARCH_MAX_SOLUTIONS = 3;
constexpr auto SEARCH_TIME_BUDGET = std::chrono::seconds(2);

class CBoundedHandler : public ISearchHandler {
public:
    void ShowSolverMessage(const std::string&, bool) override {}
    void HideProgress() override {}
    void ShowSolution(const CCrossword& solution) override {
        RequireMatchesClues(solution, "a solution the search shows matches the clues");
    }
    SolutionAnswer AskAboutSolution(const CCrossword&) override {
        return ++m_asked >= SEARCH_MAX_SOLUTIONS ? SolutionAnswer::Stop : SolutionAnswer::Next;
    }
    void SaveSolution(const CCrossword&) override {}
    void ShowProgress() override {}
    void EndProgress() override {}

private:
    std::uint64_t m_asked = 0;
};

void RequireSaveLoadsBack(CCrossword& crossword) {
    const std::vector<std::uint8_t> saved = SerializeCrossword(crossword);
    auto reloaded = MakeEmptyCrossword();
    FuzzRequire(ParseCrosswordImage(saved, *reloaded), "a saved crossword loads");
    FuzzRequire(SerializeCrossword(*reloaded) == saved, "a saved crossword loads back the same");
}

SearchOutcome ExpectedOutcome(const SolveResult& first) {
    switch (first.code) {
    case SolveResult::CLUES_FAILED:
        return SearchOutcome::ClueFault;
    case SolveResult::CONTRADICTION:
        return SearchOutcome::Contradiction;
    case SolveResult::SOLVED:
        return SearchOutcome::SolvedByPropagation;
    default:
        return SearchOutcome::Finished; // any outcome of the branching steps
    }
}

void SearchWithBudget(const CCrossword& crossword, const SolveResult& first) {
    CSolutionSearch search(crossword);
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!done.wait_for(lock, SEARCH_TIME_BUDGET, [&] { return finished; }))
            search.RequestStop();
    });
    CBoundedHandler handler;
    const SearchResult result = search.FindAllSolutions(handler);
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_one();
    watchdog.join();

    const SearchOutcome expected = ExpectedOutcome(first);
    if (expected != SearchOutcome::Finished)
        FuzzRequire(result.outcome == expected, "the search starts as the Solve command ends");
    else
        FuzzRequire(result.outcome == SearchOutcome::Finished ||
                        result.outcome == SearchOutcome::StoppedInDialog ||
                        result.outcome == SearchOutcome::StoppedByRequest,
                    "a stuck start leads to the branching steps");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    auto crossword = MakeEmptyCrossword();
    if (!ParseCrosswordImage(bytes, *crossword))
        return 0;
    RequireSaveLoadsBack(*crossword);

    // Opening the file: the clue check, then the Solve command from the stored cells.
    CSilentSink sink;
    auto opened = crossword->MakeCopy();
    if (opened->CheckClues(false, sink)) {
        const SolveResult solved = opened->Propagate();
        if (solved.code == SolveResult::SOLVED)
            RequireMatchesClues(*opened, "a grid the Solve command calls solved matches the clues");
    }

    // The search starts from its own copy with the marks cleared.
    auto start = crossword->MakeCopy();
    const SolveResult first = start->CheckAndPropagate(true, sink);
    if (int(crossword->m_nCols) * crossword->m_nRows <= SEARCH_MAX_CELLS)
        SearchWithBudget(*crossword, first);

    // The clues calculated back from whatever picture the file holds.
    crossword->CalcClues();
    crossword->CheckClues(false, sink);
    RequireSaveLoadsBack(*crossword);
    return 0;
}
