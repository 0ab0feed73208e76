#include "model/crossword.h"

#include <algorithm>

namespace celvo {

CCrossword::CCrossword(std::uint8_t nCols, std::uint8_t nRows, std::uint8_t nLeftDepth,
                       std::uint8_t nTopDepth, std::uint8_t nColors, const COLORREF* colors)
    : m_nColors(nColors), m_nCols(nCols), m_nRows(nRows), m_nLeftDepth(nLeftDepth),
      m_nTopDepth(nTopDepth), m_bBlank(1), m_bInvalid(0) {
    std::copy(colors, colors + MAX_COLORS, m_colors.begin());
    AllocateTables();
}

CCrossword::~CCrossword() = default;

void CCrossword::AllocateTables() {
    m_colClues = CellGrid<ClueEntry>(m_nCols, m_nTopDepth);
    m_rowClues = CellGrid<ClueEntry>(m_nRows, m_nLeftDepth);
    m_cells = CellGrid<std::uint8_t>(m_nRows, m_nCols, CELL_EMPTY);
}

void CCrossword::ReleaseTables() {
    m_colClues = {};
    m_rowClues = {};
    m_cells = {};
}

std::unique_ptr<CCrossword> CCrossword::MakeCopy() const {
    auto copy = std::make_unique<CCrossword>(m_nCols, m_nRows, m_nLeftDepth, m_nTopDepth, m_nColors,
                                             m_colors.data());
    copy->m_colClues = m_colClues;
    copy->m_rowClues = m_rowClues;
    copy->m_cells = m_cells;
    return copy;
}

void CCrossword::ResetMarks(bool bCrossOuts, bool bCrossCells) {
    if (bCrossCells) {
        for (auto& cell : m_cells.Data()) {
            if (cell == CELL_CROSS)
                cell = CELL_EMPTY;
        }
    }
    if (bCrossOuts) {
        for (auto* table : {&m_colClues, &m_rowClues}) {
            for (auto& entry : table->Data())
                entry.count &= CLUE_LENGTH_MASK;
        }
    }
}

} // namespace celvo
