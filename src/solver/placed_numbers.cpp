#include "solver/placed_numbers.h"

#include "model/crossword.h"
#include "solver/crossword_lines.h"

#include <array>

namespace celvo {

namespace {

bool MayBeBackground(std::uint8_t cell) {
    return cell == CELL_EMPTY || cell == CELL_CROSS;
}

bool MayBeColour(std::uint8_t cell, std::uint8_t colour) {
    return cell == CELL_EMPTY || cell == colour;
}

// fit[j][i]: runs 0..j-1 fit into cells [0, i) with every cell there consistent.
std::vector<std::vector<std::uint8_t>> FitFromLeft(std::span<const std::uint8_t> cells,
                                                   std::span<const LineRun> runs) {
    const int n = int(cells.size()), m = int(runs.size());
    std::vector<std::vector<std::uint8_t>> fit(m + 1, std::vector<std::uint8_t>(n + 1, 0));
    fit[0][0] = 1;
    for (int i = 1; i <= n; ++i)
        fit[0][i] = fit[0][i - 1] && MayBeBackground(cells[i - 1]);
    for (int j = 1; j <= m; ++j) {
        const LineRun run = runs[j - 1];
        int colourStretch = 0; // cells ending at i - 1 that may take the run's colour
        for (int i = 1; i <= n; ++i) {
            colourStretch = MayBeColour(cells[i - 1], run.color) ? colourStretch + 1 : 0;
            bool ok = fit[j][i - 1] && MayBeBackground(cells[i - 1]);
            const int start = i - run.length;
            if (!ok && start >= 0 && colourStretch >= run.length) {
                if (j == 1)
                    ok = fit[0][start];
                else if (runs[j - 2].color == run.color)
                    ok = start >= 1 && MayBeBackground(cells[start - 1]) && fit[j - 1][start - 1];
                else
                    ok = fit[j - 1][start];
            }
            fit[j][i] = ok;
        }
    }
    return fit;
}

std::vector<std::uint8_t> Reversed(std::span<const std::uint8_t> cells) {
    return {cells.rbegin(), cells.rend()};
}

std::vector<LineRun> Reversed(std::span<const LineRun> runs) {
    return {runs.rbegin(), runs.rend()};
}

} // namespace

std::vector<bool> PlacedRuns(std::span<const std::uint8_t> cells, std::span<const LineRun> runs) {
    const int n = int(cells.size()), m = int(runs.size());
    std::vector<bool> placed(m, false);
    const auto left = FitFromLeft(cells, runs);
    const auto reversedCells = Reversed(cells);
    const auto reversedRuns = Reversed(runs);
    // right[j][i]: the last j runs fit into the last i cells.
    const auto right = FitFromLeft(reversedCells, reversedRuns);
    if (!left[m][n])
        return placed;

    // Run k ends at `end` (exclusive) and starts at `start`: do the other runs fit around it?
    auto fitsAround = [&](int k, int start, int end) {
        bool before;
        if (k == 0)
            before = left[0][start];
        else if (runs[k - 1].color == runs[k].color)
            before = start >= 1 && MayBeBackground(cells[start - 1]) && left[k][start - 1];
        else
            before = left[k][start];
        if (!before)
            return false;
        const int after = m - 1 - k; // runs after k
        const int rest = n - end;    // cells after the run
        if (k == m - 1)
            return bool(right[0][rest]);
        if (runs[k + 1].color == runs[k].color)
            return rest >= 1 && MayBeBackground(cells[end]) && right[after][rest - 1];
        return bool(right[after][rest]);
    };

    for (int s = 0; s < n;) {
        const std::uint8_t colour = cells[s];
        if (colour == CELL_EMPTY || colour == CELL_CROSS) {
            ++s;
            continue;
        }
        int e = s;
        while (e < n && cells[e] == colour)
            ++e;
        const bool closed =
            (s == 0 || cells[s - 1] != CELL_EMPTY) && (e == n || cells[e] != CELL_EMPTY);
        if (closed) {
            int candidate = -1, candidates = 0;
            for (int k = 0; k < m && candidates < 2; ++k) {
                if (runs[k].color == colour && runs[k].length == e - s && fitsAround(k, s, e)) {
                    candidate = k;
                    ++candidates;
                }
            }
            if (candidates == 1)
                placed[candidate] = true;
        }
        s = e;
    }
    return placed;
}

PlacedNumbers FindPlacedNumbers(const CCrossword& crossword) {
    PlacedNumbers placed;
    std::array<std::uint8_t, MAX_LINE_LENGTH> cells{};
    std::array<LineRun, 255> runs{};
    auto lineFlags = [&](bool isRow, int index, int depth) {
        std::vector<bool> flags(depth, false);
        int count = 0;
        if (!ReadLineRuns(crossword, isRow, index, runs.data(), count))
            return flags;
        const int length = ReadLineCells(crossword, isRow, index, cells.data());
        const std::vector<bool> runFlags =
            PlacedRuns(std::span(cells.data(), length), std::span(runs.data(), count));
        // Run j of k filled slots sits in slot depth - k + j.
        for (int j = 0; j < count; ++j)
            flags[depth - count + j] = runFlags[j];
        return flags;
    };
    for (int column = 0; column < crossword.m_nCols; ++column)
        placed.columns.push_back(lineFlags(false, column, crossword.m_nTopDepth));
    for (int row = 0; row < crossword.m_nRows; ++row)
        placed.rows.push_back(lineFlags(true, row, crossword.m_nLeftDepth));
    return placed;
}

bool CrossOutPlacedNumbers(CCrossword& crossword, const PlacedNumbers& before,
                           const PlacedNumbers& after) {
    bool changed = false;
    auto update = [&](ClueEntry& entry, bool was, bool is) {
        if (was == is || !entry.IsFilled())
            return;
        const std::uint8_t count = is ? std::uint8_t(entry.count | CLUE_CROSSED)
                                      : std::uint8_t(entry.count & ~CLUE_CROSSED);
        if (count != entry.count) {
            entry.count = count;
            changed = true;
        }
    };
    for (int column = 0; column < crossword.m_nCols; ++column)
        for (int slot = 0; slot < crossword.m_nTopDepth; ++slot)
            update(crossword.m_colClues[column][slot], before.columns[column][slot],
                   after.columns[column][slot]);
    for (int row = 0; row < crossword.m_nRows; ++row)
        for (int slot = 0; slot < crossword.m_nLeftDepth; ++slot)
            update(crossword.m_rowClues[row][slot], before.rows[row][slot], after.rows[row][slot]);
    return changed;
}

} // namespace celvo
