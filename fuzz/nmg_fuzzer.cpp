// Any byte string as a .nmg file image: the reader, then what opening a file leads to (the clue
// check, the Solve command's propagation, complete line logic and a hint) and a bounded
// all-solutions search and rating. Besides crashes and
// sanitizer reports it checks what must always hold: a loaded crossword saves to an image that
// loads back the same, every grid reported solved matches its clues, and on small grids the
// search engine does exactly what the plain recursive search does.

#include "fuzz_support.h"
#include "model/crossword.h"
#include "model/crossword_file.h"
#include "reference_search.h"
#include "search_recorder.h"
#include "solver/check_clues.h"
#include "solver/hint.h"
#include "solver/line_logic.h"
#include "solver/propagate.h"
#include "solver/puzzle_rating.h"
#include "solver/solution_search.h"
#include "stop_after.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using namespace celvo;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Searching is exponential at worst, so only small grids are searched, for a few solutions, and a
// watchdog stops a search that still runs too long. The smallest are searched twice, by the engine
// and by the plain recursive search it must match step for step.
constexpr int SEARCH_MAX_CELLS = 400;
constexpr int COMPARED_MAX_CELLS = 100;
constexpr auto SEARCH_TIME_BUDGET = std::chrono::seconds(2);
// Two solutions, the second saved first, then a stop at the third: every answer is given.
const std::vector<SolutionAnswer> SEARCH_ANSWERS = {SolutionAnswer::Next, SolutionAnswer::Save,
                                                    SolutionAnswer::Next, SolutionAnswer::Stop};

// Records what the window would see and checks every grid it is shown.
class CCheckedRecorder : public CSearchRecorder {
public:
    CCheckedRecorder() { script = SEARCH_ANSWERS; }
    void ShowSolution(const CCrossword& solution) override {
        RequireMatchesClues(solution, "a solution the search shows matches the clues");
        CSearchRecorder::ShowSolution(solution);
    }
};

struct SearchRun {
    CCheckedRecorder recorder;
    SearchResult result;
};

template <typename Search> std::unique_ptr<SearchRun> RunWithBudget(const CCrossword& crossword) {
    auto run = std::make_unique<SearchRun>();
    Search search(crossword);
    const StopAfter watchdog(SEARCH_TIME_BUDGET, [&search] { search.RequestStop(); });
    run->result = search.FindAllSolutions(run->recorder);
    return run;
}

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

void Search(const CCrossword& crossword, const SolveResult& first) {
    const auto engine = RunWithBudget<CSolutionSearch>(crossword);
    const SearchOutcome outcome = engine->result.outcome;
    const SearchOutcome expected = ExpectedOutcome(first);
    if (expected != SearchOutcome::Finished)
        FuzzRequire(outcome == expected, "the search starts as the Solve command ends");
    else
        FuzzRequire(outcome == SearchOutcome::Finished ||
                        outcome == SearchOutcome::StoppedInDialog ||
                        outcome == SearchOutcome::StoppedByRequest,
                    "a stuck start leads to the branching steps");

    if (int(crossword.m_nCols) * crossword.m_nRows > COMPARED_MAX_CELLS ||
        outcome == SearchOutcome::StoppedByRequest)
        return;
    const auto reference = RunWithBudget<CReferenceSearch>(crossword);
    if (reference->result.outcome == SearchOutcome::StoppedByRequest)
        return;
    FuzzRequire(engine->recorder.events == reference->recorder.events,
                "the engine makes the calls the plain search makes");
    FuzzRequire(engine->recorder.shown == reference->recorder.shown,
                "the engine shows the solutions of the plain search in its order");
    FuzzRequire(outcome == reference->result.outcome &&
                    engine->result.solutions == reference->result.solutions,
                "the engine ends as the plain search ends");
}

