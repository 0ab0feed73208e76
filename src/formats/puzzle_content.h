#pragma once

#include "formats/puzzle_format.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace celvo {

// The crossword as the exchange formats see it: clue lists of runs instead of aligned slot
// tables, a palette of just the colours in use, and the goal picture or the saved solving state
// as separate grids. Readers fill one and build the crossword from it; writers take one from the
// crossword.

struct ClueRun {
    int length = 0;
    std::uint8_t color = 0; // palette index, 1..colours - 1
    bool operator==(const ClueRun&) const = default;
};
using ClueLine = std::vector<ClueRun>;

// The longest run a count byte holds (bit 7 is the user's mark).
constexpr int MAX_RUN_LENGTH = 127;
constexpr int MAX_GRID_SIZE = 255;

struct PuzzleContent {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colors; // entry 0 the background
    bool hasClues = false;
    std::vector<ClueLine> rows;      // top to bottom, each left to right
    std::vector<ClueLine> columns;   // left to right, each top to bottom
    std::vector<std::uint8_t> goal;  // empty, or height x width colour indices, row by row
    std::vector<std::uint8_t> saved; // empty, or height x width cells: 0 unknown, colours, crosses
    PuzzleInfo info;
};

// Builds the crossword. Sizes, colours, run lengths and cell values are checked again here, so
// no reader can hand on what the crossword cannot hold; a reader checks them first where it
// can name the line. Without clues the goal's runs become the clues. Returns a notice of kind
// None on success; otherwise what is wrong (placed in no file), and `puzzle` is left as it was.
FormatNotice BuildPuzzle(const PuzzleContent& content, Puzzle& puzzle);

// BuildPuzzle for a reader: a fault becomes one of the file as a whole.
bool BuildPuzzleOrFail(const PuzzleContent& content, const ReadContext& context, Puzzle& puzzle,
                       FormatNotice& fault);

// The content of `crossword` for a writer: the filled slots of each list in order, the colours
// in use, and the cells as the goal (Picture; crosses count as background) or as the saved state.
PuzzleContent ContentOf(const CCrossword& crossword, const PuzzleInfo& info, CellMeaning cells);

// Clue lines for a text file, one a line: each run its length and `tag(colour)`, the runs joined
// by `separator`, `none` for a line without runs.
std::string ClueLinesText(const std::vector<ClueLine>& lines, std::string_view separator,
                          const std::function<std::string(std::uint8_t)>& tag,
                          std::string_view none = "0");

// What a text format can hold beyond the clues and the palette.
struct FormatAbilities {
    bool details = false;    // title, author, copyright
    bool goal = false;       // the picture
    bool savedState = false; // a solving state with crosses
    bool background = false; // a background colour other than white
    // The format whose unused parts (PuzzleInfo::kept) this one writes back; empty for none.
    std::string_view keeps = {};
};

// The refusals and losses every format shares: a clue without a colour of the palette or a cell
// outside it cannot be written; crossed-out numbers are never kept; details, the picture and the
// solving state are left out where the format has no place for them.
WritePlan PlanFor(const CCrossword& crossword, const PuzzleInfo& info, CellMeaning cells,
                  const FormatAbilities& abilities, std::string_view formatName);

} // namespace celvo
