#include "reference_line_solver.h"

#include "solver/crossword_lines.h"

#include <algorithm>
#include <array>
#include <vector>

namespace celvo {

namespace {

class ReferenceLine {
public:
    ReferenceLine(std::span<const std::uint8_t> cells, std::span<const LineRun> runs)
        : m_cells(cells), m_runs(runs), m_L(int(cells.size())), m_k(int(runs.size())),
          m_start(runs.size()) {}

    bool LeftPlacement() {
        if (!PackLeft(0, 0))
            return false;
        for (;;) {
            int outcome = ScanFromLeft();
            if (outcome != RESTART)
                return outcome == DONE;
        }
    }

    bool RightPlacement() {
        if (!PackRight(m_k - 1, m_L - Length(m_k - 1)))
            return false;
        for (;;) {
            int outcome = ScanFromRight();
            if (outcome != RESTART)
                return outcome == DONE;
        }
    }

    const std::vector<int>& Start() const { return m_start; }

private:
    enum { DONE, RESTART, CONTRADICTION };

    int Length(int j) const { return m_runs[j].length; }
    std::uint8_t Color(int j) const { return m_runs[j].color; }
    bool SameColor(int i, int j) const { return Color(i) == Color(j); }

    bool PackLeft(int j, int s) {
        if (j < 0 || j >= m_k || s < 0 || s >= m_L)
            return false;
        m_start[j] = s;
        for (int i = j; i + 1 < m_k; ++i)
            m_start[i + 1] = m_start[i] + Length(i) + (SameColor(i, i + 1) ? 1 : 0);
        return m_start[m_k - 1] + Length(m_k - 1) <= m_L;
    }

    bool PackRight(int j, int s) {
        if (j < 0 || j >= m_k || s < 0 || s >= m_L)
            return false;
        m_start[j] = s;
        for (int i = j; i > 0; --i) {
            m_start[i - 1] = m_start[i] - Length(i - 1) - (SameColor(i - 1, i) ? 1 : 0);
            if (m_start[i - 1] < 0)
                return false;
        }
        return true;
    }

    int Corrected(bool packed) const { return packed ? RESTART : CONTRADICTION; }

    int ScanFromLeft() {
        int j = 0;
        bool inside = m_start[0] == 0;
        for (int p = 0; p < m_L; ++p) {
            const std::uint8_t v = m_cells[p];
            if (inside) {
                if (v != CELL_EMPTY && v != Color(j))
                    return Corrected(PackLeft(j, p + 1));
                if (p == m_start[j] + Length(j) - 1) {
                    ++j;
                    inside = j < m_k && m_start[j] == p + 1;
                }
            } else if (v != CELL_EMPTY && v != CELL_CROSS) {
                if (j == 0)
                    return CONTRADICTION;
                return Corrected(PackLeft(j - 1, p - Length(j - 1) + 1));
            } else if (j < m_k && m_start[j] == p + 1) {
                inside = true;
            }
        }
        return DONE;
    }

    int ScanFromRight() {
        int q = m_k - 1;
        bool inside = m_start[m_k - 1] == m_L - Length(m_k - 1);
        for (int p = m_L - 1; p >= 0; --p) {
            const std::uint8_t v = m_cells[p];
            if (inside) {
                if (v != CELL_EMPTY && v != Color(q))
                    return Corrected(PackRight(q, p - Length(q)));
                if (p == m_start[q]) {
                    --q;
                    inside = q >= 0 && m_start[q] + Length(q) == p;
                }
            } else if (v != CELL_EMPTY && v != CELL_CROSS) {
                return Corrected(PackRight(q + 1, p));
            } else if (q >= 0 && m_start[q] + Length(q) == p) {
                inside = true;
            }
        }
        return DONE;
    }

