#include "model/caret_placement.h"

#include "model/crossword_layout.h"

namespace celvo {

bool LocateCaret(const CCrossword& crossword, Area& area, std::uint8_t& x, std::uint8_t& y,
                 int& boxX, int& boxY) {
    if (area == AREA_TOP && y > crossword.m_nTopDepth - 1)
        y = std::uint8_t(crossword.m_nTopDepth - 1);
    if (area == AREA_LEFT && x > crossword.m_nLeftDepth - 1)
        x = std::uint8_t(crossword.m_nLeftDepth - 1);
    const auto box = CrosswordLayout(crossword).GetItemPos(ItemAt(area, x, y));
    if (!box) {
        area = AREA_NONE;
        return false;
    }
    boxX = box->x;
    boxY = box->y;
    return true;
}

int ScrollToShowBox(int boxPos, int scrollPos, int clientSize, int boxSize) {
    const int clientPos = boxPos - scrollPos;
    if (clientPos < 0)
        return scrollPos + clientPos;
    if (clientPos + boxSize > clientSize)
        return scrollPos + (clientSize < boxSize ? clientPos : clientPos + boxSize - clientSize);
    return scrollPos;
}

} // namespace celvo
