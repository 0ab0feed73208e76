#include "solver/line_logic.h"

#include "model/crossword.h"
#include "solver/crossword_lines.h"

#include <bit>

namespace celvo {

namespace {

// Colours in increasing order, then background: the all-solutions search's order of values.
CellMask FirstInValueOrder(CellMask values) {
    const CellMask colours = values & CellMask(~BACKGROUND_BIT);
    return colours ? CellMask(colours & -colours) : BACKGROUND_BIT;
}

std::uint8_t CellOfMask(CellMask mask) {
    return mask == BACKGROUND_BIT ? CELL_CROSS : std::uint8_t(std::countr_zero(mask));
}

} // namespace

CLineLogic::CLineLogic(const CCrossword& crossword)
    : m_nRows(crossword.m_nRows), m_nCols(crossword.m_nCols) {
    m_masks.resize(std::size_t(m_nRows) * m_nCols);
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nCols; ++c)
            m_masks[r * m_nCols + c] = MaskOfCell(crossword.m_cells[r][c], crossword.m_nColors);
    }
    LineRun runs[MAX_LINE_LENGTH];
    for (int line = 0; line < LineCount(); ++line) {
        const bool isRow = line < m_nRows;
        int count = 0;
        m_runStart.push_back(std::uint32_t(m_runs.size()));
        const bool readable =
            ReadLineRuns(crossword, isRow, isRow ? line : line - m_nRows, runs, count);
        m_hasHole.push_back(readable ? 0 : 1);
        if (readable)
            m_runs.insert(m_runs.end(), runs, runs + count);
    }
    m_runStart.push_back(std::uint32_t(m_runs.size()));
    m_stale.assign(LineCount(), 1);
    for (int line = 0; line < LineCount(); ++line)
        m_staleList.push_back(line);
    m_line.reserve(std::max(m_nRows, m_nCols));
}

int CLineLogic::OpenCells() const {
    int open = 0;
    for (const CellMask mask : m_masks)
        open += IsSettled(mask) ? 0 : 1;
    return open;
}

void CLineLogic::SetMask(int cell, CellMask mask) {
    if (m_trailing)
        m_trail.push_back({cell, m_masks[cell]});
    m_masks[cell] = mask;
    ++m_changes;
    for (const int line : {cell / m_nCols, m_nRows + cell % m_nCols}) {
        if (!m_stale[line]) {
            m_stale[line] = 1;
            m_staleList.push_back(line);
        }
    }
}

bool CLineLogic::SolveLineInto(int line, std::vector<CellMask>& cells) {
    if (m_hasHole[line])
        return false;
    const int length = LineLength(line);
    cells.resize(std::size_t(length));
    for (int p = 0; p < length; ++p)
        cells[p] = m_masks[LineCell(line, p)];
    const std::span<const LineRun> runs(m_runs.data() + m_runStart[line],
                                        m_runStart[line + 1] - m_runStart[line]);
    return m_solver.Solve(runs, cells);
}

bool CLineLogic::Narrow(int line, int& settled) {
    if (!SolveLineInto(line, m_line))
        return false;
    const int length = LineLength(line);
    for (int p = 0; p < length; ++p) {
        const int cell = LineCell(line, p);
        if (m_line[p] == m_masks[cell])
            continue;
        if (IsSettled(m_line[p]) && !IsSettled(m_masks[cell]))
            ++settled;
        SetMask(cell, m_line[p]);
    }
    // Solving a line again from what its solve left changes nothing.
    m_stale[line] = 0;
    return true;
}

bool CLineLogic::SolveLine(int line, int* newlySettled) {
    int settled = 0;
    const bool fits = Narrow(line, settled);
    if (newlySettled)
        *newlySettled = settled;
    return fits;
}

