#include "model/crossword_painter.h"

#include "model/crossword_layout.h"

#include <array>

namespace celvo {

namespace {

constexpr COLORREF BLACK = MakeRgb(0, 0, 0);
constexpr COLORREF WHITE = MakeRgb(255, 255, 255);

// Three column bytes per digit, left first; bit 0 is the bottom pixel, bit 6 the top one.
constexpr std::array<std::array<std::uint8_t, 3>, 10> DIGIT_GLYPHS{{
    {0x3E, 0x41, 0x3E},
    {0x21, 0x7F, 0x01},
    {0x23, 0x45, 0x39},
    {0x22, 0x49, 0x36},
    {0x78, 0x08, 0x7F},
    {0x72, 0x51, 0x4E},
    {0x3E, 0x49, 0x26},
    {0x47, 0x58, 0x60},
    {0x36, 0x49, 0x36},
    {0x32, 0x49, 0x3E},
}};

// A one-pixel black outline along the rectangle's edges (right and bottom exclusive) around an
// interior filled with `fill`, as a rectangle drawn with the default pen and a solid brush.
void DrawOutlinedRect(IPixelSink& sink, const PixelRect& rect, COLORREF fill) {
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    sink.FillRect(rect.left, rect.top, rect.right, rect.top + 1, BLACK);
    sink.FillRect(rect.left, rect.bottom - 1, rect.right, rect.bottom, BLACK);
    sink.FillRect(rect.left, rect.top, rect.left + 1, rect.bottom, BLACK);
    sink.FillRect(rect.right - 1, rect.top, rect.right, rect.bottom, BLACK);
    sink.FillRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1, fill);
}

void DrawBox(IPixelSink& sink, int x, int y, COLORREF fill) {
    DrawOutlinedRect(sink, {x, y, x + ITEM_BOX_SIZE, y + ITEM_BOX_SIZE}, fill);
}

// The diagonal from the box's bottom-left to its top-right corner, one or two pixels wide.
void DrawCrossOutStroke(IPixelSink& sink, int x, int y, COLORREF ink, bool thinStrike) {
    for (int i = 0; i <= 8; ++i)
        sink.SetPixel(x + 1 + i, y + 9 - i, ink);
    if (!thinStrike) {
        for (int i = 0; i <= 7; ++i)
            sink.SetPixel(x + 2 + i, y + 9 - i, ink);
    }
}

} // namespace

void DrawDigit(int x, int y, int digit, COLORREF ink, IPixelSink& sink) {
    if (digit < 0 || digit > 9)
        return;
    for (int j = 0; j < 3; ++j) {
        const std::uint8_t column = DIGIT_GLYPHS[digit][j];
        for (int i = 0; i <= 6; ++i) {
            if (column & (1u << i))
                sink.SetPixel(x + j, y + 6 - i, ink);
        }
    }
}

COLORREF ChooseInk(COLORREF fill) {
    const double r = fill & 0xFF, g = (fill >> 8) & 0xFF, b = (fill >> 16) & 0xFF;
    // The dark region is an ellipse over red and green whose half-axes shrink as blue grows.
    const double red = 255.0 * r / (56100.0 - 22.0 * b);
    const double green = 255.0 * g / (47175.0 - 19.0 * b);
    return red * red + green * green < 1.0 ? WHITE : BLACK;
}

void DrawClue(const CCrossword& crossword, const Item& clue, IPixelSink& sink, bool thinStrike) {
    const auto pos = clue.IsClue() ? CrosswordLayout(crossword).GetItemPos(clue) : std::nullopt;
    if (!pos)
        return;
    const int x = pos->x, y = pos->y;
    const ClueEntry entry = ClueAt(crossword, clue);
    const COLORREF fill = crossword.PaletteColor(entry.color);
    DrawBox(sink, x, y, fill);
    // 100..127 fit the file but not two digits: such a slot shows as an empty box.
    const int number = entry.Length();
    if (number < 1 || number > 99)
        return;
    const COLORREF ink = ChooseInk(fill);
    if (number <= 9) {
        DrawDigit(x + 4, y + 2, number, ink, sink);
    } else {
        DrawDigit(x + 2, y + 2, number / 10, ink, sink);
        DrawDigit(x + 6, y + 2, number % 10, ink, sink);
    }
    if (entry.count & CLUE_CROSSED)
        DrawCrossOutStroke(sink, x, y, ink, thinStrike);
}

void DrawCell(const CCrossword& crossword, int column, int row, std::uint8_t value,
              IPixelSink& sink) {
    const auto pos = CrosswordLayout(crossword).GetItemPos(Item::Cell(column, row));
    if (!pos)
        return;
    const int x = pos->x, y = pos->y;
    const bool cross = value == CELL_CROSS;
    DrawBox(sink, x, y, crossword.PaletteColor(cross ? 0 : value));
    if (!cross)
        return;
    for (int i = 0; i <= 9; ++i) {
        sink.SetPixel(x + i, y + i, BLACK);
        sink.SetPixel(x + i, y + 10 - i, BLACK);
    }
}

void PaintCrossword(const CCrossword& crossword, IPixelSink& sink, bool thinStrike) {
    DrawOutlinedRect(sink, FrameRect(crossword), WHITE);
    DrawOutlinedRect(sink, CornerRect(crossword), WHITE);
    for (int c = 0; c < crossword.m_nCols; ++c) {
        for (int s = 0; s < crossword.m_nTopDepth; ++s)
            DrawClue(crossword, Item::TopClue(c, s), sink, thinStrike);
    }
    for (int r = 0; r < crossword.m_nRows; ++r) {
        for (int s = 0; s < crossword.m_nLeftDepth; ++s)
            DrawClue(crossword, Item::LeftClue(r, s), sink, thinStrike);
    }
    for (int c = 0; c < crossword.m_nCols; ++c) {
        for (int r = 0; r < crossword.m_nRows; ++r)
            DrawCell(crossword, c, r, crossword.m_cells[r][c], sink);
    }
}

} // namespace celvo
