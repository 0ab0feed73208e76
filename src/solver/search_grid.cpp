#include "search_grid.h"

#include "crossword.h"
#include "crossword_lines.h"

#include <algorithm>
#include <bit>

namespace {

// An empty set is not open either: it can only end in a contradiction, never in a branch.
bool HasAtMostOneValue(CellMask mask) {
    return (mask & (mask - 1)) == 0;
}

CellMask MaskOfCell(std::uint8_t cell, int nColors) {
    if (cell == CELL_EMPTY)
        return CellMask((1u << nColors) - 1);
    if (cell == CELL_CROSS)
        return BACKGROUND_BIT;
    return cell < nColors ? ColorBit(cell) : CellMask(0);
}

} // namespace

CSearchGrid::CSearchGrid(const CCrossword& crossword)
    : m_nRows(crossword.m_nRows), m_nCols(crossword.m_nCols) {
    const int cells = m_nRows * m_nCols;
    const int lines = m_nRows + m_nCols;
    m_masks.resize(cells);
    m_undetermined.assign((cells + 63) / 64, 0);
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nCols; ++c)
            SetMask(r * m_nCols + c, MaskOfCell(crossword.m_cells[r][c], crossword.m_nColors));
    }

    // The runs as the overlap solver reads them, so that both see the same lines.
    LineRun runs[MAX_LINE_LENGTH];
    for (int line = 0; line < lines; ++line) {
        const bool isRow = line < m_nRows;
        int count = 0;
        m_runStart.push_back(std::uint32_t(m_runs.size()));
        m_hasHole.push_back(
            !ReadLineRuns(crossword, isRow, isRow ? line : line - m_nRows, runs, count));
        if (!m_hasHole.back())
            m_runs.insert(m_runs.end(), runs, runs + count);
    }
    m_runStart.push_back(std::uint32_t(m_runs.size()));

    m_queue.resize(lines);
    m_queued.assign(lines, 0);
    for (int line = 0; line < lines; ++line)
        Enqueue(line);
    m_line.reserve(std::max(m_nRows, m_nCols));
}

void CSearchGrid::SetMask(int cell, CellMask mask) {
    m_masks[cell] = mask;
    const std::uint64_t bit = std::uint64_t(1) << (cell & 63);
    if (HasAtMostOneValue(mask))
        m_undetermined[cell >> 6] &= ~bit;
    else
        m_undetermined[cell >> 6] |= bit;
}

void CSearchGrid::Enqueue(int line) {
    if (m_queued[line])
        return;
    m_queued[line] = 1;
    m_queue[(m_queueHead + m_queueSize) % m_queue.size()] = line;
    ++m_queueSize;
}

void CSearchGrid::ClearQueue() {
    for (; m_queueSize != 0; --m_queueSize) {
        m_queued[m_queue[m_queueHead]] = 0;
        m_queueHead = (m_queueHead + 1) % m_queue.size();
    }
}

bool CSearchGrid::Propagate() {
    while (m_queueSize != 0) {
        const int line = m_queue[m_queueHead];
        m_queueHead = (m_queueHead + 1) % m_queue.size();
        --m_queueSize;
        m_queued[line] = 0;

        const bool isRow = line < m_nRows;
        const int first = isRow ? line * m_nCols : line - m_nRows;
        const int stride = isRow ? 1 : m_nCols;
        const int length = isRow ? m_nCols : m_nRows;
        m_line.resize(length);
        for (int p = 0; p < length; ++p)
            m_line[p] = m_masks[first + p * stride];

        const std::span<const LineRun> runs(m_runs.data() + m_runStart[line],
                                            m_runStart[line + 1] - m_runStart[line]);
        if (m_hasHole[line] || !m_solver.Solve(runs, m_line)) {
            ClearQueue();
            return false;
        }
        for (int p = 0; p < length; ++p) {
            const int cell = first + p * stride;
            if (m_line[p] == m_masks[cell])
                continue;
            m_trail.push_back({cell, m_masks[cell]});
            SetMask(cell, m_line[p]);
            // Only the crossing line can learn from this cell; this one is settled already.
            Enqueue(isRow ? m_nRows + p : p);
        }
    }
    return true;
}

void CSearchGrid::Fix(int cell, CellMask value) {
    m_trail.push_back({cell, m_masks[cell]});
    SetMask(cell, value);
    Enqueue(cell / m_nCols);
    Enqueue(m_nRows + cell % m_nCols);
}

void CSearchGrid::UndoTo(std::size_t mark) {
    while (m_trail.size() > mark) {
        const TrailEntry& entry = m_trail.back();
        SetMask(entry.cell, entry.before);
        m_trail.pop_back();
    }
}

int CSearchGrid::LastUndetermined(int limit) const {
    if (limit <= 0)
        return -1;
    int word = (limit - 1) >> 6;
    // Bits at and above `limit` in the first word looked at do not count.
    const int top = (limit - 1) & 63;
    std::uint64_t bits = m_undetermined[word] & (top == 63 ? ~0ull : ((2ull << top) - 1));
    while (bits == 0) {
        if (--word < 0)
            return -1;
        bits = m_undetermined[word];
    }
    return word * 64 + 63 - std::countl_zero(bits);
}

void CSearchGrid::CopyCellsTo(CCrossword& crossword) const {
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nCols; ++c) {
            const CellMask mask = m_masks[r * m_nCols + c];
            crossword.m_cells[r][c] =
                mask == BACKGROUND_BIT ? CELL_CROSS : std::uint8_t(std::countr_zero(mask));
        }
    }
}
