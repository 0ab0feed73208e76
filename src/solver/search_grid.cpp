#include "solver/search_grid.h"

#include "model/crossword.h"
#include "solver/crossword_lines.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace celvo {

namespace {

// The line cache's size: 1 MiB on grids of short lines (no faster at 4 MiB), 16 MiB where a
// line is longer than MAX_BIT_LINE (a few thousand slots of such lines miss more often than
// not, and a solve costs far more than a lookup there); at most 2^16 slots.
constexpr std::size_t CACHE_BYTES = std::size_t(1) << 20;
constexpr std::size_t WIDE_CACHE_BYTES = std::size_t(16) << 20;
constexpr std::size_t MAX_CACHE_SLOTS = std::size_t(1) << 16;
constexpr std::size_t BIT_CACHE_SLOTS = std::size_t(1) << 14;
constexpr int SOLVES_BEFORE_CACHES = 2000;

// Four cells a step: the multiplications form one chain, so fewer steps make a shorter one; the
// fold after each carries the high cells' bits down to the bits that pick a slot.
std::uint64_t HashLine(int line, std::span<const CellMask> cells) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull * std::uint64_t(line + 1);
    std::size_t i = 0;
    for (; i + 4 <= cells.size(); i += 4) {
        std::uint64_t four;
        std::memcpy(&four, cells.data() + i, sizeof four);
        h = (h ^ four) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
    }
    for (; i < cells.size(); ++i)
        h = (h ^ cells[i]) * 0x100000001B3ull;
    h ^= h >> 29;
    return h | 1; // never 0, the mark of an empty slot
}

// An empty set is not open either: it can only end in a contradiction, never in a branch.
bool HasAtMostOneValue(CellMask mask) {
    return (mask & (mask - 1)) == 0;
}

} // namespace

CSearchGrid::CSearchGrid(const CCrossword& crossword, bool cacheLines, bool bitLines,
                         bool longBitLines)
    : m_nRows(crossword.m_nRows), m_nCols(crossword.m_nCols), m_solver(bitLines, longBitLines) {
    const int cells = m_nRows * m_nCols;
    const int lines = m_nRows + m_nCols;
    m_masks.resize(cells);
    m_columnMasks.resize(cells);
    m_undetermined.assign((cells + 63) / 64, 0);
    m_nColors = crossword.m_nColors;
    m_rowBits = bitLines && m_nCols <= MAX_BIT_LINE;
    m_colBits = bitLines && m_nRows <= MAX_BIT_LINE;
    m_lineBits.assign(std::size_t(lines) * 16, 0);
    m_cellRow.resize(cells);
    m_cellCol.resize(cells);
    for (int cell = 0; cell < cells; ++cell) {
        m_cellRow[cell] = std::uint8_t(cell / m_nCols);
        m_cellCol[cell] = std::uint8_t(cell % m_nCols);
    }
    m_lineStamps.assign(std::size_t(lines), 0);
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nCols; ++c)
            SetMask(r * m_nCols + c, MaskOfCell(crossword.m_cells[r][c], crossword.m_nColors));
    }

    // The runs as the overlap solver reads them, so that both see the same lines.
    LineRun runs[MAX_LINE_LENGTH];
    for (int line = 0; line < lines; ++line) {
        const bool isRow = line < m_nRows;
        int count = 0;
        m_runStart.push_back(std::uint32_t(m_runs.size()));
        m_hasHole.push_back(
            !ReadLineRuns(crossword, isRow, isRow ? line : line - m_nRows, runs, count));
        if (!m_hasHole.back())
            m_runs.insert(m_runs.end(), runs, runs + count);
        const std::span<const LineRun> lineRuns(runs, std::size_t(count));
        const bool bits = (isRow ? m_rowBits : m_colBits) && !m_hasHole.back() &&
                          FitsInBitSets(lineRuns, isRow ? m_nCols : m_nRows);
        m_bitLineColour.push_back(std::int8_t(!bits ? -1 : count ? runs[0].color : 0));
    }
    m_runStart.push_back(std::uint32_t(m_runs.size()));

    m_queue.resize(lines);
    m_queued.assign(lines, 0);
    for (int line = 0; line < lines; ++line)
        Enqueue(line);
    m_line.reserve(std::max(m_nRows, m_nCols));

    // The caches come later, once the search has solved enough lines to use them: clearing
    // their memory would cost more than most whole searches on real crosswords.
    m_solvesBeforeCaches = cacheLines ? SOLVES_BEFORE_CACHES : -1;
}

void CSearchGrid::CountSolveForCaches() {
    if (m_solvesBeforeCaches < 0 || --m_solvesBeforeCaches > 0)
        return;
    m_solvesBeforeCaches = -1;
    if (m_rowBits || m_colBits)
        m_bitCache.resize(BIT_CACHE_SLOTS);
    m_cacheStride = 2 * std::size_t(std::max(m_nRows, m_nCols));
    const std::size_t bytes =
        std::max(m_nRows, m_nCols) > MAX_BIT_LINE ? WIDE_CACHE_BYTES : CACHE_BYTES;
    std::size_t slots = MAX_CACHE_SLOTS;
    while (slots > 1 && slots * m_cacheStride * sizeof(CellMask) > bytes)
        slots /= 2;
    m_cache.resize(slots);
    // Left unwritten: a slot's cells are read only once its key is set, so the pages are
    // touched as slots fill rather than all at once.
    m_cacheCells.reset(new CellMask[slots * m_cacheStride]);
}

