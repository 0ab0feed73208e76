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

bool CCrossword::GetItemPos(int a, int b, int area, int& x, int& y) const {
    if (a < 0 || b < 0)
        return false;
    switch (area) {
    case AREA_TOP:
        if (a >= m_nCols || b >= m_nTopDepth)
            return false;
        x = 12 + 10 * m_nLeftDepth + GridOffset(a);
        y = 11 + 10 * b;
        return true;
    case AREA_LEFT:
        if (a >= m_nLeftDepth || b >= m_nRows)
            return false;
        x = 11 + 10 * a;
        y = 12 + 10 * m_nTopDepth + GridOffset(b);
        return true;
    case AREA_GRID:
        if (a >= m_nCols || b >= m_nRows)
            return false;
        x = 12 + 10 * m_nLeftDepth + GridOffset(a);
        y = 12 + 10 * m_nTopDepth + GridOffset(b);
        return true;
    default:
        return false;
    }
}

bool CCrossword::HitTest(int x, int y, int& area, int& a, int& b) const {
    const int l10 = 10 * m_nLeftDepth, t10 = 10 * m_nTopDepth;
    const int dx = x - 12, dy = y - 12;
    if (dx < -1 || dy < -1 || dx >= 1 + l10 + GridExtent(m_nCols) ||
        dy >= 1 + t10 + GridExtent(m_nRows))
        return false;
    const bool rightOfLeftBlock = dx >= l10, belowTopBlock = dy >= t10;
    if (rightOfLeftBlock && !belowTopBlock) {
        // Without column clues the pixel row above the grid lies in no box.
        if (m_nTopDepth == 0)
            return false;
        area = AREA_TOP;
        a = GridIndexAt(dx - l10);
        b = dy / 10;
    } else if (!rightOfLeftBlock && belowTopBlock) {
        if (m_nLeftDepth == 0)
            return false;
        area = AREA_LEFT;
        a = dx / 10;
        b = GridIndexAt(dy - t10);
    } else if (rightOfLeftBlock && belowTopBlock) {
        area = AREA_GRID;
        a = GridIndexAt(dx - l10);
        b = GridIndexAt(dy - t10);
    } else {
        return false; // the corner
    }
    return true;
}

bool CCrossword::HitTestGrid(int x, int y, int& a, int& b) const {
    const int l10 = 10 * m_nLeftDepth, t10 = 10 * m_nTopDepth;
    const int dx = std::clamp(x - 12, l10, l10 + GridExtent(m_nCols));
    const int dy = std::clamp(y - 12, t10, t10 + GridExtent(m_nRows));
    int area = AREA_NONE;
    return HitTest(dx + 12, dy + 12, area, a, b);
}

} // namespace celvo
