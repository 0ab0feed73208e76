#pragma once

#include "model/cell_grid.h"
#include "model/crossword_types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace celvo {

// One colour nonogram: dimensions, palette, the clue list of every column and row, and the grid.
// Every count is a byte, so each dimension and depth is at most 255.
//
// Clue lists are aligned to the grid: slot 0 is farthest from it (topmost for a column, leftmost
// for a row), the last slot touches it, and a list with fewer runs than slots has its empty slots
// first.
class CCrossword {
public:
    // A blank crossword. Nothing is checked: callers pass sizes 1..255, depths 0..255 (both zero
    // or both non-zero) and 2..16 colours. All 16 palette entries are copied.
    CCrossword(std::uint8_t nCols, std::uint8_t nRows, std::uint8_t nLeftDepth,
               std::uint8_t nTopDepth, std::uint8_t nColors, const COLORREF* colors);
    // Reads a crossword file. On any failure m_bInvalid stays 1 and the object holds no tables.
    explicit CCrossword(const std::string& path);
    virtual ~CCrossword();

    CCrossword(const CCrossword&) = delete;
    CCrossword& operator=(const CCrossword&) = delete;

    // A new object with the same counts, colour count and palette, every clue entry and cell
    // copied (the search works on such a private copy).
    std::unique_ptr<CCrossword> MakeCopy() const;

    // bCrossCells: every CELL_CROSS becomes CELL_EMPTY. bCrossOuts: the CLUE_CROSSED bit of every
    // clue entry is cleared; lengths and colours stay.
    void ResetMarks(bool bCrossOuts, bool bCrossCells);

    // Rebuilds both depths and both clue table sets from the picture in the cells. Crossed cells
    // become background first. Runs of 128 cells or more are stored as 127, which the clue check
    // reports as too large.
    void CalcClues();

    // Palette entry for a colour byte that may come from a file: never reads past the 16 entries.
    COLORREF PaletteColor(std::uint8_t index) const {
        return index < MAX_COLORS ? m_colors[index] : m_colors[0];
    }

    // --- data, in the order of the file header ---
    std::array<char, 5> m_signature{'C', 'E', 'L', 'V', 'O'};
    std::uint8_t m_nColors = 0;
    std::array<COLORREF, MAX_COLORS> m_colors{};
    std::uint8_t m_nCols = 0;
    std::uint8_t m_nRows = 0;
    std::uint8_t m_nLeftDepth = 0;
    std::uint8_t m_nTopDepth = 0;
    std::uint8_t m_bBlank = 1;

    CellGrid<ClueEntry> m_colClues; // [column][slot], m_nTopDepth slots per column
    CellGrid<ClueEntry> m_rowClues; // [row][slot], m_nLeftDepth slots per row
    CellGrid<std::uint8_t> m_cells; // [row][column]

    std::uint8_t m_bInvalid = 1;

private:
    void AllocateTables();
    void ReleaseTables();
};

} // namespace celvo
