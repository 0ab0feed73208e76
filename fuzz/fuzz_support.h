#pragma once

#include "model/crossword.h"

#include <cstdint>
#include <memory>
#include <string>

namespace celvo {

// Shared by the fuzz drivers: a crash-on-failure check and the invariants every crossword the
// program holds must keep, whatever file it came from.

// Aborts with `what` when `condition` is false, so libFuzzer records the input as a crash.
void FuzzRequire(bool condition, const char* what);

// An empty crossword for a reader to fill.
std::unique_ptr<CCrossword> MakeEmptyCrossword();

// Every line of `solution`, a grid of colours and crosses only, has exactly the runs its clues
// list. Aborts otherwise.
void RequireMatchesClues(const CCrossword& solution, const char* what);

// Swallows the solver's messages; the fuzzers only look at what the calls return.
class CSilentSink : public ISolverMessageSink {
public:
    void ShowSolverMessage(const Notice&) override {}
};

} // namespace celvo