// Complete line logic from the same cells settles at least what the overlap solver settled, the
// same way, and contradicts whenever it does (each exact line solve implies the overlap's); a
// hint only settles cells that complete line logic settles the same way.
void CompareCompleteLineLogic(const CCrossword& checked, const CCrossword& overlap,
                              const SolveResult& overlapResult) {
    auto complete = checked.MakeCopy();
    const SolveResult result = SolveByCompleteLineLogic(*complete);
    if (overlapResult.code == SolveResult::CONTRADICTION) {
        FuzzRequire(result.code == SolveResult::CONTRADICTION,
                    "complete line logic contradicts where the overlap solver does");
        return;
    }
    if (result.code == SolveResult::CONTRADICTION)
        return;
    if (result.code == SolveResult::SOLVED)
        RequireMatchesClues(*complete, "a grid complete line logic calls solved matches the clues");
    const auto& a = overlap.m_cells.Data();
    const auto& b = complete->m_cells.Data();
    for (std::size_t i = 0; i < a.size(); ++i)
        FuzzRequire(a[i] == CELL_EMPTY || a[i] == b[i],
                    "complete line logic settles what the overlap solver settles, the same way");
    const Hint hint = FindHint(checked);
    FuzzRequire(hint.kind != Hint::Kind::Contradiction,
                "a hint finds no contradiction where complete line logic finds none");
    for (const Hint::Cell& cell : hint.cells)
        FuzzRequire(complete->m_cells[cell.row][cell.column] == cell.value,
                    "a hint settles a cell as complete line logic does");
}

// The author's check on a small grid: what it says must hang together.
void Rate(const CCrossword& crossword) {
    CStopSignal stop;
    const StopAfter watchdog(SEARCH_TIME_BUDGET, [&stop] { stop.Stop(); });
    const PuzzleRating rating = RatePuzzle(crossword, &stop);
    if (rating.end != PuzzleRating::End::Rated)
        return;
    FuzzRequire(!rating.lineSolvable || rating.probeSolvable, "line logic solving implies probing");
    FuzzRequire(!rating.probeSolvable || rating.solutions == 1, "what probing solves is unique");
    FuzzRequire((rating.solutions >= 2) == !rating.differing.empty(),
                "two solutions differ somewhere");
}

// Makes a mutated image one the reader takes: signature, colour count, non-zero sizes, the length
// the header announces and cell bytes the file can hold. Clue bytes stay as mutated, for the clue
// check to judge.
std::size_t RepairImage(std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    if (maxSize < NMG_HEADER_SIZE)
        return size;
    if (size < NMG_HEADER_SIZE) {
        std::fill(data + size, data + NMG_HEADER_SIZE, 0);
        size = NMG_HEADER_SIZE;
    }
    std::copy_n("CELVO", 5, data);
    if (data[5] < 2 || data[5] > MAX_COLORS)
        data[5] = std::uint8_t(2 + data[5] % (MAX_COLORS - 1));
    data[70] = std::max<std::uint8_t>(data[70], 1);
    data[71] = std::max<std::uint8_t>(data[71], 1);
    const std::size_t w = data[70], h = data[71], left = data[72], top = data[73];
    const std::size_t cellsAt = NMG_HEADER_SIZE + 2 * w * top + 2 * h * left;
    const std::size_t end = cellsAt + (data[74] == 0 ? w * h : 0);
    if (end > maxSize)
        return size;
    if (size < end) {
        std::fill(data + size, data + end, 0);
        size = end;
    }
    for (std::size_t i = cellsAt; data[74] == 0 && i < end; ++i)
        if (data[i] >= MAX_COLORS && data[i] != CELL_CROSS)
            data[i] = std::uint8_t(data[i] % data[5]);
    return size;
}

} // namespace

// Most mutations of a valid image break its header, so three in four mutated images are repaired
// to reach the checks behind the reader; the rest stay as they are, so the refusals stay covered.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    return seed % 4 == 0 ? size : RepairImage(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    auto crossword = MakeEmptyCrossword();
    if (!ParseCrosswordImage(bytes, *crossword))
        return 0;
    RequireSaveLoadsBack(*crossword);

    // Opening the file: the clue check, then the Solve command from the stored cells.
    CSilentSink sink;
    auto opened = crossword->MakeCopy();
    if (CheckClues(*opened, sink)) {
        const auto checked = opened->MakeCopy();
        const SolveResult solved = Propagate(*opened);
        if (solved.code == SolveResult::SOLVED)
            RequireMatchesClues(*opened, "a grid the Solve command calls solved matches the clues");
        CompareCompleteLineLogic(*checked, *opened, solved);
    }

    // The search starts from its own copy with the marks cleared.
    auto start = crossword->MakeCopy();
    const SolveResult first = CheckAndPropagate(*start, sink);
    if (int(crossword->m_nCols) * crossword->m_nRows <= SEARCH_MAX_CELLS) {
        Search(*crossword, first);
        Rate(*crossword);
    }

    // The clues calculated back from whatever picture the file holds.
    crossword->CalcClues();
    CheckClues(*crossword, sink);
    RequireSaveLoadsBack(*crossword);
    return 0;
}
