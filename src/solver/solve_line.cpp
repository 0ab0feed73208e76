#include "solver/crossword_lines.h"

#include <array>

namespace celvo {

int CountNumbers(const CCrossword& crossword, std::uint8_t index, bool isColumn) {
    const ClueEntry* slots = isColumn ? crossword.m_colClues[index] : crossword.m_rowClues[index];
    const int depth = isColumn ? crossword.m_nTopDepth : crossword.m_nLeftDepth;
    int count = 0;
    for (int slot = 0; slot < depth; ++slot)
        count += slots[slot].IsFilled() ? 1 : 0;
    return count;
}

bool SolveLine(CCrossword& crossword, bool isRow, std::uint8_t index, bool& changed) {
    std::array<LineRun, 255> runs;
    int count = 0;
    if (!ReadLineRuns(crossword, isRow, index, runs.data(), count))
        return false;
    return SettleLine(crossword, isRow, index, {runs.data(), std::size_t(count)}, changed);
}

} // namespace celvo
