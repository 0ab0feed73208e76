#include "memory_view_host.h"

#include "model/crossword_painter.h"

namespace celvo {

namespace {

RgbImage PaintAll(CCrossword& crossword) {
    const PixelSize size = ScrollSize(&crossword);
    RgbImage image(size.width, size.height, VIEW_BACKGROUND);
    PaintCrossword(crossword, image, true);
    return image;
}

} // namespace

MemoryViewHost::MemoryViewHost(std::unique_ptr<CCrossword> cw)
    : crossword(std::move(cw)), picture(PaintAll(*crossword)), screen(picture) {}

void MemoryViewHost::GetCaretItem(Area& area, std::uint8_t& x, std::uint8_t& y) const {
    area = caretArea;
    x = caretX;
    y = caretY;
}

void MemoryViewHost::SetCaretItem(Area area, std::uint8_t x, std::uint8_t y) {
    caretArea = area;
    caretX = x;
    caretY = y;
}

void MemoryViewHost::WriteCellRect(int left, int top, int right, int bottom, std::uint8_t value) {
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c)
            crossword->m_cells[r][c] = value;
    }
}

void MemoryViewHost::WriteCells(std::span<const GridCell> cells, std::uint8_t value) {
    for (const GridCell cell : cells)
        crossword->m_cells[cell.row][cell.column] = value;
}

void MemoryViewHost::WriteClue(bool isTop, int line, int slot, ClueEntry entry) {
    (isTop ? crossword->m_colClues[line][slot] : crossword->m_rowClues[line][slot]) = entry;
}

void MemoryViewHost::ShowChanged(std::span<const PixelRect> rects) {
    for (const PixelRect& rect : rects) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x)
                screen.SetPixel(x, y, picture.Pixel(x, y));
        }
    }
}

void MemoryViewHost::ShowFocusRect(const PixelRect* rect) {
    focusRect = rect ? std::optional<PixelRect>(*rect) : std::nullopt;
}

RgbImage MemoryViewHost::FreshPicture() const {
    return PaintAll(*crossword);
}

} // namespace celvo
