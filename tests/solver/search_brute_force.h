#pragma once

#include "model/crossword.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace celvo {

// Every grid whose lines all have exactly the runs of their clue lists and that keeps the
// crossword's known cells, found by trying every colouring of every row (so only for small
// crosswords), background written as 'x'. Sorted in the order the search offers solutions:
// cells compared from the last one backwards, colour 1 < 2 < ... < background.
std::vector<std::vector<std::string>> SolutionsByBruteForce(const CCrossword& crossword);

// A crossword of at most `maxSize` x `maxSize` cells and 2 to `maxColors` colours, its clues
// taken from a random picture, most cells cleared and a few left as givens.
std::unique_ptr<CCrossword> RandomCrossword(std::mt19937& rng, int maxSize, int maxColors);

} // namespace celvo
