#include "crossword_builders.h"

#include "model/text_grid.h"

#include <stdexcept>

namespace celvo {

const std::array<COLORREF, MAX_COLORS>& TestPalette() {
    static const std::array<COLORREF, MAX_COLORS> palette = [] {
        std::array<COLORREF, MAX_COLORS> p{};
        p[0] = MakeRgb(255, 255, 255);
        for (int i = 1; i < MAX_COLORS; ++i)
            p[i] = MakeRgb(std::uint8_t(i * 15), std::uint8_t(255 - i * 13), std::uint8_t(i * 7));
        return p;
    }();
    return palette;
}

std::unique_ptr<CCrossword> MakeBlank(int cols, int rows, int leftDepth, int topDepth, int colors) {
    return std::make_unique<CCrossword>(std::uint8_t(cols), std::uint8_t(rows),
                                        std::uint8_t(leftDepth), std::uint8_t(topDepth),
                                        std::uint8_t(colors), TestPalette().data());
}

std::unique_ptr<CCrossword> FromPicture(const std::vector<std::string>& picture, int colors,
                                        bool clearCells) {
    const int rows = int(picture.size());
    const int cols = rows ? int(picture[0].size()) : 0;
    auto crossword = MakeBlank(cols, rows, 0, 0, colors);
    for (int r = 0; r < rows; ++r)
        SetRowCells(*crossword, r, picture[r]);
    crossword->CalcClues();
    if (clearCells)
        std::fill(crossword->m_cells.Data().begin(), crossword->m_cells.Data().end(), CELL_EMPTY);
    return crossword;
}

std::vector<std::string> RandomPicture(std::mt19937& rng, int rows, int cols, int colors,
                                       int percent) {
    std::vector<std::string> picture(rows, std::string(cols, '.'));
    for (auto& row : picture) {
        for (char& cell : row) {
            if (int(rng() % 100) < percent)
                cell = CellToChar(std::uint8_t(1 + rng() % (colors - 1)));
        }
    }
    return picture;
}

void SetRowCells(CCrossword& crossword, int row, const std::string& text) {
    const auto cells = ParseCells(text);
    if (!cells || cells->size() != crossword.m_nCols)
        throw std::invalid_argument("bad row text: " + text);
    std::copy(cells->begin(), cells->end(), crossword.m_cells[row]);
}

std::string RowText(const CCrossword& crossword, int row) {
    return FormatCells(crossword.m_cells[row], crossword.m_nCols);
}

std::vector<std::string> GridText(const CCrossword& crossword) {
    std::vector<std::string> rows;
    for (int r = 0; r < crossword.m_nRows; ++r)
        rows.push_back(RowText(crossword, r));
    return rows;
}

namespace {
void SetClues(ClueEntry* slots, int depth, std::initializer_list<Run> runs) {
    if (int(runs.size()) > depth)
        throw std::invalid_argument("more runs than slots");
    std::fill(slots, slots + depth, ClueEntry{});
    int slot = depth - int(runs.size());
    for (const Run& run : runs)
        slots[slot++] = {std::uint8_t(run.length), std::uint8_t(run.color)};
}
} // namespace

void SetRowClues(CCrossword& crossword, int row, std::initializer_list<Run> runs) {
    SetClues(crossword.m_rowClues[row], crossword.m_nLeftDepth, runs);
}

void SetColumnClues(CCrossword& crossword, int column, std::initializer_list<Run> runs) {
    SetClues(crossword.m_colClues[column], crossword.m_nTopDepth, runs);
}

std::unique_ptr<CCrossword> FourByThreeCrossword() {
    auto cw = MakeBlank(4, 3, 1, 1);
    SetRowClues(*cw, 0, {{1, 1}});
    SetRowClues(*cw, 2, {{2, 1}});
    for (int c : {0, 1, 3})
        SetColumnClues(*cw, c, {{1, 1}});
    return cw;
}

std::unique_ptr<CCrossword> LargestGridPicture() {
    constexpr int side = 255;
    auto cw = MakeBlank(side, side, 0, 0, MAX_COLORS);
    for (int r = 0; r < side; r += 2)
        for (int c = 0; c < side; c += 2)
            cw->m_cells[r][c] = std::uint8_t(1 + (r / 2 + c / 2) % (MAX_COLORS - 1));
    return cw;
}

std::vector<std::string> ClueWords(const CellGrid<ClueEntry>& table, int count, int depth) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int s = 0; s < depth; ++s)
            if (table[i][s].IsFilled())
                line += (line.empty() ? "" : " ") + std::to_string(table[i][s].Length()) + ":" +
                        std::to_string(table[i][s].color);
        lines.push_back(line);
    }
    return lines;
}

} // namespace celvo
