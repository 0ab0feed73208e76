#include "crossword.h"
#include "crossword_lines.h"

#include <array>

int CCrossword::CountNumbers(std::uint8_t index, bool isColumn) const {
    const ClueEntry* slots = isColumn ? m_colClues[index] : m_rowClues[index];
    const int depth = isColumn ? m_nTopDepth : m_nLeftDepth;
    int count = 0;
    for (int slot = 0; slot < depth; ++slot)
        count += slots[slot].IsFilled() ? 1 : 0;
    return count;
}

bool CCrossword::SolveLine(bool isRow, std::uint8_t index, bool& changed) {
    std::array<LineRun, 255> runs;
    int count = 0;
    if (!ReadLineRuns(*this, isRow, index, runs.data(), count))
        return false;
    std::array<std::uint8_t, MAX_LINE_LENGTH> cells;
    const int length = ReadLineCells(*this, isRow, index, cells.data());
    bool lineChanged = false;
    if (!SolveLineCells({cells.data(), std::size_t(length)}, {runs.data(), std::size_t(count)},
                        lineChanged))
        return false;
    if (lineChanged) {
        WriteLineCells(*this, isRow, index, cells.data());
        changed = true;
    }
    return true;
}
