#pragma once

#include "solver/exact_line_solver.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace celvo {

class CCrossword;

// Colours in increasing order, then background: the order in which the ordered search tries a
// cell's values. The first of `values` in that order (background when no colour is left).
inline CellMask FirstInSearchOrder(CellMask values) {
    const CellMask colours = values & CellMask(~BACKGROUND_BIT);
    return colours ? CellMask(colours & -colours) : BACKGROUND_BIT;
}

// The working state of the all-solutions search: for every cell the set of values still
// possible, the runs of every line, the lines waiting to be solved again, and a trail of every
// change so that a branch is undone by popping the trail instead of rescanning the grid.
//
// Cells are numbered in row-major order (row * width + column); lines are the rows 0..R-1
// followed by the columns R..R+C-1. Only a line with a cell changed since its last solution is
// solved again, so when Propagate succeeds every line agrees with its clue.
class CSearchGrid {
public:
    // From a crossword whose clues passed the check: CELL_EMPTY may take any value, CELL_CROSS
    // is background, a colour is that colour (any other byte can take no value). Every line
    // starts dirty.
    // `cacheLines`: keep a cache of line results; `bitLines`: solve the lines that fit on bit
    // sets there (else every line takes the exact solver's tables).
    // `longBitLines`: lines of 128 to 255 cells on bit sets too.
    explicit CSearchGrid(const CCrossword& crossword, bool cacheLines = true, bool bitLines = true,
                         bool longBitLines = true);

    // Solves dirty lines until none is left. False on a contradiction: the queue is emptied and
    // the cells stay as far as it got, for the caller to undo.
    bool Propagate();

    // Narrows `cell` to `values` (a subset of its set: one bit fixes it), trailed; its row and
    // column become dirty.
    void Restrict(int cell, CellMask values);

    // Takes the first of `untried` in search order out of it and fixes `cell` to that value.
    void FixNextUntried(int cell, CellMask& untried) {
        const CellMask value = FirstInSearchOrder(untried);
        untried &= CellMask(~value);
        Restrict(cell, value);
    }

    std::size_t TrailMark() const { return m_trail.size(); }
    // The cell of the `index`th change on the trail (index below TrailMark()).
    int ChangedCell(std::size_t index) const { return m_trail[index].cell; }
    // Restores every cell changed since `mark` was taken.
    void UndoTo(std::size_t mark);

    CellMask Mask(int cell) const { return m_masks[cell]; }
    // The last cell before `limit`, in row-major order, that may still take two values or
    // more; -1 when there is none.
    int LastUndetermined(int limit) const;
    // The first cell at or after `start`, in row-major order, that may still take two values
    // or more; -1 when there is none.
    int NextUndetermined(int start) const;
    int CellCount() const { return int(m_masks.size()); }
    int Rows() const { return m_nRows; }
    int Cols() const { return m_nCols; }
    int UndeterminedCount() const { return m_nUndetermined; }
    int LineCount() const { return m_nRows + m_nCols; }
    // The runs of `line` (rows first, then columns); none when its list has a hole.
    std::span<const LineRun> Runs(int line) const {
        return {m_runs.data() + m_runStart[line], m_runStart[line + 1] - m_runStart[line]};
    }
    // A list with a hole, which no line can satisfy.
    bool HasHole(int line) const { return m_hasHole[line] != 0; }
    // The cell at `position` of `line`.
    int LineCell(int line, int position) const {
        return line < m_nRows ? line * m_nCols + position : position * m_nCols + (line - m_nRows);
    }
    int LineLength(int line) const { return line < m_nRows ? m_nCols : m_nRows; }
    // Every cell's set, in row-major order.
    const std::vector<CellMask>& Masks() const { return m_masks; }

