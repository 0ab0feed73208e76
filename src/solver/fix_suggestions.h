#pragma once

#include "solver/first_solutions.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace celvo {

class CCrossword;

// Single-cell changes of a picture that make its calculated clues have exactly one solution.
//
// Where the first two solutions differ, the clues cannot tell the pictures apart, so every cell
// of that differing set and its eight neighbours is tried with every colour of the palette
// (background included): the clues are calculated again from the changed picture and the
// search looks for the first two solutions. The candidates are independent, so a pool of
// threads checks them, each with its own search.
struct FixChange {
    int row = 0, column = 0; // from 0
    std::uint8_t colour = 0; // 0 the background, else a palette colour
    bool operator==(const FixChange&) const = default;
};

constexpr std::size_t MAX_FIX_SUGGESTIONS = 10;

struct FixSuggestions {
    enum class End {
        Suggested,     // `changes` below
        AlreadyUnique, // the picture's clues have one solution
        NoPicture,     // no cell of the picture is coloured
        ClueFault,     // the calculated clues fail the check: `clueFault`
        Stopped,
    };
    End end = End::Suggested;
    Notice clueFault;
    int differingBefore = 0;    // cells where the picture's first two solutions differ
    std::vector<int> differing; // those cells, row-major numbers
    // True: every change listed makes the solution unique. False: none does, and the changes
    // listed leave the fewest cells (`differingAfter`) where the first two solutions differ.
    bool unique = false;
    int differingAfter = 0;
    std::vector<FixChange> changes; // at most `listed`, by row, column, colour
    std::size_t candidates = 0;     // changes tried
};

// `picture`: a crossword whose cells hold the picture (0 and CELL_CROSS background); its clues
// are not looked at. `threads` 0 takes one a core. At most `listed` changes are listed (and
// once that many are known to make the solution unique, no further candidate is tried).
FixSuggestions SuggestFixes(const CCrossword& picture, CStopSignal* stop = nullptr,
                            unsigned threads = 0);

struct FixSearch {
    unsigned threads = 0;
    std::size_t listed = MAX_FIX_SUGGESTIONS;
    // Only the changes it accepts are tried (all, when empty).
    std::function<bool(const FixChange&)> allowed;
    // With more than 2, a change that leaves the picture ambiguous is rated by how many
    // solutions (up to this many) its clues have first, then by the differing cells: one that
    // settles one of several independent ambiguities counts as progress even when the first two
    // solutions then differ in as many cells somewhere else.
    int countUpTo = 2;
    // Before anything else, a change whose first two solutions no longer differ in any cell that
    // differs now ranks first: it settles the ambiguity the search shows, even where another one
    // (found next) leaves as many differing cells.
    bool resolveFirst = false;
};
FixSuggestions SuggestFixes(const CCrossword& picture, CStopSignal* stop, const FixSearch& how);

// Applies a change to the picture and calculates its clues again.
void ApplyFix(CCrossword& picture, const FixChange& change);

} // namespace celvo
