#include "search_brute_force.h"

#include "crossword_builders.h"

#include <algorithm>
#include <utility>

namespace celvo {

namespace {

using Runs = std::vector<std::pair<int, int>>; // (length, colour)

Runs ClueRuns(const ClueEntry* slots, int depth) {
    Runs runs;
    for (int slot = 0; slot < depth; ++slot) {
        if (slots[slot].IsFilled())
            runs.emplace_back(slots[slot].Length(), slots[slot].color);
    }
    return runs;
}

// The maximal stretches of one colour, background being 0.
Runs RunsOf(const std::vector<int>& line) {
    Runs runs;
    for (std::size_t p = 0; p < line.size(); ++p) {
        if (line[p] == 0)
            continue;
        if (p > 0 && line[p - 1] == line[p])
            ++runs.back().first;
        else
            runs.emplace_back(1, line[p]);
    }
    return runs;
}

// Whether a column's first cells can still grow into its runs: the runs closed so far equal
// the clue's first runs, and the open one is no longer than its clue run.
bool PrefixFits(const std::vector<int>& prefix, const Runs& clue) {
    const Runs runs = RunsOf(prefix);
    const bool open = !prefix.empty() && prefix.back() != 0;
    if (runs.size() > clue.size())
        return false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const bool last = open && i + 1 == runs.size();
        if (runs[i].second != clue[i].second ||
            (last ? runs[i].first > clue[i].first : runs[i].first != clue[i].first))
            return false;
    }
    return true;
}

bool Agrees(std::uint8_t known, int value) {
    return known == CELL_EMPTY || (known == CELL_CROSS ? value == 0 : known == value);
}

struct Enumeration {
    int rows, cols;
    std::vector<Runs> columnClues;
    std::vector<std::vector<std::vector<int>>> rowChoices;
    std::vector<std::vector<int>> grid;
    std::vector<std::vector<std::vector<int>>> found;

    void Search(int row) {
        if (row == rows) {
            found.push_back(grid);
            return;
        }
        for (const auto& choice : rowChoices[row]) {
            grid[row] = choice;
            bool fits = true;
            for (int c = 0; c < cols && fits; ++c) {
                std::vector<int> column;
                for (int r = 0; r <= row; ++r)
                    column.push_back(grid[r][c]);
                fits = row + 1 == rows ? RunsOf(column) == columnClues[c]
                                       : PrefixFits(column, columnClues[c]);
            }
            if (fits)
                Search(row + 1);
        }
    }
};

// Sort key of a value: colours in order, background after them all.
int Rank(int value) {
    return value == 0 ? 16 : value;
}

} // namespace

std::vector<std::vector<std::string>> SolutionsByBruteForce(const CCrossword& cw) {
    Enumeration e{cw.m_nRows, cw.m_nCols, {}, {}, {}, {}};
    for (int c = 0; c < e.cols; ++c)
        e.columnClues.push_back(ClueRuns(cw.m_colClues[c], cw.m_nTopDepth));
    for (int r = 0; r < e.rows; ++r) {
        const Runs clue = ClueRuns(cw.m_rowClues[r], cw.m_nLeftDepth);
        std::vector<std::vector<int>> choices;
        std::vector<int> line(e.cols, 0);
        int total = 1;
        for (int c = 0; c < e.cols; ++c)
            total *= cw.m_nColors;
        for (int code = 0; code < total; ++code) {
            bool agrees = true;
            for (int c = 0, rest = code; c < e.cols; ++c, rest /= cw.m_nColors) {
                line[c] = rest % cw.m_nColors;
                agrees = agrees && Agrees(cw.m_cells[r][c], line[c]);
            }
            if (agrees && RunsOf(line) == clue)
                choices.push_back(line);
        }
        e.rowChoices.push_back(std::move(choices));
    }
    e.grid.assign(e.rows, {});
    e.Search(0);

    auto before = [&](const std::vector<std::vector<int>>& a,
                      const std::vector<std::vector<int>>& b) {
        for (int i = e.rows * e.cols - 1; i >= 0; --i) {
            const int va = Rank(a[i / e.cols][i % e.cols]), vb = Rank(b[i / e.cols][i % e.cols]);
            if (va != vb)
                return va < vb;
        }
        return false;
    };
    std::sort(e.found.begin(), e.found.end(), before);

    std::vector<std::vector<std::string>> texts;
    for (const auto& grid : e.found) {
        auto cells = MakeBlank(e.cols, e.rows, 0, 0, cw.m_nColors);
        for (int r = 0; r < e.rows; ++r) {
            for (int c = 0; c < e.cols; ++c)
                cells->m_cells[r][c] = grid[r][c] == 0 ? CELL_CROSS : std::uint8_t(grid[r][c]);
        }
        texts.push_back(GridText(*cells));
    }
    return texts;
}

std::unique_ptr<CCrossword> RandomCrossword(std::mt19937& rng, int maxSize, int maxColors) {
    const int cols = 1 + int(rng() % maxSize);
    const int rows = 1 + int(rng() % maxSize);
    const int colors = 2 + int(rng() % (maxColors - 1));
    const int density = 30 + int(rng() % 50); // percent of coloured cells
    const std::vector<std::string> picture = RandomPicture(rng, rows, cols, colors, density);
    auto cw = FromPicture(picture, colors, true);
    // Now and then a few cells are given, as a user may have painted or crossed them.
    if (rng() % 4 == 0) {
        for (int given = int(rng() % 3); given >= 0; --given) {
            const int r = int(rng() % rows), c = int(rng() % cols);
            cw->m_cells[r][c] =
                picture[r][c] == '.' ? CELL_CROSS : std::uint8_t(picture[r][c] - '0');
        }
    }
    return cw;
}

} // namespace celvo
