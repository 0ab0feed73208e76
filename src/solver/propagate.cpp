#include "solver/propagate.h"

#include "solver/check_clues.h"
#include "solver/crossword_lines.h"

#include <algorithm>
#include <array>
#include <vector>

namespace celvo {

namespace {

// The runs of every line, read once: the clues do not change while the grid is propagated.
class LineRunTable {
public:
    LineRunTable(const CCrossword& crossword, bool isRow, int lines) : m_lines(lines) {
        std::array<LineRun, 255> runs;
        for (int i = 0; i < lines; ++i) {
            int count = 0;
            m_lines[i].readable = ReadLineRuns(crossword, isRow, i, runs.data(), count);
            m_lines[i].first = m_runs.size();
            m_lines[i].count = std::size_t(count);
            m_runs.insert(m_runs.end(), runs.begin(), runs.begin() + count);
        }
    }
    bool Readable(int line) const { return m_lines[line].readable; }
    std::span<const LineRun> Runs(int line) const {
        return {m_runs.data() + m_lines[line].first, m_lines[line].count};
    }

private:
    struct Line {
        std::size_t first = 0, count = 0;
        bool readable = false;
    };
    std::vector<Line> m_lines;
    std::vector<LineRun> m_runs;
};

} // namespace

// The line solver's result depends on nothing but the line's cells and runs, and solving the
// line it has just settled again finds the same two placements (what it wrote holds in every
// placement), so a line whose cells are as it left them would change nothing: it is skipped until
// a crossing line writes into it.
SolveResult Propagate(CCrossword& crossword) {
    const int rows = crossword.m_nRows, columns = crossword.m_nCols;
    const LineRunTable rowRuns(crossword, true, rows), columnRuns(crossword, false, columns);
    std::vector<std::uint8_t> rowStale(rows, 1), columnStale(columns, 1);

    // Solves one line; false on a contradiction. Marks the crossing lines it wrote into.
    auto solve = [&](bool isRow, int index, bool& changed) {
        std::vector<std::uint8_t>& stale = isRow ? rowStale : columnStale;
        std::vector<std::uint8_t>& crossing = isRow ? columnStale : rowStale;
        const LineRunTable& runs = isRow ? rowRuns : columnRuns;
        if (!stale[index])
            return true;
        if (!runs.Readable(index) ||
            !SettleLine(crossword, isRow, index, runs.Runs(index), changed, crossing.data()))
            return false;
        stale[index] = 0;
        return true;
    };

    bool changed = true;
    while (changed) {
        changed = false;
        for (int r = 0; r < rows; ++r) {
            if (!solve(true, r, changed))
                return SolveResult::Contradiction(std::uint8_t(r), true);
        }
        for (int c = 0; c < columns; ++c) {
            if (!solve(false, c, changed))
                return SolveResult::Contradiction(std::uint8_t(c), false);
        }
    }
    const auto& grid = crossword.m_cells.Data();
    const bool undetermined = std::find(grid.begin(), grid.end(), CELL_EMPTY) != grid.end();
    return SolveResult::NoLine(undetermined ? SolveResult::STUCK : SolveResult::SOLVED);
}

SolveResult CheckAndPropagate(CCrossword& crossword, ISolverMessageSink& sink) {
    crossword.ResetMarks(true, false);
    if (!CheckClues(crossword, sink))
        return SolveResult::NoLine(SolveResult::CLUES_FAILED);
    return Propagate(crossword);
}

} // namespace celvo
