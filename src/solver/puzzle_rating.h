#pragma once

#include "solver/first_solutions.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace celvo {

class CCrossword;

// The author's check of a crossword's clues, from a blank grid: how many solutions (none, one,
// two or more), whether complete line logic alone solves it and what it leaves open, whether
// probing on top of it solves it, and a difficulty from the work that took.
//
// The difficulty, from the numbers (its word is the messages' business):
enum class Difficulty {
    Easy,        // line logic alone solves it in at most EASY_PASSES passes
    Medium,      // line logic alone solves it, in more passes
    Hard,        // one solution; line logic alone does not reach it, with probing it does
    NeedsSearch, // one solution; probing does not reach it either
    Ambiguous,   // two solutions or more
    NoSolution,
};

struct PuzzleRating {
    enum class End { Rated, ClueFault, Stopped };
    End end = End::Rated;
    Notice clueFault; // with ClueFault: the fault the clue check found

    int solutions = 0; // 0, 1, or 2 for two or more
    bool lineSolvable = false;
    bool lineContradiction = false; // line logic from the blank grid met a contradiction
    int openAfterLines = 0;         // cells line logic leaves open
    bool probeSolvable = false;
    int passes = 0; // complete-line passes that changed a cell
    // Probes run; 0 when line logic alone solves it, or when the crossword has two solutions
    // or none (probing cannot settle those, so it is not run).
    std::uint64_t probes = 0;
    std::uint64_t nodes = 0; // branching steps of the search (0 when probing solves it)
    Difficulty difficulty = Difficulty::NoSolution;
    // With two solutions or more: the first solution in the search's order (row-major cells)
    // and the cells, (row, column) from 0 in row-major order, where the second differs.
    std::vector<std::uint8_t> firstSolution;
    std::vector<std::pair<int, int>> differing;
};

constexpr int EASY_PASSES = 10;

// Rates the crossword's clues; its cells and marks are not looked at. `stop` ends the work
// early (End::Stopped).
PuzzleRating RatePuzzle(const CCrossword& crossword, CStopSignal* stop = nullptr);

} // namespace celvo
