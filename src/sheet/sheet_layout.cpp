#include "sheet/sheet_layout.h"

#include "model/crossword_layout.h"
#include "model/crossword_painter.h"

#include <algorithm>
#include <cstdio>

namespace celvo {

namespace {

constexpr COLORREF BLACK = MakeRgb(0, 0, 0);

constexpr double TITLE_SIZE = 7.0;
constexpr double AUTHOR_SIZE = 4.5;
constexpr double COPYRIGHT_SIZE = 3.2;
constexpr double HEADING_GAP = 4.0;
// A sans-serif glyph is about this wide for its em, on average; used to keep a heading on the
// page.
constexpr double GLYPH_WIDTH = 0.6;

std::size_t CodePoints(const std::string& text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

// The heading's lines, laid out from the top margin; returns where the crossword may start.
double LayoutHeading(const PuzzleInfo& info, double width, std::vector<SheetText>* texts) {
    double y = SHEET_MARGIN;
    const auto line = [&](SheetTextKind kind, const std::string& text, double size) {
        if (text.empty())
            return;
        const double room = width - 2 * SHEET_MARGIN;
        const double fitted = std::min(size, room / (GLYPH_WIDTH * double(CodePoints(text))));
        if (texts)
            texts->push_back({kind, text, width / 2, y + 0.8 * size, fitted, BLACK});
        y += 1.25 * size;
    };
    line(SheetTextKind::Title, info.title, TITLE_SIZE);
    line(SheetTextKind::Author, info.author, AUTHOR_SIZE);
    line(SheetTextKind::Copyright, info.copyright, COPYRIGHT_SIZE);
    return y > SHEET_MARGIN ? y + HEADING_GAP : y;
}

bool TwoColors(const CCrossword& crossword) {
    return crossword.m_nColors <= 2;
}

// A clue's number, centred in its box; the box is filled with the clue's colour unless the sheet
// is black and white.
void AddClue(const CCrossword& crossword, const ClueEntry& entry, double x, double y, double cell,
             SheetPage& page) {
    const int number = entry.Length();
    if (number == 0)
        return;
    COLORREF ink = BLACK;
    if (!TwoColors(crossword)) {
        const COLORREF fill = crossword.PaletteColor(entry.color);
        page.boxes.push_back({x, y, cell, fill});
        ink = ChooseInk(fill);
    }
    const double size = cell * (number < 10 ? 0.65 : number < 100 ? 0.56 : 0.42);
    page.texts.push_back({SheetTextKind::Clue, std::to_string(number), x + cell / 2,
                          y + cell / 2 + 0.36 * size, size, ink});
}

void AddLines(const CCrossword& crossword, const SheetGeometry& g, SheetPage& page) {
    const int w = crossword.m_nCols, h = crossword.m_nRows;
    const int l = crossword.m_nLeftDepth, t = crossword.m_nTopDepth;
    const double thin = std::min(0.25, g.cell * 0.05);
    const double thick = std::min(0.6, g.cell * 0.12);
    const double gridLeft = g.ItemX(AREA_GRID, 0), gridTop = g.ItemY(AREA_GRID, 0);
    const double gridRight = gridLeft + w * g.cell, gridBottom = gridTop + h * g.cell;
    const double clueLeft = g.left, clueTop = g.top;
    // Across the grid and the column clues: every column's edge, thick every fifth and outside.
    for (int c = 0; c <= w; ++c) {
        const double x = gridLeft + c * g.cell;
        page.lines.push_back({x, clueTop, x, gridBottom, c % 5 == 0 || c == w ? thick : thin});
    }
    for (int r = 0; r <= h; ++r) {
        const double y = gridTop + r * g.cell;
        page.lines.push_back({clueLeft, y, gridRight, y, r % 5 == 0 || r == h ? thick : thin});
    }
    // Between the slots of the clue blocks; their outer edges thick.
    for (int s = 0; s < l; ++s) {
        const double x = clueLeft + s * g.cell;
        page.lines.push_back({x, gridTop, x, gridBottom, s == 0 ? thick : thin});
    }
    for (int s = 0; s < t; ++s) {
        const double y = clueTop + s * g.cell;
        page.lines.push_back({gridLeft, y, gridRight, y, s == 0 ? thick : thin});
    }
}

SheetPage LayoutPage(const CCrossword& crossword, const CellGrid<std::uint8_t>* solution,
                     double width, double height, const PuzzleInfo& info, const SheetGeometry& g) {
    SheetPage page;
    page.width = width;
    page.height = height;
    LayoutHeading(info, width, &page.texts);
    if (solution) {
        for (int r = 0; r < crossword.m_nRows; ++r) {
            for (int c = 0; c < crossword.m_nCols; ++c) {
                const std::uint8_t value = (*solution)[r][c];
                if (value == CELL_EMPTY || value >= MAX_COLORS)
                    continue;
                const COLORREF fill = TwoColors(crossword) ? BLACK : crossword.PaletteColor(value);
                page.boxes.push_back({g.ItemX(AREA_GRID, c), g.ItemY(AREA_GRID, r), g.cell, fill});
            }
        }
    }
    for (int c = 0; c < crossword.m_nCols; ++c) {
        for (int s = 0; s < crossword.m_nTopDepth; ++s)
            AddClue(crossword, crossword.m_colClues[c][s], g.ItemX(AREA_TOP, c),
                    g.ItemY(AREA_TOP, s), g.cell, page);
    }
    for (int r = 0; r < crossword.m_nRows; ++r) {
        for (int s = 0; s < crossword.m_nLeftDepth; ++s)
            AddClue(crossword, crossword.m_rowClues[r][s], g.ItemX(AREA_LEFT, s),
                    g.ItemY(AREA_LEFT, r), g.cell, page);
    }
    AddLines(crossword, g, page);
    return page;
}

} // namespace

double SheetGeometry::ItemX(Area area, int x) const {
    return area == AREA_LEFT ? left + x * cell : left + (leftDepth + x) * cell;
}

double SheetGeometry::ItemY(Area area, int y) const {
    return area == AREA_TOP ? top + y * cell : top + (topDepth + y) * cell;
}

SheetGeometry LayoutSheet(const CCrossword& crossword, double width, double height,
                          const PuzzleInfo& info) {
    SheetGeometry g;
    g.leftDepth = crossword.m_nLeftDepth;
    g.topDepth = crossword.m_nTopDepth;
    const int columns = g.leftDepth + crossword.m_nCols;
    const int rows = g.topDepth + crossword.m_nRows;
    const double top = LayoutHeading(info, width, nullptr);
    const double roomWidth = std::max(0.0, width - 2 * SHEET_MARGIN);
    const double roomHeight = std::max(0.0, height - top - SHEET_MARGIN);
    g.cell = std::min({roomWidth / columns, roomHeight / rows, SHEET_MAX_CELL});
    g.left = (width - g.cell * columns) / 2;
    g.top = top;
    return g;
}

SheetPage PuzzlePage(const CCrossword& crossword, double width, double height,
                     const PuzzleInfo& info) {
    return LayoutPage(crossword, nullptr, width, height, info,
                      LayoutSheet(crossword, width, height, info));
}

SheetPage SolutionPage(const CCrossword& crossword, const CellGrid<std::uint8_t>& solution,
                       double width, double height, const PuzzleInfo& heading) {
    return LayoutPage(crossword, &solution, width, height, heading,
                      LayoutSheet(crossword, width, height, heading));
}

std::vector<SheetPage> SheetPages(const CCrossword& crossword, double width, double height,
                                  const PuzzleInfo& info, const SheetSolution& solution) {
    if (!solution.cells)
        return {PuzzlePage(crossword, width, height, info)};
    // The solution's heading has a title whatever the puzzle's has, so it decides where the
    // crossword starts on both pages.
    const SheetGeometry g = LayoutSheet(crossword, width, height, solution.heading);
    return {LayoutPage(crossword, nullptr, width, height, info, g),
            LayoutPage(crossword, solution.cells, width, height, solution.heading, g)};
}

SheetPaper BestA4(const CCrossword& crossword, const PuzzleInfo& info) {
    const double portrait = LayoutSheet(crossword, SHEET_A4_WIDTH, SHEET_A4_HEIGHT, info).cell;
    const double landscape = LayoutSheet(crossword, SHEET_A4_HEIGHT, SHEET_A4_WIDTH, info).cell;
    if (landscape > portrait)
        return {SHEET_A4_HEIGHT, SHEET_A4_WIDTH};
    return {SHEET_A4_WIDTH, SHEET_A4_HEIGHT};
}

} // namespace celvo
