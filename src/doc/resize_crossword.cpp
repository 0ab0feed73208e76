#include "doc/resize_crossword.h"

#include <algorithm>

namespace celvo {

namespace {

// Copies the entries of each of `lines` lists, aligned at the grid end.
void CarryClues(const CellGrid<ClueEntry>& from, int oldDepth, CellGrid<ClueEntry>& to,
                int newDepth, int lines) {
    for (int line = 0; line < lines; ++line) {
        for (int slot = newDepth - 1; slot >= 0; --slot) {
            const int oldSlot = oldDepth - newDepth + slot;
            if (oldSlot < 0)
                break;
            to[line][slot] = from[line][oldSlot];
        }
    }
}

} // namespace

std::unique_ptr<CCrossword> ResizeCrossword(const CCrossword& old, std::uint8_t nCols,
                                            std::uint8_t nRows, std::uint8_t nLeftDepth,
                                            std::uint8_t nTopDepth) {
    auto resized = std::make_unique<CCrossword>(nCols, nRows, nLeftDepth, nTopDepth, old.m_nColors,
                                                old.m_colors.data());
    const int commonCols = std::min(old.m_nCols, nCols);
    const int commonRows = std::min(old.m_nRows, nRows);
    for (int row = 0; row < commonRows; ++row) {
        for (int column = 0; column < commonCols; ++column)
            resized->m_cells[row][column] = old.m_cells[row][column];
    }
    CarryClues(old.m_colClues, old.m_nTopDepth, resized->m_colClues, nTopDepth, commonCols);
    CarryClues(old.m_rowClues, old.m_nLeftDepth, resized->m_rowClues, nLeftDepth, commonRows);
    return resized;
}

} // namespace celvo
