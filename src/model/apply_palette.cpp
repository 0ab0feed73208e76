#include "model/apply_palette.h"

namespace celvo {

namespace {

void RecolorClues(CellGrid<ClueEntry>& clues, int lines, int depth, std::uint8_t count) {
    for (int line = 0; line < lines; ++line) {
        for (int slot = 0; slot < depth; ++slot) {
            ClueEntry& entry = clues[line][slot];
            if (entry.color >= count)
                entry.color = 1;
        }
    }
}

} // namespace

void ApplyPalette(CCrossword& crossword, std::uint8_t count,
                  const std::array<COLORREF, MAX_COLORS>& colors) {
    crossword.m_nColors = count;
    for (int i = 0; i < count && i < MAX_COLORS; ++i)
        crossword.m_colors[i] = colors[i];
    for (int row = 0; row < crossword.m_nRows; ++row) {
        for (int column = 0; column < crossword.m_nCols; ++column) {
            std::uint8_t& cell = crossword.m_cells[row][column];
            if (cell >= count && cell != CELL_CROSS)
                cell = CELL_EMPTY;
        }
    }
    RecolorClues(crossword.m_colClues, crossword.m_nCols, crossword.m_nTopDepth, count);
    RecolorClues(crossword.m_rowClues, crossword.m_nRows, crossword.m_nLeftDepth, count);
}

} // namespace celvo