bool CSearchGrid::SolveLine(int line) {
    const std::span<CellMask> cells(m_line);
    const std::span<const LineRun> runs(m_runs.data() + m_runStart[line],
                                        m_runStart[line + 1] - m_runStart[line]);
    if (m_cache.empty()) {
        CountSolveForCaches();
        return !m_hasHole[line] && m_solver.Solve(runs, cells);
    }
    const std::uint64_t key = HashLine(line, cells);
    CacheSlot& slot = m_cache[key & (m_cache.size() - 1)];
    CellMask* stored = &m_cacheCells[(key & (m_cache.size() - 1)) * m_cacheStride];
    const std::size_t length = cells.size();
    if (slot.key == key && slot.line == line && std::equal(cells.begin(), cells.end(), stored)) {
        if (slot.fits)
            std::copy_n(stored + length, length, cells.begin());
        return slot.fits;
    }
    slot.key = key;
    slot.line = line;
    std::copy(cells.begin(), cells.end(), stored);
    slot.fits = !m_hasHole[line] && m_solver.Solve(runs, cells);
    if (slot.fits)
        std::copy(cells.begin(), cells.end(), stored + length);
    return slot.fits;
}

void CSearchGrid::SetMask(int cell, CellMask mask) {
    const CellMask flipped = m_masks[cell] ^ mask;
    if (flipped != 0 && (m_rowBits || m_colBits)) {
        const int row = cell / m_nCols, col = cell % m_nCols;
        for (CellMask bits = flipped; bits != 0; bits &= CellMask(bits - 1)) {
            const int value = std::countr_zero(bits);
            if (m_rowBits)
                m_lineBits[std::size_t(row) * 16 + value] ^= std::uint64_t(1) << col;
            if (m_colBits)
                m_lineBits[std::size_t(m_nRows + col) * 16 + value] ^= std::uint64_t(1) << row;
        }
    }
    m_masks[cell] = mask;
    m_columnMasks[std::size_t(m_cellCol[cell]) * m_nRows + m_cellRow[cell]] = mask;
    if (m_stamping) {
        ++m_clock;
        m_lineStamps[m_cellRow[cell]] = m_clock;
        m_lineStamps[m_nRows + m_cellCol[cell]] = m_clock;
    }
    const std::uint64_t bit = std::uint64_t(1) << (cell & 63);
    std::uint64_t& word = m_undetermined[cell >> 6];
    m_nUndetermined -= (word & bit) != 0;
    if (HasAtMostOneValue(mask))
        word &= ~bit;
    else
        word |= bit;
    m_nUndetermined += (word & bit) != 0;
}

void CSearchGrid::Enqueue(int line) {
    if (m_queued[line])
        return;
    m_queued[line] = 1;
    m_queue[(m_queueHead + m_queueSize) % m_queue.size()] = line;
    ++m_queueSize;
}

void CSearchGrid::ClearQueue() {
    for (; m_queueSize != 0; --m_queueSize) {
        m_queued[m_queue[m_queueHead]] = 0;
        m_queueHead = (m_queueHead + 1) % m_queue.size();
    }
}

bool CSearchGrid::Propagate() {
    while (m_queueSize != 0) {
        const int line = m_queue[m_queueHead];
        m_queueHead = (m_queueHead + 1) % m_queue.size();
        --m_queueSize;
        m_queued[line] = 0;

        if (m_bitLineColour[line] >= 0) {
            if (!SolveBitLine(line)) {
                ClearQueue();
                return false;
            }
            continue;
        }
        const bool isRow = line < m_nRows;
        const int first = isRow ? line * m_nCols : line - m_nRows;
        const int stride = isRow ? 1 : m_nCols;
        const int length = isRow ? m_nCols : m_nRows;
        // The line's cells lie side by side in one of the two copies of the grid.
        const CellMask* current =
            isRow ? &m_masks[std::size_t(first)] : &m_columnMasks[std::size_t(first) * m_nRows];
        m_line.assign(current, current + length);

        if (!SolveLine(line)) {
            ClearQueue();
            return false;
        }
        // Most cells keep their values: four are compared at a time.
        for (int from = 0; from < length; from += 4) {
            const int to = std::min(from + 4, length);
            if (to - from == 4) {
                std::uint64_t before, after;
                std::memcpy(&before, current + from, sizeof before);
                std::memcpy(&after, m_line.data() + from, sizeof after);
                if (before == after)
                    continue;
            }
            for (int p = from; p < to; ++p) {
                if (m_line[p] == current[p])
                    continue;
                const int cell = first + p * stride;
                m_trail.push_back({cell, m_masks[cell]});
                SetMask(cell, m_line[p]);
                // Only the crossing line can learn from this cell; this one is settled already.
                Enqueue(isRow ? m_nRows + p : p);
            }
        }
    }
    return true;
}

