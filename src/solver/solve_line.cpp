#include "model/crossword.h"
#include "solver/crossword_lines.h"

#include <array>

namespace celvo {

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
    return SettleLine(*this, isRow, index, {runs.data(), std::size_t(count)}, changed);
}

} // namespace celvo
