#include "model/crossword.h"

#include <algorithm>
#include <vector>

namespace celvo {

namespace {

// The count byte keeps bit 7 for the user's mark, so a run too long for 7 bits is clamped to the
// largest length; the clue check then reports it as too large instead of a crossed-out number.
std::uint8_t RunLengthByte(int length) {
    return std::uint8_t(std::min(length, 127));
}

template <typename CellAt> int CountRuns(int length, CellAt cellAt) {
    if (length == 0)
        return 0;
    int runs = 0;
    std::uint8_t current = cellAt(0);
    for (int i = 1; i < length; ++i) {
        const std::uint8_t v = cellAt(i);
        if (v != current) {
            if (current != CELL_EMPTY)
                ++runs;
            current = v;
        }
    }
    if (current != CELL_EMPTY)
        ++runs;
    return runs;
}

// Walks the line from its far end so the last run lands in the slot next to the grid.
template <typename CellAt> void FillRuns(int length, int depth, ClueEntry* slots, CellAt cellAt) {
    if (length == 0)
        return;
    int slot = depth - 1;
    std::uint8_t current = cellAt(length - 1);
    int runLength = 0;
    for (int i = length - 1; i >= 0; --i) {
        const std::uint8_t v = cellAt(i);
        if (v == current) {
            ++runLength;
            continue;
        }
        if (current != CELL_EMPTY)
            slots[slot--] = {RunLengthByte(runLength), current};
        current = v;
        runLength = 1;
    }
    if (current != CELL_EMPTY)
        slots[slot] = {RunLengthByte(runLength), current};
}

} // namespace

void CCrossword::CalcClues() {
    ResetMarks(false, true);
    const int rows = m_nRows;
    const int cols = m_nCols;
    auto columnCell = [this](int c) { return [this, c](int r) { return m_cells[r][c]; }; };
    auto rowCell = [this](int r) { return [this, r](int c) { return m_cells[r][c]; }; };

    int topDepth = 0;
    for (int c = 0; c < cols; ++c)
        topDepth = std::max(topDepth, CountRuns(rows, columnCell(c)));
    int leftDepth = 0;
    for (int r = 0; r < rows; ++r)
        leftDepth = std::max(leftDepth, CountRuns(cols, rowCell(r)));

    m_nTopDepth = std::uint8_t(topDepth);
    m_nLeftDepth = std::uint8_t(leftDepth);
    m_colClues = CellGrid<ClueEntry>(cols, topDepth);
    m_rowClues = CellGrid<ClueEntry>(rows, leftDepth);
    for (int c = 0; c < cols; ++c)
        FillRuns(rows, topDepth, m_colClues[c], columnCell(c));
    for (int r = 0; r < rows; ++r)
        FillRuns(cols, leftDepth, m_rowClues[r], rowCell(r));
}

} // namespace celvo
