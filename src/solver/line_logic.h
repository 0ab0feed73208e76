#pragma once

#include "model/crossword_types.h"
#include "solver/exact_line_solver.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace celvo {

class CCrossword;

// Complete line logic: every line solved with the exact line solver (each cell keeps the values
// that some placement of the line's runs gives it) until no line changes any more, and probing
// on top of it. Unlike the overlap solver of the Solve command this finds everything that can be
// found from one line at a time, so what it leaves open needs reasoning across lines.
//
// The grid keeps for every cell the set of values still possible (exact_line_solver.h), so a
// colour cell narrowed to two colours carries that over to its crossing line even though the
// crossword's cells can only show settled values. Every step only narrows sets, and each line's
// solve is monotone (fewer values in, fewer values out), so the fixpoint is the same whatever
// order the lines are taken in; only which line is named on a contradiction depends on the
// order, and the passes take rows from the top, then columns from the left, as the Solve
// command does.
//
// Lines are the rows 0..R-1 followed by the columns R..R+C-1; cells are numbered row by row.
class CLineLogic {
public:
    // From the crossword's cells as they stand: CELL_EMPTY may take any value, CELL_CROSS is
    // background, a colour is that colour, any other byte can take none. A list with a hole
    // fits nowhere. Every line starts stale (to be solved).
    explicit CLineLogic(const CCrossword& crossword);

    int Rows() const { return m_nRows; }
    int Cols() const { return m_nCols; }
    int LineCount() const { return m_nRows + m_nCols; }
    int CellCount() const { return int(m_masks.size()); }
    int LineLength(int line) const { return line < m_nRows ? m_nCols : m_nRows; }
    int LineCell(int line, int position) const {
        return line < m_nRows ? line * m_nCols + position : position * m_nCols + (line - m_nRows);
    }
    CellMask Mask(int cell) const { return m_masks[cell]; }
    static bool IsSettled(CellMask mask) { return mask != 0 && (mask & (mask - 1)) == 0; }
    // Cells that may still take two values or more.
    int OpenCells() const;

    // Solves one line from its cells as they stand. False when no placement fits them, the
    // cells then left as they were. `newlySettled` (when given) gets the number of cells this
    // solve settled.
    bool SolveLine(int line, int* newlySettled = nullptr);
    // What solving the line would make of its cells (position by position), the grid left as
    // it is. False when no placement fits.
    bool SolveLineInto(int line, std::vector<CellMask>& cells);

    // Passes over the stale lines, rows from the top then columns from the left, until a pass
    // changes nothing. `passes` counts the passes that changed a cell; on a contradiction
    // `result` names the first line that met it, the cells keeping what was found before.
    struct Outcome {
        SolveResult result; // CONTRADICTION, STUCK or SOLVED
        int passes = 0;
    };
    Outcome SolveToFixpoint();

    // Probing to a fixpoint: a value is removed from an open cell when giving the cell that
    // value and solving to the fixpoint meets a contradiction, and the removal is solved to the
    // fixpoint in turn, until no probe removes anything. Cells in row-major order, values in
    // the search's order (colours, then background). Starts with SolveToFixpoint. `stop`, when
    // given, is looked at between probes.
    struct ProbeOutcome {
        SolveResult result;         // CONTRADICTION (the grid has no solution), STUCK or SOLVED
        std::uint64_t probes = 0;   // probes run
        std::uint64_t removals = 0; // values removed by a contradicting probe
        bool stopped = false;
    };
    ProbeOutcome ProbeToFixpoint(const std::atomic<bool>* stop = nullptr);

    // Writes every settled cell into the crossword's grid (CELL_CROSS for background, else the
    // colour); open cells are left as they are. `written` (when given) gets the cells changed.
    void WriteSettledTo(CCrossword& crossword, std::vector<int>* written = nullptr) const;

private:
    struct TrailEntry {
        std::int32_t cell;
        CellMask before;
    };

    // Solves the line and narrows its cells; marks the crossing lines stale. `settled` counts
    // the cells it settled.
    bool Narrow(int line, int& settled);
    void SetMask(int cell, CellMask mask);
    // Solves every stale line, in any order, until none is left (the probes' propagation).
    bool Settle();
    void UndoTo(std::size_t mark);

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<CellMask> m_masks;
    std::vector<LineRun> m_runs;
    std::vector<std::uint32_t> m_runStart; // line -> first run, one more entry at the end
    std::vector<std::uint8_t> m_hasHole;
    std::vector<std::uint8_t> m_stale; // per line: a cell changed since its last solve
    std::vector<std::int32_t> m_staleList;
    std::uint64_t m_changes = 0; // cells narrowed so far
    bool m_trailing = false;
    std::vector<TrailEntry> m_trail;
    std::vector<CellMask> m_line; // scratch
    CExactLineSolver m_solver;
};

// Runs complete line logic on the crossword's grid, from the cells as they stand, and writes
// what it settled back: the Solve command's counterpart. Clues must have passed the check.
SolveResult SolveByCompleteLineLogic(CCrossword& crossword);

} // namespace celvo
