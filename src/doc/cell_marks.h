#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

namespace celvo {

// Cells the view outlines over the crossword until the next edit or Esc: the cells a hint
// settled, or those where two solutions differ. `shownCells`, when not empty, is what the view
// shows in the grid meanwhile instead of the document's cells (row-major, one byte a cell):
// the document itself does not change.
struct CellMarks {
    std::vector<QPoint> cells; // x the column, y the row
    std::vector<std::uint8_t> shownCells;
};

} // namespace celvo