    std::span<const std::uint8_t> m_cells;
    std::span<const LineRun> m_runs;
    int m_L, m_k;
    std::vector<int> m_start;
};

bool HasEmptyRun(std::span<const LineRun> runs) {
    return std::any_of(runs.begin(), runs.end(), [](LineRun r) { return r.length == 0; });
}

bool RunPass(std::span<const std::uint8_t> cells, std::span<const LineRun> runs, int* start,
             bool (ReferenceLine::*pass)()) {
    if (runs.empty() || HasEmptyRun(runs))
        return false;
    ReferenceLine line(cells, runs);
    if (!(line.*pass)())
        return false;
    std::copy(line.Start().begin(), line.Start().end(), start);
    return true;
}

} // namespace

bool ReferenceLeftmostPlacement(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                                int* start) {
    return RunPass(cells, runs, start, &ReferenceLine::LeftPlacement);
}

bool ReferenceRightmostPlacement(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                                 int* start) {
    return RunPass(cells, runs, start, &ReferenceLine::RightPlacement);
}

bool ReferenceSolveLineCells(std::span<std::uint8_t> cells, std::span<const LineRun> runs,
                             bool& changed, ReferencePlacements* placements) {
    const int L = int(cells.size());
    const int k = int(runs.size());
    std::vector<std::uint8_t> line(cells.begin(), cells.end());
    if (k == 0) {
        // Mended: a painted cell in a line without numbers is a contradiction.
        if (std::any_of(line.begin(), line.end(),
                        [](std::uint8_t v) { return v != CELL_EMPTY && v != CELL_CROSS; }))
            return false;
        std::fill(line.begin(), line.end(), CELL_CROSS);
    } else {
        ReferencePlacements found;
        found.left.resize(k);
        found.right.resize(k);
        found.leftFound = ReferenceLeftmostPlacement(cells, runs, found.left.data());
        found.rightFound =
            found.leftFound && ReferenceRightmostPlacement(cells, runs, found.right.data());
        if (placements)
            *placements = found;
        if (!found.rightFound)
            return false;
        const std::vector<int>& left = found.left;
        const std::vector<int>& right = found.right;
        for (int p = 0; p < left[0]; ++p)
            line[p] = CELL_CROSS;
        for (int p = right[k - 1] + runs[k - 1].length; p < L; ++p)
            line[p] = CELL_CROSS;
        for (int j = 0; j < k; ++j) {
            for (int p = right[j]; p <= left[j] + runs[j].length - 1; ++p)
                line[p] = runs[j].color;
            if (j >= 1) {
                for (int p = right[j - 1] + runs[j - 1].length; p <= left[j] - 1; ++p)
                    line[p] = CELL_CROSS;
            }
        }
    }
    for (int p = 0; p < L; ++p) {
        if (cells[p] != line[p]) {
            cells[p] = line[p];
            changed = true;
        }
    }
    return true;
}

SolveResult PlainPropagate(CCrossword& crossword, const LineSolverFunction& solveLine) {
    std::array<LineRun, 255> runs;
    std::array<std::uint8_t, MAX_LINE_LENGTH> cells;
    auto solve = [&](bool isRow, int index, bool& changed) {
        int count = 0;
        if (!ReadLineRuns(crossword, isRow, index, runs.data(), count))
            return false;
        const int length = ReadLineCells(crossword, isRow, index, cells.data());
        if (!solveLine({cells.data(), std::size_t(length)}, {runs.data(), std::size_t(count)},
                       changed))
            return false;
        WriteLineCells(crossword, isRow, index, cells.data());
        return true;
    };
    bool changed = true;
    while (changed) {
        changed = false;
        for (int r = 0; r < crossword.m_nRows; ++r) {
            if (!solve(true, r, changed))
                return SolveResult::Contradiction(std::uint8_t(r), true);
        }
        for (int c = 0; c < crossword.m_nCols; ++c) {
            if (!solve(false, c, changed))
                return SolveResult::Contradiction(std::uint8_t(c), false);
        }
    }
    const auto& grid = crossword.m_cells.Data();
    return SolveResult::NoLine(std::find(grid.begin(), grid.end(), CELL_EMPTY) != grid.end()
                                   ? SolveResult::STUCK
                                   : SolveResult::SOLVED);
}

} // namespace celvo