    // Change stamps, so that a probe's outcome can be known to hold still: every change made
    // while stamping is on advances the clock and stamps the row and the column of its cell. A
    // set of lines is LineWords() words, bit l for line l. A probe turns stamping off, since it
    // undoes all it does.
    int LineWords() const { return (LineCount() + 63) / 64; }
    // Adds the row and the column of `cell` to `lines`.
    void AddCellLines(int cell, std::uint64_t* lines) const {
        const int row = m_cellRow[cell], col = m_nRows + m_cellCol[cell];
        lines[row >> 6] |= std::uint64_t(1) << (row & 63);
        lines[col >> 6] |= std::uint64_t(1) << (col & 63);
    }
    std::uint64_t Clock() const { return m_clock; }
    // Whether a line of `lines` changed after clock `time`.
    bool LinesChangedSince(const std::uint64_t* lines, std::uint64_t time) const;
    void SetStamping(bool on) { m_stamping = on; }

    // Writes the grid into the crossword's cells: CELL_CROSS for background, else the colour.
    // Every cell must be settled.
    void CopyCellsTo(CCrossword& crossword) const;

private:
    struct TrailEntry {
        std::int32_t cell;
        CellMask before;
    };

    void Enqueue(int line);
    // Solves a line that FitsInBitSets on the bit sets of its cells, writing back what changed.
    bool SolveBitLine(int line);
    // Solves m_line as line `line`, from the cache of line results when it was solved before in
    // the same state.
    bool SolveLine(int line);
    void SetMask(int cell, CellMask mask);
    void ClearQueue();

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<CellMask> m_masks;
    std::vector<CellMask> m_columnMasks;       // the same column by column, for solving columns
    std::vector<std::uint64_t> m_undetermined; // one bit per cell: two values or more
    int m_nUndetermined = 0;
    int m_nColors = 0;
    // For lines of at most MAX_BIT_LINE cells, per line and value (16 slots) the cells that may
    // take it, bit p for position p; kept up to date by SetMask.
    std::vector<std::uint64_t> m_lineBits;
    bool m_rowBits = false, m_colBits = false;
    std::vector<std::int8_t> m_bitLineColour;       // per line: its runs' colour (0: none) or -1
    std::vector<std::uint8_t> m_cellRow, m_cellCol; // per cell: its row and its column
    std::vector<std::uint64_t> m_lineStamps;        // per line: the clock of its last change
    std::uint64_t m_clock = 1;
    bool m_stamping = true;
    std::vector<LineRun> m_runs;           // the runs of all lines, line after line
    std::vector<std::uint32_t> m_runStart; // line -> first run; one more entry at the end
    std::vector<std::uint8_t> m_hasHole;   // a list with a hole, which no line can satisfy
    std::vector<std::int32_t> m_queue;     // ring of dirty lines, each at most once
    std::vector<std::uint8_t> m_queued;
    std::size_t m_queueHead = 0;
    std::size_t m_queueSize = 0;
    std::vector<TrailEntry> m_trail;
    std::vector<CellMask> m_line; // scratch: the cells of the line being solved
    CExactLineSolver m_solver;

    // Line results by the line's cells before and after, a bounded table that forgets by
    // overwriting: probing and backtracking solve the same line in the same state again and
    // again, and the lookup costs a fraction of a solve.
    struct CacheSlot {
        std::uint64_t key = 0; // hash of line and cells; 0 for an empty slot
        std::int32_t line = -1;
        bool fits = false;
    };
    std::vector<CacheSlot> m_cache;
    // The same for bit-set lines, whose state is two words.
    struct BitCacheSlot {
        std::uint64_t fill = 0, background = 0;
        std::uint64_t newFill = 0, newBackground = 0;
        std::int32_t line = -1;
        bool fits = false;
    };
    std::vector<BitCacheSlot> m_bitCache;
    int m_solvesBeforeCaches = -1; // line solves until the caches are made; -1: made or none
    void CountSolveForCaches();
    std::unique_ptr<CellMask[]> m_cacheCells; // per slot: the cells before, then after
    std::size_t m_cacheStride = 0;
};

} // namespace celvo
