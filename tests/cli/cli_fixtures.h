#pragma once

#include "model/crossword.h"
#include "temp_dir.h"

#include <memory>
#include <string>

namespace celvo {

// Writes `cw` into `dir` as `name` (a test failure when it cannot) and returns its path.
std::string Saved(const TempDir& dir, CCrossword& cw, const std::string& name = "crossword.nmg");

// A crossword whose row and column clues total differently in colour 1, and the clue check's
// message about it as celvo-cli prints it.
std::unique_ptr<CCrossword> UnequalTotals();
extern const char* const TOTALS_MESSAGE;

} // namespace celvo
