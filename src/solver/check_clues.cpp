#include "solver/check_clues.h"

#include <string>
#include <vector>

namespace celvo {

namespace {

constexpr int LARGEST_NUMBER = 99;

// A fault of one list: `line` and `slot` counted from 0 here, from 1 in the notice.
Notice Fault(NoticeKind kind, bool isRow, int line, int slot = -1, int number = 0) {
    Notice notice;
    notice.kind = kind;
    notice.isRow = isRow;
    notice.line = line + 1;
    notice.slot = slot + 1;
    notice.number = number;
    return notice;
}

// Checks one list (`line` counted from 0); adds its numbers to `totals`. The notice of the first
// fault, or one of NoticeKind::None. Column lists also reject a bad colour byte in an empty slot.
Notice CheckList(ClueEntry* slots, int depth, int line, int lineLength, int colorCount, bool isRow,
                 std::vector<std::int32_t>& totals) {
    for (int j = 0; j < depth; ++j) {
        if (slots[j].count == CLUE_CROSSED)
            slots[j].count = 0;
    }
    // A filled slot followed by an empty one towards the grid is a hole, also when the slot next
    // to the grid is empty: the line solver reads the runs from the grid side.
    for (int k = depth - 2; k >= 0; --k) {
        if (slots[k].count != 0 && slots[k + 1].count == 0)
            return Fault(NoticeKind::ClueGap, isRow, line, k);
    }
    std::int32_t minimalLength = 0;
    for (int j = 0; j < depth; ++j) {
        const int n = slots[j].Length();
        const int color = slots[j].color;
        if (n > LARGEST_NUMBER)
            return Fault(NoticeKind::ClueNumberTooLarge, isRow, line, j, n);
        const bool badColor = (n != 0 && color < 1) || ((n != 0 || !isRow) && color >= colorCount);
        if (badColor)
            return Fault(NoticeKind::ClueBadColor, isRow, line, j, color);
        if (n != 0) {
            totals[color] += n;
            minimalLength += n;
            if (j + 1 < depth && slots[j + 1].color == slots[j].color)
                ++minimalLength;
        }
    }
    if (minimalLength > lineLength)
        return Fault(NoticeKind::ClueSumTooLarge, isRow, line, -1, int(minimalLength));
    return {};
}

} // namespace

bool CheckClues(CCrossword& crossword, ISolverMessageSink& sink) {
    const int rows = crossword.m_nRows, columns = crossword.m_nCols;
    const int colors = crossword.m_nColors;
    std::vector<std::int32_t> rowTotal(colors, 0), columnTotal(colors, 0);
    auto fail = [&](const Notice& notice) {
        sink.ShowSolverMessage(notice);
        return false;
    };
    for (int r = 0; r < rows; ++r) {
        const Notice notice = CheckList(crossword.m_rowClues[r], crossword.m_nLeftDepth, r, columns,
                                        colors, true, rowTotal);
        if (notice.kind != NoticeKind::None)
            return fail(notice);
    }
    for (int c = 0; c < columns; ++c) {
        const Notice notice = CheckList(crossword.m_colClues[c], crossword.m_nTopDepth, c, rows,
                                        colors, false, columnTotal);
        if (notice.kind != NoticeKind::None)
            return fail(notice);
    }
    for (int i = 0; i < colors; ++i) {
        if (rowTotal[i] != columnTotal[i]) {
            Notice notice;
            notice.kind = NoticeKind::ClueTotalsDiffer;
            notice.number = i;
            notice.left = int(rowTotal[i]);
            notice.top = int(columnTotal[i]);
            return fail(notice);
        }
    }
    return true;
}

} // namespace celvo
