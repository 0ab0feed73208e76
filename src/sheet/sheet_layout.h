#pragma once

#include "formats/puzzle_info.h"
#include "model/crossword.h"
#include "model/crossword_layout.h"

#include <optional>
#include <string>
#include <vector>

namespace celvo {

// The crossword as a printable sheet: its clues and an empty grid, thick lines every five cells,
// the title, author and copyright when known (an empty text is left out), and on a page of its own,
// if wanted, the solution. Everything is laid out here, in millimetres on the page, as a list of
// plain shapes, so the SVG writer of the core and the window's printing draw exactly the same
// sheet.
//
// The crossword is scaled to fit the page inside its margins, cells square and at most
// SHEET_MAX_CELL wide. A crossword of two colours is printed in black and white; one of more
// colours fills each clue with its colour (digits white or black, as on screen) and the
// solution's cells with theirs. Crossed-out clues and the user's cells are solving state and
// are never printed.

// Millimetres.
constexpr double SHEET_MARGIN = 12.0;
constexpr double SHEET_MAX_CELL = 8.0;
constexpr double SHEET_A4_WIDTH = 210.0;
constexpr double SHEET_A4_HEIGHT = 297.0;

struct SheetLine {
    double x1, y1, x2, y2;
    double width;
};

// A filled square (a coloured clue or a solution cell), under the lines.
struct SheetBox {
    double x, y, size;
    COLORREF fill;
};

enum class SheetTextKind { Title, Author, Copyright, Clue };

// Text centred on x with its baseline at y.
struct SheetText {
    SheetTextKind kind;
    std::string text; // UTF-8
    double x, y;
    double size; // the font's em, in millimetres
    COLORREF color;
};

struct SheetPage {
    double width = SHEET_A4_WIDTH;
    double height = SHEET_A4_HEIGHT;
    std::vector<SheetBox> boxes;
    std::vector<SheetLine> lines;
    std::vector<SheetText> texts;
};

// Where the crossword lies on a page: its top-left corner (of the corner block) and the side of
// a cell.
struct SheetGeometry {
    double left = 0;
    double top = 0;
    double cell = 0;
    int leftDepth = 0;
    int topDepth = 0;

    // Left and top edge of the item of an area (AREA_TOP, AREA_LEFT, AREA_GRID) by its x and y
    // index, as on screen (see ItemAt).
    double ItemX(Area area, int x) const;
    double ItemY(Area area, int y) const;
};

// The geometry for `crossword` on a page of width x height with `info`'s heading.
SheetGeometry LayoutSheet(const CCrossword& crossword, double width, double height,
                          const PuzzleInfo& info);

// A solution to print on a page of its own under its heading: the puzzle's details titled as
// the solution in the user's words (SolutionHeading in src/messages). No cells, no such page.
struct SheetSolution {
    const CellGrid<std::uint8_t>* cells = nullptr;
    PuzzleInfo heading = {};
};

// The sheet as it is printed: the puzzle page and, given a solution, the solution page, the
// crossword in the same place on both (so the pages lie one on the other).
std::vector<SheetPage> SheetPages(const CCrossword& crossword, double width, double height,
                                  const PuzzleInfo& info, const SheetSolution& solution);

// The puzzle page alone: heading, clues, empty grid.
SheetPage PuzzlePage(const CCrossword& crossword, double width, double height,
                     const PuzzleInfo& info);
// The solution page alone: the same sheet with `solution`'s cells filled ([row][column], 1..15 a
// colour, anything else background) under the solution's `heading`.
SheetPage SolutionPage(const CCrossword& crossword, const CellGrid<std::uint8_t>& solution,
                       double width, double height, const PuzzleInfo& heading);

// A4 portrait or landscape, whichever gives the crossword the larger cells (portrait on a tie).
struct SheetPaper {
    double width;
    double height;
};
SheetPaper BestA4(const CCrossword& crossword, const PuzzleInfo& info);

} // namespace celvo