CLineLogic::Outcome CLineLogic::SolveToFixpoint() {
    Outcome outcome;
    for (bool changed = true; changed;) {
        changed = false;
        for (int line = 0; line < LineCount(); ++line) {
            if (!m_stale[line])
                continue;
            const std::uint64_t before = m_changes;
            int settled = 0;
            if (!Narrow(line, settled)) {
                const bool isRow = line < m_nRows;
                outcome.result =
                    SolveResult::Contradiction(std::uint8_t(isRow ? line : line - m_nRows), isRow);
                return outcome;
            }
            changed = changed || m_changes != before;
        }
        if (changed)
            ++outcome.passes;
    }
    m_staleList.clear();
    outcome.result =
        SolveResult::NoLine(OpenCells() == 0 ? SolveResult::SOLVED : SolveResult::STUCK);
    return outcome;
}

bool CLineLogic::Settle() {
    while (!m_staleList.empty()) {
        const int line = m_staleList.back();
        m_staleList.pop_back();
        if (!m_stale[line])
            continue;
        int settled = 0;
        if (!Narrow(line, settled)) {
            for (const int waiting : m_staleList)
                m_stale[waiting] = 0;
            m_stale[line] = 0;
            m_staleList.clear();
            return false;
        }
    }
    return true;
}

void CLineLogic::UndoTo(std::size_t mark) {
    while (m_trail.size() > mark) {
        m_masks[m_trail.back().cell] = m_trail.back().before;
        m_trail.pop_back();
    }
}

CLineLogic::ProbeOutcome CLineLogic::ProbeToFixpoint(const std::atomic<bool>* stop) {
    ProbeOutcome outcome;
    const Outcome lines = SolveToFixpoint();
    outcome.result = lines.result;
    if (lines.result.code != SolveResult::STUCK)
        return outcome;
    // Values known to fit the grid as it stands: the probed value of a probe that fits, and every
    // value that probe settled elsewhere, since giving a cell the value alone starts from more
    // than that probe's fixpoint and so cannot contradict. A removal narrows the grid and
    // forgets them.
    std::vector<CellMask> fitting(m_masks.size(), 0);
    for (bool removed = true; removed;) {
        removed = false;
        for (int cell = 0; cell < CellCount(); ++cell) {
            for (CellMask untried = m_masks[cell]; !IsSettled(m_masks[cell]) && untried;) {
                const CellMask value = FirstInValueOrder(untried);
                untried &= CellMask(~value);
                if (!(m_masks[cell] & value) || (fitting[cell] & value))
                    continue;
                if (stop && stop->load(std::memory_order_relaxed)) {
                    outcome.stopped = true;
                    return outcome;
                }
                ++outcome.probes;
                // The grid stands at a fixpoint, every line clean: a probe that is undone
                // leaves it so.
                m_trailing = true;
                SetMask(cell, value);
                const bool fits = Settle();
                if (fits) {
                    for (const TrailEntry& entry : m_trail) {
                        if (IsSettled(m_masks[entry.cell]))
                            fitting[entry.cell] |= m_masks[entry.cell];
                    }
                }
                UndoTo(0);
                m_trailing = false;
                for (const int line : m_staleList)
                    m_stale[line] = 0;
                m_staleList.clear();
                if (fits)
                    continue;
                ++outcome.removals;
                removed = true;
                std::fill(fitting.begin(), fitting.end(), CellMask(0));
                SetMask(cell, CellMask(m_masks[cell] & ~value));
                if (!Settle()) {
                    outcome.result = SolveResult::NoLine(SolveResult::CONTRADICTION);
                    return outcome;
                }
            }
        }
    }
    outcome.result =
        SolveResult::NoLine(OpenCells() == 0 ? SolveResult::SOLVED : SolveResult::STUCK);
    return outcome;
}

void CLineLogic::WriteSettledTo(CCrossword& crossword, std::vector<int>* written) const {
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (!IsSettled(m_masks[cell]))
            continue;
        std::uint8_t& target = crossword.m_cells[cell / m_nCols][cell % m_nCols];
        const std::uint8_t value = CellOfMask(m_masks[cell]);
        if (target == value)
            continue;
        target = value;
        if (written)
            written->push_back(cell);
    }
}

SolveResult SolveByCompleteLineLogic(CCrossword& crossword) {
    CLineLogic logic(crossword);
    const CLineLogic::Outcome outcome = logic.SolveToFixpoint();
    logic.WriteSettledTo(crossword);
    return outcome.result;
}

} // namespace celvo
