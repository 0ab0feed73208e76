#include "line_solver.h"

#include "crossword_types.h"

#include <algorithm>
#include <array>

namespace {

constexpr int TABLE_SIZE = MAX_LINE_LENGTH + 1; // one entry per position and one for the end

bool IsColoured(std::uint8_t v) {
    return v != CELL_EMPTY && v != CELL_CROSS;
}

// Positions looked up instead of scanned, so testing a run's cells costs two reads at most.
// Entries hold positions 0..L with L meaning "none"; L <= 255 fits a byte.
class CellIndex {
public:
    explicit CellIndex(std::span<const std::uint8_t> cells)
        : m_cells(cells), m_length(int(cells.size())) {
        const int L = m_length;
        m_nextNonEmpty[L] = std::uint8_t(L);
        m_nextColoured[L] = std::uint8_t(L);
        for (int p = L - 1; p >= 0; --p) {
            const std::uint8_t v = cells[p];
            m_nextNonEmpty[p] = v != CELL_EMPTY ? std::uint8_t(p) : m_nextNonEmpty[p + 1];
            m_nextColoured[p] = IsColoured(v) ? std::uint8_t(p) : m_nextColoured[p + 1];
            if (v != CELL_EMPTY) {
                const int q = m_nextNonEmpty[p + 1];
                m_nextOtherValue[p] =
                    q == L || cells[q] != v ? std::uint8_t(q) : m_nextOtherValue[q];
            }
        }
    }

    // First position >= p whose cell a run of `color` cannot cover (neither 0 nor `color`).
    int FirstConflict(std::uint8_t color, int p) const {
        const int q = m_nextNonEmpty[p];
        return q < m_length && m_cells[q] == color ? m_nextOtherValue[q] : q;
    }
    // First position >= p whose cell background cannot take.
    int FirstColoured(int p) const { return m_nextColoured[p]; }

private:
    std::span<const std::uint8_t> m_cells;
    int m_length;
    std::array<std::uint8_t, TABLE_SIZE> m_nextNonEmpty;
    std::array<std::uint8_t, TABLE_SIZE> m_nextColoured;
    // For a non-empty cell p: the first q > p holding neither 0 nor the value of p.
    std::array<std::uint8_t, TABLE_SIZE> m_nextOtherValue;
};

// Least start >= from at which `run` fits the cells, or -1.
int EarliestFit(const CellIndex& index, int length, LineRun run, int from) {
    for (int s = from; s + run.length <= length;) {
        const int conflict = index.FirstConflict(run.color, s);
        if (conflict >= s + run.length)
            return s;
        s = conflict + 1;
    }
    return -1;
}

} // namespace

bool FindLeftmostPlacement(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                           int* start) {
    const int L = int(cells.size());
    const int k = int(runs.size());
    const CellIndex index(cells);
    if (k == 0)
        return index.FirstColoured(0) == L;
    if (std::any_of(runs.begin(), runs.end(), [](LineRun r) { return r.length == 0; }))
        return false;

    std::fill(start, start + k, 0);
    int j = 0;        // the run being placed
    int minStart = 0; // its least start allowed by the runs before it
    for (;;) {
        if (j == k) {
            // Every run fits; a coloured cell past the last run must be covered by it.
            const int uncovered = index.FirstColoured(start[k - 1] + runs[k - 1].length);
            if (uncovered == L)
                return true;
            j = k - 1;
            minStart = uncovered - runs[j].length + 1;
            continue;
        }
        const int s = EarliestFit(index, L, runs[j], std::max(minStart, start[j]));
        if (s < 0)
            return false;
        start[j] = s;
        // A coloured cell in the gap before run j is out of reach of run j and of every later
        // run, so the run before must end on it.
        const int gapBegin = j == 0 ? 0 : start[j - 1] + runs[j - 1].length;
        const int uncovered = index.FirstColoured(gapBegin);
        if (uncovered < s) {
            if (j == 0)
                return false;
            --j;
            minStart = uncovered - runs[j].length + 1;
            continue;
        }
        const bool sameColorNext = j + 1 < k && runs[j + 1].color == runs[j].color;
        minStart = s + runs[j].length + (sameColorNext ? 1 : 0);
        ++j;
    }
}

bool FindRightmostPlacement(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                            int* start) {
    const int L = int(cells.size());
    const int k = int(runs.size());
    std::array<std::uint8_t, MAX_LINE_LENGTH> mirroredCells;
    std::array<LineRun, 256> mirroredRuns;
    std::array<int, 256> mirroredStart;
    std::reverse_copy(cells.begin(), cells.end(), mirroredCells.begin());
    std::reverse_copy(runs.begin(), runs.end(), mirroredRuns.begin());
    if (!FindLeftmostPlacement({mirroredCells.data(), cells.size()},
                               {mirroredRuns.data(), runs.size()}, mirroredStart.data()))
        return false;
    for (int j = 0; j < k; ++j)
        start[j] = L - mirroredStart[k - 1 - j] - runs[j].length;
    return true;
}

bool SolveLineCells(std::span<std::uint8_t> cells, std::span<const LineRun> runs, bool& changed) {
    const int L = int(cells.size());
    const int k = int(runs.size());
    auto set = [&](int from, int to, std::uint8_t value) { // cells from .. to - 1
        for (int p = from; p < to; ++p) {
            if (cells[p] != value) {
                cells[p] = value;
                changed = true;
            }
        }
    };
    if (k == 0) {
        // A painted cell in a line without numbers is a contradiction, not a cell to overwrite.
        if (std::any_of(cells.begin(), cells.end(), IsColoured))
            return false;
        set(0, L, CELL_CROSS);
        return true;
    }
    std::array<int, 256> left, right;
    if (!FindLeftmostPlacement(cells, runs, left.data()) ||
        !FindRightmostPlacement(cells, runs, right.data()))
        return false;
    set(0, left[0], CELL_CROSS);
    set(right[k - 1] + runs[k - 1].length, L, CELL_CROSS);
    for (int j = 0; j < k; ++j) {
        set(right[j], left[j] + runs[j].length, runs[j].color);
        if (j > 0)
            set(right[j - 1] + runs[j - 1].length, left[j], CELL_CROSS);
    }
    return true;
}
