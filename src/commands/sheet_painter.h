#pragma once

#include "sheet/sheet_layout.h"

class QPainter;
class QPagedPaintDevice;
class QString;

namespace celvo {

class CFilePath;

// The printable sheet through Qt: the same shapes the SVG writer writes, drawn on a printer or a
// PDF file, so paper and SVG never differ.

// Draws `page` with its top-left corner at the device's origin, `pixelsPerMm` device pixels to a
// millimetre.
void PaintSheetPage(QPainter& painter, const SheetPage& page, double pixelsPerMm);

// Lays out and draws the crossword's sheet (and, given a solution, the solution on the next page)
// on `device`, whose page size and orientation are set and whose margins are zero. False when
// painting could not start (the printer or file refused).
bool PaintSheet(QPagedPaintDevice& device, const CCrossword& crossword, const PuzzleInfo& info,
                const CellGrid<std::uint8_t>* solution);

// The sheet as a PDF file on A4 in the orientation that suits the crossword, written through a
// save that keeps the old file on failure. False with the message to show in `error`.
bool WriteSheetPdf(const CFilePath& path, const CCrossword& crossword, const PuzzleInfo& info,
                   const CellGrid<std::uint8_t>* solution, QString& error);

} // namespace celvo
