#include "solver/puzzle_rating.h"

#include "model/crossword.h"
#include "solver/check_clues.h"
#include "solver/first_message_sink.h"
#include "solver/line_logic.h"

#include <algorithm>

namespace celvo {

namespace {

Difficulty DifficultyOf(const PuzzleRating& rating) {
    if (rating.solutions == 0)
        return Difficulty::NoSolution;
    if (rating.solutions >= 2)
        return Difficulty::Ambiguous;
    if (!rating.probeSolvable)
        return Difficulty::NeedsSearch;
    if (!rating.lineSolvable)
        return Difficulty::Hard;
    return rating.passes > EASY_PASSES ? Difficulty::Medium : Difficulty::Easy;
}

} // namespace

PuzzleRating RatePuzzle(const CCrossword& crossword, CStopSignal* stop) {
    PuzzleRating rating;
    const auto blank = crossword.MakeCopy();
    std::fill(blank->m_cells.Data().begin(), blank->m_cells.Data().end(), CELL_EMPTY);
    blank->ResetMarks(true, false);
    CFirstMessageSink sink;
    if (!CheckClues(*blank, sink)) {
        rating.end = PuzzleRating::End::ClueFault;
        rating.clueFault = sink.First();
        return rating;
    }

    CLineLogic logic(*blank);
    const CLineLogic::Outcome lines = logic.SolveToFixpoint();
    rating.passes = lines.passes;
    rating.openAfterLines = logic.OpenCells();
    rating.lineSolvable = lines.result.code == SolveResult::SOLVED;
    rating.lineContradiction = lines.result.code == SolveResult::CONTRADICTION;
    rating.probeSolvable = rating.lineSolvable;
    if (rating.lineSolvable || rating.lineContradiction) {
        // Sound deductions settled every cell, or proved that none fits.
        rating.solutions = rating.lineSolvable ? 1 : 0;
        rating.difficulty = DifficultyOf(rating);
        return rating;
    }

    // The search first: probing cannot settle a crossword with two solutions or none, and on
    // a large ambiguous grid it would cost far more than the search.
    const FirstSolutions found = FindFirstTwoSolutions(*blank, stop);
    if (found.end == FirstSolutions::End::Stopped) {
        rating.end = PuzzleRating::End::Stopped;
        return rating;
    }
    rating.solutions = found.count;
    rating.nodes = found.steps;
    if (found.count >= 2) {
        rating.firstSolution = found.first;
        for (const int cell : DifferingCells(found))
            rating.differing.emplace_back(cell / blank->m_nCols, cell % blank->m_nCols);
    }
    if (found.count == 1) {
        static const std::atomic<bool> never{false};
        const CLineLogic::ProbeOutcome probing =
            logic.ProbeToFixpoint(stop ? &stop->Flag() : &never);
        if (probing.stopped) {
            rating.end = PuzzleRating::End::Stopped;
            return rating;
        }
        rating.probes = probing.probes;
        rating.probeSolvable = probing.result.code == SolveResult::SOLVED;
        if (rating.probeSolvable)
            rating.nodes = 0; // no search is needed
    }
    rating.difficulty = DifficultyOf(rating);
    return rating;
}

} // namespace celvo
