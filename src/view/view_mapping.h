#pragma once

#include "model/crossword.h"

namespace celvo {

// How the view's device pixels meet the document pixels along one axis. Every document pixel
// is a `zoom` x `zoom` block of device pixels; the view is scrolled by `scroll` device pixels;
// with pinned clues the band of document pixels [0, pin) (the margin and the clue block before
// the grid) stays where it is at scroll 0, and the scrolled rest passes under it.
struct ViewAxis {
    int zoom = 1;
    int scroll = 0;
    int pin = 0; // document pixels; 0 when nothing is pinned

    int PinnedExtent() const { return pin * zoom; }
    // The document pixel shown at device pixel `view` (any integer, also outside the client).
    int ToDocument(int view) const;
    // The device pixel where document pixel `doc` begins, as the view shows it: in the band
    // when it lies there, scrolled otherwise.
    int ToView(int doc) const;
    // The scroll that brings the box of `size` document pixels at `doc` wholly into a client of
    // `client` device pixels: a box before the visible part comes to its start, one past its end
    // to its end. A box in the pinned band is always in view.
    int ScrollToShow(int doc, int size, int client) const;
};

// The zoom factors of the view.
constexpr int MIN_ZOOM = 1;
constexpr int MAX_ZOOM = 8;

// The zoom that shows cells as large as `storedZoom` did on a screen of device pixel ratio
// `storedRatio`, now that the ratio is `ratio`: the zoom counts device pixels, so a zoom kept on
// a plain screen doubles on one of ratio 2. Clamped to MIN_ZOOM..MAX_ZOOM.
int ZoomForRatio(int storedZoom, double storedRatio, double ratio);

// The pinned bands of `crossword`: the rows above the grid when it has column clues, the columns
// left of it when it has row clues.
int PinnedColumns(const CCrossword& crossword);
int PinnedRows(const CCrossword& crossword);

} // namespace celvo
