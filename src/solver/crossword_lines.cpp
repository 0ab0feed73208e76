#include "solver/crossword_lines.h"

#include <algorithm>
#include <array>

namespace celvo {

int ReadLineCells(const CCrossword& crossword, bool isRow, int index, std::uint8_t* cells) {
    if (isRow) {
        std::copy(crossword.m_cells[index], crossword.m_cells[index] + crossword.m_nCols, cells);
        return crossword.m_nCols;
    }
    for (int r = 0; r < crossword.m_nRows; ++r)
        cells[r] = crossword.m_cells[r][index];
    return crossword.m_nRows;
}

void WriteLineCells(CCrossword& crossword, bool isRow, int index, const std::uint8_t* cells) {
    if (isRow) {
        std::copy(cells, cells + crossword.m_nCols, crossword.m_cells[index]);
        return;
    }
    for (int r = 0; r < crossword.m_nRows; ++r)
        crossword.m_cells[r][index] = cells[r];
}

bool ReadLineRuns(const CCrossword& crossword, bool isRow, int index, LineRun* runs, int& count) {
    const ClueEntry* slots = isRow ? crossword.m_rowClues[index] : crossword.m_colClues[index];
    const int depth = isRow ? crossword.m_nLeftDepth : crossword.m_nTopDepth;
    count = CountNumbers(crossword, std::uint8_t(index), !isRow);
    for (int j = 0; j < count; ++j) {
        const ClueEntry& slot = slots[depth - count + j];
        if (!slot.IsFilled())
            return false;
        runs[j] = {slot.Length(), slot.color};
    }
    return true;
}

bool SettleLine(CCrossword& crossword, bool isRow, int index, std::span<const LineRun> runs,
                bool& changed, std::uint8_t* written) {
    std::array<std::uint8_t, MAX_LINE_LENGTH> before, cells;
    const int length = ReadLineCells(crossword, isRow, index, cells.data());
    if (written)
        std::copy(cells.begin(), cells.begin() + length, before.begin());
    bool lineChanged = false;
    if (!SolveLineCells({cells.data(), std::size_t(length)}, runs, lineChanged))
        return false;
    if (!lineChanged)
        return true;
    WriteLineCells(crossword, isRow, index, cells.data());
    changed = true;
    if (written) {
        for (int p = 0; p < length; ++p)
            written[p] |= std::uint8_t(cells[p] != before[p]);
    }
    return true;
}

} // namespace celvo
