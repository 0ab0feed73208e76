#include "solver/hint.h"

#include "model/crossword.h"
#include "solver/line_logic.h"

#include <bit>

namespace celvo {

Hint FindHint(const CCrossword& crossword) {
    CLineLogic logic(crossword);
    Hint hint;
    std::vector<CellMask> cells, best;
    int bestLine = -1, bestCount = 0;
    for (int line = 0; line < logic.LineCount(); ++line) {
        const bool isRow = line < logic.Rows();
        if (!logic.SolveLineInto(line, cells)) {
            hint.kind = Hint::Kind::Contradiction;
            hint.isRow = isRow;
            hint.index = isRow ? line : line - logic.Rows();
            hint.result = SolveResult::Contradiction(std::uint8_t(hint.index), isRow);
            return hint;
        }
        int count = 0;
        for (int p = 0; p < int(cells.size()); ++p) {
            const int cell = logic.LineCell(line, p);
            count += CLineLogic::IsSettled(cells[p]) && !CLineLogic::IsSettled(logic.Mask(cell));
        }
        // Strictly more, so the first line in row-then-column order wins a tie.
        if (count > bestCount) {
            bestCount = count;
            bestLine = line;
            best = cells;
        }
    }
    if (bestLine < 0) {
        hint.result =
            SolveResult::NoLine(logic.OpenCells() == 0 ? SolveResult::SOLVED : SolveResult::STUCK);
        return hint;
    }
    hint.kind = Hint::Kind::Advance;
    hint.isRow = bestLine < logic.Rows();
    hint.index = hint.isRow ? bestLine : bestLine - logic.Rows();
    hint.result = SolveResult::NoLine(SolveResult::STUCK);
    for (int p = 0; p < int(best.size()); ++p) {
        const int cell = logic.LineCell(bestLine, p);
        if (!CLineLogic::IsSettled(best[p]) || CLineLogic::IsSettled(logic.Mask(cell)))
            continue;
        const std::uint8_t value =
            best[p] == BACKGROUND_BIT ? CELL_CROSS : std::uint8_t(std::countr_zero(best[p]));
        hint.cells.push_back({cell / logic.Cols(), cell % logic.Cols(), value});
    }
    return hint;
}

void ApplyHint(CCrossword& crossword, const Hint& hint) {
    for (const Hint::Cell& cell : hint.cells)
        crossword.m_cells[cell.row][cell.column] = cell.value;
}

} // namespace celvo
