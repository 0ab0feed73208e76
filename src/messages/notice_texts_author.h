#pragma once

#include "messages/ui_language.h"
#include "solver/fix_suggestions.h"
#include "solver/puzzle_rating.h"

#include <string>

namespace celvo {

// The words of the author's check in each language, shared by the window and celvo-cli. UTF-8.

// The difficulty's word; in Russian the words of `celvo-cli rate --json`.
std::string DifficultyWord(Difficulty difficulty, UiLanguage language = UiLanguage::Russian);

// The rating in plain words, one statement a line (no line feed at the end).
std::string RatingText(const PuzzleRating& rating, UiLanguage language = UiLanguage::Russian);

// What is said about the fix suggestions before their list (no line feed at the end); the clue
// fault's text for ClueFault, empty for Stopped.
std::string FixSummaryText(const FixSuggestions& fixes, UiLanguage language = UiLanguage::Russian);

} // namespace celvo
