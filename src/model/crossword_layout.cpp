#include "model/crossword_layout.h"

#include <algorithm>

namespace celvo {

namespace {

// Offset of box `index` along the grid's columns or rows: a pitch of 10 plus one pixel after
// every fifth line.
int GridOffset(int index) {
    return 10 * index + index / 5;
}

// Offset of the far outline of the last of `count` grid boxes from the first box's near outline.
int GridExtent(int count) {
    return 10 * count + (count - 1) / 5;
}

// Inverse of GridOffset for an offset u >= 0 from the first box's outline; a shared outline goes
// to the earlier box. 51 is a group of five boxes with its extra pixel.
int GridIndexAt(int u) {
    u -= (u - 1) / 51;
    return (u - 1) / 10;
}

} // namespace

PixelRect FrameRect(const CCrossword& crossword) {
    const int w = crossword.m_nCols, h = crossword.m_nRows;
    const int l = crossword.m_nLeftDepth, t = crossword.m_nTopDepth;
    return {t != 0 ? 10 : 11, l != 0 ? 10 : 11, 14 + 10 * l + GridExtent(w),
            14 + 10 * t + GridExtent(h)};
}

PixelRect CornerRect(const CCrossword& crossword) {
    return {11, 11, 12 + 10 * crossword.m_nLeftDepth, 12 + 10 * crossword.m_nTopDepth};
}

PixelSize ScrollSize(const CCrossword* crossword) {
    if (crossword == nullptr)
        return {};
    return {24 + 10 * crossword->m_nLeftDepth + GridExtent(crossword->m_nCols),
            24 + 10 * crossword->m_nTopDepth + GridExtent(crossword->m_nRows)};
}

Item ItemAt(Area area, int x, int y) {
    return area == AREA_TOP ? Item{area, x, y} : Item{area, y, x};
}

int ItemX(const Item& item) {
    return item.area == AREA_TOP ? item.line : item.slot;
}

int ItemY(const Item& item) {
    return item.area == AREA_TOP ? item.slot : item.line;
}

const ClueEntry& ClueAt(const CCrossword& crossword, const Item& clue) {
    return clue.area == AREA_TOP ? crossword.m_colClues[clue.line][clue.slot]
                                 : crossword.m_rowClues[clue.line][clue.slot];
}

std::optional<PixelPoint> CrosswordLayout::GetItemPos(const Item& item) const {
    const CCrossword& cw = m_crossword;
    if (item.line < 0 || item.slot < 0)
        return std::nullopt;
    switch (item.area) {
    case AREA_TOP:
        if (item.line >= cw.m_nCols || item.slot >= cw.m_nTopDepth)
            return std::nullopt;
        return PixelPoint{12 + 10 * cw.m_nLeftDepth + GridOffset(item.line), 11 + 10 * item.slot};
    case AREA_LEFT:
        if (item.line >= cw.m_nRows || item.slot >= cw.m_nLeftDepth)
            return std::nullopt;
        return PixelPoint{11 + 10 * item.slot, 12 + 10 * cw.m_nTopDepth + GridOffset(item.line)};
    case AREA_GRID:
        if (item.slot >= cw.m_nCols || item.line >= cw.m_nRows)
            return std::nullopt;
        return PixelPoint{12 + 10 * cw.m_nLeftDepth + GridOffset(item.slot),
                          12 + 10 * cw.m_nTopDepth + GridOffset(item.line)};
    default:
        return std::nullopt;
    }
}

std::optional<PixelRect> CrosswordLayout::ItemBox(const Item& item) const {
    const auto pos = GetItemPos(item);
    if (!pos)
        return std::nullopt;
    return PixelRect{pos->x, pos->y, pos->x + ITEM_BOX_SIZE, pos->y + ITEM_BOX_SIZE};
}

std::optional<Item> CrosswordLayout::HitTest(int x, int y) const {
    const CCrossword& cw = m_crossword;
    const int l10 = 10 * cw.m_nLeftDepth, t10 = 10 * cw.m_nTopDepth;
    const int dx = x - 12, dy = y - 12;
    if (dx < -1 || dy < -1 || dx >= 1 + l10 + GridExtent(cw.m_nCols) ||
        dy >= 1 + t10 + GridExtent(cw.m_nRows))
        return std::nullopt;
    const bool rightOfLeftBlock = dx >= l10, belowTopBlock = dy >= t10;
    if (rightOfLeftBlock && !belowTopBlock) {
        // Without column clues the pixel row above the grid lies in no box.
        if (cw.m_nTopDepth == 0)
            return std::nullopt;
        return Item::TopClue(GridIndexAt(dx - l10), dy / 10);
    }
    if (!rightOfLeftBlock && belowTopBlock) {
        if (cw.m_nLeftDepth == 0)
            return std::nullopt;
        return Item::LeftClue(GridIndexAt(dy - t10), dx / 10);
    }
    if (rightOfLeftBlock && belowTopBlock)
        return Item::Cell(GridIndexAt(dx - l10), GridIndexAt(dy - t10));
    return std::nullopt; // the corner
}

Item CrosswordLayout::HitTestGrid(int x, int y) const {
    const CCrossword& cw = m_crossword;
    const int l10 = 10 * cw.m_nLeftDepth, t10 = 10 * cw.m_nTopDepth;
    const int dx = std::clamp(x - 12, l10, l10 + GridExtent(cw.m_nCols));
    const int dy = std::clamp(y - 12, t10, t10 + GridExtent(cw.m_nRows));
    return *HitTest(dx + 12, dy + 12);
}

} // namespace celvo
