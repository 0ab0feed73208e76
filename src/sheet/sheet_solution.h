#pragma once

#include "model/crossword.h"

#include <optional>

namespace celvo {

// Whether the cells, read as a picture, give exactly the clues of every line (the user's marks
// aside): a drawn picture or a solved grid.
bool CellsGiveTheClues(const CCrossword& crossword);

// The solution a sheet may print, never a guess: the cells as they are when they already give
// every clue (a drawn picture, a solved grid); else the grid that line logic settles from empty
// cells; else, with `search`, the only solution of the all-solutions search (which may take
// long on a hard crossword, so the window does not ask for it). Nothing when the clues are
// faulty, contradict, or allow several solutions. Background cells are 0 in the answer.
std::optional<CellGrid<std::uint8_t>> FindSheetSolution(const CCrossword& crossword, bool search);

} // namespace celvo
