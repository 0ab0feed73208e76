#include "search_crosswords.h"

#include "crossword_builders.h"

#include <algorithm>

namespace celvo {

std::vector<std::string> CheckerboardBlocksPicture(int blockRows, int blockCols, int colors) {
    std::vector<std::string> picture(3 * blockRows - 1, std::string(3 * blockCols - 1, '.'));
    for (int i = 0; i < blockRows; ++i) {
        for (int j = 0; j < blockCols; ++j) {
            const char color = char('1' + (i * blockCols + j) % (colors - 1));
            picture[3 * i][3 * j] = color;
            picture[3 * i + 1][3 * j + 1] = color;
        }
    }
    return picture;
}

std::unique_ptr<CCrossword> CheckerboardBlocks(int blockRows, int blockCols, int colors) {
    return FromPicture(CheckerboardBlocksPicture(blockRows, blockCols, colors), colors, true);
}

std::unique_ptr<CCrossword> StuckWithoutSolution() {
    auto cw = FromPicture({"..1.", "...1", "1..1", "11.."}, 2, true);
    std::swap_ranges(cw->m_rowClues[0], cw->m_rowClues[0] + cw->m_nLeftDepth, cw->m_rowClues[2]);
    return cw;
}

} // namespace celvo
