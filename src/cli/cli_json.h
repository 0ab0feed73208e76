#pragma once

#include "model/crossword.h"
#include "model/notice.h"
#include "solver/fix_suggestions.h"
#include "solver/puzzle_rating.h"

#include <string>
#include <string_view>
#include <vector>

namespace celvo {

// The pieces of celvo-cli's JSON output. Keys and values never depend on the language, so a
// script reads the same bytes under every locale; the words for people go to standard error.

// `text` as a JSON string, quotes included.
std::string JsonString(std::string_view text);

// The difficulty as "easy", "medium", "hard", "very hard", "ambiguous" or "none".
std::string_view DifficultyKey(Difficulty difficulty);

// The fields of a clue fault: "fault" (gap, number too large, bad colour, sum too large,
// totals differ) and where it lies ("side": rows or columns, "line", "slot", "number", "left",
// "top" as the fault has them), without braces.
std::string ClueFaultFields(const Notice& fault);

// The fields of the line-logic solve's outcome: "result" (solved, stuck, contradiction) and,
// for a contradiction, "side" and "line" (from 1), without braces.
std::string SolveResultFields(const SolveResult& result);

// Single-cell changes as [[row, column, colour], ...], row and column from 1.
std::string JsonChanges(const std::vector<FixChange>& changes);

// The cells one row a string in the text-grid alphabet: ["1x.", ...].
std::string JsonGrid(const CCrossword& crossword);

} // namespace celvo