bool CSearchGrid::SolveBitLine(int line) {
    const bool isRow = line < m_nRows;
    const int first = isRow ? line * m_nCols : line - m_nRows;
    const int stride = isRow ? 1 : m_nCols;
    const int length = isRow ? m_nCols : m_nRows;
    const int colour = m_bitLineColour[line];
    const std::uint64_t* bits = &m_lineBits[std::size_t(line) * 16];
    const std::uint64_t fill = colour ? bits[colour] : 0, background = bits[0];
    std::uint64_t other = 0; // cells that may take a colour no run of the line has
    for (int value = 1; value < m_nColors; ++value) {
        if (value != colour)
            other |= bits[value];
    }
    std::uint64_t newFill = fill, newBackground = background;
    BitCacheSlot* slot = nullptr;
    if (!m_bitCache.empty()) {
        std::uint64_t h = (fill * 0x9E3779B97F4A7C15ull) ^ (background * 0xC2B2AE3D27D4EB4Full) ^
                          (std::uint64_t(line) * 0x165667B19E3779F9ull);
        h ^= h >> 32;
        slot = &m_bitCache[h & (m_bitCache.size() - 1)];
        if (slot->line == line && slot->fill == fill && slot->background == background) {
            if (!slot->fits)
                return false;
            newFill = slot->newFill;
            newBackground = slot->newBackground;
            slot = nullptr; // nothing to store
        }
    }
    if (slot != nullptr || m_bitCache.empty()) {
        CountSolveForCaches();
        const std::span<const LineRun> runs(m_runs.data() + m_runStart[line],
                                            m_runStart[line + 1] - m_runStart[line]);
        const bool fits = SolveOneColourBits(runs, length, newFill, newBackground);
        if (slot != nullptr)
            *slot = {fill, background, newFill, newBackground, line, fits};
        if (!fits)
            return false;
    }
    const CellMask colourBit = colour ? ColorBit(colour) : 0;
    for (std::uint64_t changed = (fill ^ newFill) | (background ^ newBackground) | other;
         changed != 0; changed &= changed - 1) {
        const int p = std::countr_zero(changed);
        const int cell = first + p * stride;
        const CellMask mask = CellMask(((newBackground >> p & 1) ? BACKGROUND_BIT : 0) |
                                       ((newFill >> p & 1) ? colourBit : 0));
        m_trail.push_back({cell, m_masks[cell]});
        SetMask(cell, mask);
        Enqueue(isRow ? m_nRows + p : p);
    }
    return true;
}

void CSearchGrid::Restrict(int cell, CellMask values) {
    m_trail.push_back({cell, m_masks[cell]});
    SetMask(cell, values);
    Enqueue(cell / m_nCols);
    Enqueue(m_nRows + cell % m_nCols);
}

void CSearchGrid::UndoTo(std::size_t mark) {
    while (m_trail.size() > mark) {
        const TrailEntry& entry = m_trail.back();
        SetMask(entry.cell, entry.before);
        m_trail.pop_back();
    }
}

int CSearchGrid::LastUndetermined(int limit) const {
    if (limit <= 0)
        return -1;
    int word = (limit - 1) >> 6;
    // Bits at and above `limit` in the first word looked at do not count.
    const int top = (limit - 1) & 63;
    std::uint64_t bits = m_undetermined[word] & (top == 63 ? ~0ull : ((2ull << top) - 1));
    while (bits == 0) {
        if (--word < 0)
            return -1;
        bits = m_undetermined[word];
    }
    return word * 64 + 63 - std::countl_zero(bits);
}

int CSearchGrid::NextUndetermined(int start) const {
    const int cells = CellCount();
    if (start >= cells)
        return -1;
    int word = start >> 6;
    std::uint64_t bits = m_undetermined[word] & (~0ull << (start & 63));
    while (bits == 0) {
        if (++word >= int(m_undetermined.size()))
            return -1;
        bits = m_undetermined[word];
    }
    return word * 64 + std::countr_zero(bits);
}

bool CSearchGrid::LinesChangedSince(const std::uint64_t* lines, std::uint64_t time) const {
    for (int word = 0; word < LineWords(); ++word) {
        for (std::uint64_t bits = lines[word]; bits != 0; bits &= bits - 1) {
            if (m_lineStamps[std::size_t(word) * 64 + std::countr_zero(bits)] > time)
                return true;
        }
    }
    return false;
}

void CSearchGrid::CopyCellsTo(CCrossword& crossword) const {
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nCols; ++c) {
            const CellMask mask = m_masks[r * m_nCols + c];
            crossword.m_cells[r][c] =
                mask == BACKGROUND_BIT ? CELL_CROSS : std::uint8_t(std::countr_zero(mask));
        }
    }
}

} // namespace celvo
