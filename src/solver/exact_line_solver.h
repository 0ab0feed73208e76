#pragma once

#include "solver/line_solver.h"

#include <cstdint>
#include <span>
#include <vector>

namespace celvo {

// The exact line solver of the all-solutions search. A cell is a set of values still possible,
// one bit each: bit 0 the background, bit c colour c. Solving a line keeps in each cell exactly
// the values that some arrangement of the line's runs, consistent with every cell's set, gives
// it; so it finds everything that can be found from one line alone, where the overlap of the
// two extreme placements finds only part of it. That makes the search below the first step
// branch far less without changing which solutions it finds.
//
// The method is dynamic programming over (position, runs placed) from both ends of the line:
// a prefix state says whether the first j runs can be placed in cells 0..i-1, a suffix state
// whether runs j..k-1 can be placed in cells i..L-1. A value is possible at a cell when a prefix
// state and a suffix state meet there through it. Runs of one colour need a background cell
// between them; runs of different colours may touch, so the states also remember whether the
// cell next to the boundary ends a run. Work is O(k * slack) per line, slack being what the
// line has to spare beyond its runs' least length.
//
// Lines of up to 255 cells take the same recurrences with a whole row of states in one to four
// 64-bit words:
// bit p of a set says the state at position p holds, placing a run shifts the set of its
// possible starts by its length, and stepping over background cells is one addition, whose
// carry runs through a stretch of cells that may be background.

using CellMask = std::uint16_t;
constexpr CellMask BACKGROUND_BIT = 1;

constexpr CellMask ColorBit(int color) {
    return CellMask(1u << color);
}

// The values a stored cell allows in a crossword of nColors colours: every one for an
// undetermined cell, background for a cross, its colour for a painted cell, none for a colour
// outside the palette.
CellMask MaskOfCell(std::uint8_t cell, int nColors);

// Lines of at most this many cells whose runs all have one colour are solved on bit sets: every
// position 0..L fits in one 64-bit word.
constexpr int MAX_BIT_LINE = 63;

// Whether SolveOneColourBits takes the line: L from 1 to MAX_BIT_LINE, runs of one colour
// and 1 to L cells each (so no shift reaches a word's width), and room for them with their
// gaps.
bool FitsInBitSets(std::span<const LineRun> runs, int L);

// The exact solve of such a line on bit sets, bit i for cell i: `fill`, the cells that may have
// the runs' colour, and `background`, those that may be background, are narrowed to the cells
// that may take them in some arrangement. False when no arrangement fits (the sets are then
// left alone). Cells that are in neither set fit nothing.
bool SolveOneColourBits(std::span<const LineRun> runs, int L, std::uint64_t& fill,
                        std::uint64_t& background);

class CExactLineSolver {
public:
    // With `bitSets` (the search's choice) a line of at most 127 cells is solved by the same
    // recurrences on sets of positions in one 128-bit word (64-bit up to 63 cells),
    // a few word operations per run where the tables take one per state; without, every line
    // takes the tables (the yardstick of the tests and the benchmark).
    // `longBitSets` (with `bitSets`) takes lines of 128 to 255 cells on sets of four words too.
    explicit CExactLineSolver(bool bitSets = true, bool longBitSets = true)
        : m_bBitSets(bitSets), m_bLongBitSets(longBitSets) {}

    // Narrows every cell of `cells` to the values possible in some arrangement of `runs` that
    // agrees with all cells. Returns false when no arrangement agrees, leaving `cells` as they
    // were. A line of at most 255 cells, run colours 1..15 and lengths from 1; no run list is
    // too long (it simply fits nowhere).
    bool Solve(std::span<const LineRun> runs, std::span<CellMask> cells);

private:
    // The dynamic programming on the open part of a line, between the settled ends.
    bool SolveOpen(std::span<const LineRun> runs, std::span<CellMask> cells);

    bool m_bBitSets;
    bool m_bLongBitSets;
    // Scratch kept between calls so that solving a line allocates nothing once warm.
    std::vector<std::uint8_t> m_prefixFree;  // [j][i]: runs 0..j-1 fit in 0..i-1, i-1 background
    std::vector<std::uint8_t> m_prefixAfter; // [j][i]: runs 0..j-1 fit, run j-1 ends at i-1
    std::vector<std::uint8_t> m_suffixFree;  // [j][i]: runs j.. fit in i..L-1, nothing before
    std::vector<std::uint8_t> m_suffixAfter; // [j][i]: the same with a run ending at i-1
    std::vector<std::uint16_t> m_blocked;    // [colour][i]: cells in 0..i-1 refusing the colour
    std::vector<CellMask> m_possible;
    std::vector<int> m_first; // [j]: least cells runs 0..j-1 need
    std::vector<int> m_last;  // [j]: L minus the least cells runs j..k-1 need
};

} // namespace celvo
