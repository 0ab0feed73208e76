#pragma once

#include "model/crossword.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace celvo {

// A palette with 16 distinct entries, white background first.
const std::array<COLORREF, MAX_COLORS>& TestPalette();

std::unique_ptr<CCrossword> MakeBlank(int cols, int rows, int leftDepth, int topDepth,
                                      int colors = 2);

// A crossword whose cells hold `picture` (one text row per grid row, see text_grid.h), with
// clues calculated from it. The cells stay as drawn unless `clearCells`.
std::unique_ptr<CCrossword> FromPicture(const std::vector<std::string>& picture, int colors,
                                        bool clearCells = false);

// A random picture: each cell coloured with probability percent / 100, in a colour drawn from
// 1..colors - 1.
std::vector<std::string> RandomPicture(std::mt19937& rng, int rows, int cols, int colors,
                                       int percent);

// Writes text cells into grid row `row`.
void SetRowCells(CCrossword& crossword, int row, const std::string& text);
std::string RowText(const CCrossword& crossword, int row);
// Each line's runs of a clue table as "length:colour" words, slot order, empty slots left out.
std::vector<std::string> ClueWords(const CellGrid<ClueEntry>& table, int count, int depth);
std::vector<std::string> GridText(const CCrossword& crossword);

// Replaces a line's list, packed against the grid: {length, colour} pairs in line order.
struct Run {
    int length;
    int color;
};
void SetRowClues(CCrossword& crossword, int row, std::initializer_list<Run> runs);
void SetColumnClues(CCrossword& crossword, int column, std::initializer_list<Run> runs);

// The largest grid a byte can count, 255 x 255, with no clues yet: coloured cells where both the
// row and the column are even, so every even line holds 128 runs of length 1 (clues of depth
// 128 once calculated) and uses all 15 picture colours, neighbouring runs differing in colour,
// and every odd line is empty.
std::unique_ptr<CCrossword> LargestGridPicture();

// 4 columns, 3 rows in one colour: rows 1 / none / 2, columns 1 / 1 / none / 1. One Solve settles
// it, using the empty row and column as changes of its first pass.
std::unique_ptr<CCrossword> FourByThreeCrossword();

} // namespace celvo
