#pragma once

#include "crossword_types.h"

#include <string>

// The text the Solve command shows for a propagation result: solved, stuck, or the line in
// contradiction counted from 1. Empty for a result that shows no message (a failed clue check has
// shown its own).
std::string SolveMessage(const SolveResult& result);
