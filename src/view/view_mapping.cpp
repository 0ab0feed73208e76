#include "view/view_mapping.h"

#include "model/caret_placement.h"

#include <algorithm>
#include <cmath>

namespace celvo {

namespace {

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

int ViewAxis::ToDocument(int view) const {
    if (view < PinnedExtent())
        return FloorDiv(view, zoom);
    return FloorDiv(view + scroll, zoom);
}

int ViewAxis::ToView(int doc) const {
    return doc < pin ? doc * zoom : doc * zoom - scroll;
}

int ViewAxis::ScrollToShow(int doc, int size, int client) const {
    if (doc < pin)
        return scroll;
    // Within the part of the client that scrolls, past the band.
    const int band = PinnedExtent();
    return ScrollToShowBox(doc * zoom - band, scroll, client - band, size * zoom);
}

int PinnedColumns(const CCrossword& crossword) {
    // Up to the grid's own left outline: the margin, the frame and the row clues.
    return crossword.m_nLeftDepth != 0 ? 12 + 10 * crossword.m_nLeftDepth : 0;
}

int PinnedRows(const CCrossword& crossword) {
    return crossword.m_nTopDepth != 0 ? 12 + 10 * crossword.m_nTopDepth : 0;
}

int ZoomForRatio(int storedZoom, double storedRatio, double ratio) {
    if (!(storedRatio > 0) || !(ratio > 0))
        return std::clamp(storedZoom, MIN_ZOOM, MAX_ZOOM);
    return std::clamp(int(std::lround(storedZoom * ratio / storedRatio)), MIN_ZOOM, MAX_ZOOM);
}

} // namespace celvo
