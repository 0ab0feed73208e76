#pragma once

#include "model/crossword.h"

#include <cstdint>
#include <optional>

namespace celvo {

// Pixel layout of the crossword on screen, in document pixels. Every item is an 11 x 11 box at a
// pitch of 10; the grid doubles every fifth line and its outer outline; a frame rings it all.
// The view, the hit test, the caret, window fitting and celvo-cli render all read these numbers.

enum class Area : std::uint8_t {
    AREA_NONE, // no item, also the empty corner
    AREA_TOP,  // column clues
    AREA_LEFT, // row clues
    AREA_GRID, // cells
};
using enum Area;

// One box of the layout. A clue is slot `slot` of the list of column `line` (AREA_TOP) or of
// row `line` (AREA_LEFT); a cell is column `slot` of row `line`. So every item reads its table
// the same way: m_colClues[line][slot], m_rowClues[line][slot], m_cells[line][slot].
struct Item {
    Area area = AREA_NONE;
    int line = 0;
    int slot = 0;

    static constexpr Item TopClue(int column, int slot) { return {AREA_TOP, column, slot}; }
    static constexpr Item LeftClue(int row, int slot) { return {AREA_LEFT, row, slot}; }
    static constexpr Item Cell(int column, int row) { return {AREA_GRID, row, column}; }

    // The column of a top clue or a cell, the row of a left clue or a cell.
    int Column() const { return area == AREA_TOP ? line : slot; }
    int Row() const { return line; }
    bool IsClue() const { return area == AREA_TOP || area == AREA_LEFT; }
    bool operator==(const Item&) const = default;
};

// The item by the caret's two indices: x counts boxes across its area from the left, y down it
// from the top (a top clue is column x, slot y; a left clue slot x, row y; a cell column x, row y).
Item ItemAt(Area area, int x, int y);
// The inverse: the item's x and y index.
int ItemX(const Item& item);
int ItemY(const Item& item);

// The clue entry a clue item names; its indices must be in range.
const ClueEntry& ClueAt(const CCrossword& crossword, const Item& clue);

// right and bottom exclusive
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

constexpr int ITEM_BOX_SIZE = 11; // every box, outline included

// Where the items of one crossword lie, and which item lies under a pixel. Reads the crossword's
// dimensions and depths at each call; it must outlive the layout.
class CrosswordLayout {
public:
    explicit CrosswordLayout(const CCrossword& crossword) : m_crossword(crossword) {}

    // Top-left document pixel of the item's box; none for AREA_NONE, a negative index or an index
    // past its count.
    std::optional<PixelPoint> GetItemPos(const Item& item) const;
    // The item's whole box, right and bottom exclusive; none where GetItemPos gives none.
    std::optional<PixelRect> ItemBox(const Item& item) const;
    // The item whose box holds document pixel (x, y); a shared outline belongs to the box left of
    // it or above it. None for no item (also the corner).
    std::optional<Item> HitTest(int x, int y) const;
    // The grid cell under (x, y) or, outside the grid, the nearest cell of its edge.
    Item HitTestGrid(int x, int y) const;

private:
    const CCrossword& m_crossword;
};

// The black-outlined white rectangle around everything.
PixelRect FrameRect(const CCrossword& crossword);
// The empty block above the row clues and left of the column clues (one pixel without clues).
PixelRect CornerRect(const CCrossword& crossword);
// The whole scrollable area; 0 x 0 without a crossword.
PixelSize ScrollSize(const CCrossword* crossword);

} // namespace celvo
