#include "solver/line_solver.h"

#include "model/crossword_types.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace celvo {

namespace {

bool IsColoured(std::uint8_t v) {
    return v != CELL_EMPTY && v != CELL_CROSS;
}

// Bit i set when byte i of the 64 at `bytes` equals `value`.
std::uint64_t EqualMask64(const std::uint8_t* bytes, std::uint8_t value) {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(char(value));
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        mask |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted))))
                << (16 * i);
    }
    return mask;
#else
    std::uint64_t mask = 0;
    for (int i = 0; i < 64; ++i)
        mask |= std::uint64_t(bytes[i] == value) << i;
    return mask;
#endif
}

// The known cells of a line as bit sets, one bit per position: the non-empty cells, the coloured
// ones, and for each colour of a run the cells holding it. Built a word of 64 cells at a time;
// every question the placement asks is then a word operation or two, in either direction, and
// stops at the end of the stretch the caller cares about.
class CellBits {
public:
    CellBits(std::span<const std::uint8_t> cells, std::span<const LineRun> runs) {
        std::array<std::uint8_t, WORDS * 64> padded{};
        std::memcpy(padded.data(), cells.data(), cells.size());
        std::uint64_t any = 0;
        for (int w = 0; w < WORDS; ++w) {
            m_nonEmpty[w] = ~EqualMask64(padded.data() + 64 * w, CELL_EMPTY);
            m_coloured[w] = m_nonEmpty[w] & ~EqualMask64(padded.data() + 64 * w, CELL_CROSS);
            any |= m_nonEmpty[w];
        }
        m_blank = any == 0;
        m_slotOf.fill(0);
        m_valueBits[0] = Bits{}; // the slot of every colour that is no run's
        if (m_blank)
            return;
        int slots = 1;
        for (const LineRun& run : runs) {
            if (m_slotOf[run.color] != 0)
                continue;
            for (int w = 0; w < WORDS; ++w)
                m_valueBits[slots][w] = EqualMask64(padded.data() + 64 * w, run.color);
            m_slotOf[run.color] = std::uint8_t(slots++);
        }
    }

    // No cell of the line is known.
    bool Blank() const { return m_blank; }

    // First position in [p, limit) whose cell a run of `color` cannot cover (neither 0 nor
    // `color`), or limit.
    int NextConflict(std::uint8_t color, int p, int limit) const {
        const Bits& same = m_valueBits[m_slotOf[color]];
        return Next(p, limit, [&](int w) { return m_nonEmpty[w] & ~same[w]; });
    }
    // First position in [p, limit) whose cell background cannot take, or limit.
    int NextColoured(int p, int limit) const {
        return Next(p, limit, [&](int w) { return m_coloured[w]; });
    }
    // The same searching down from `high` to `low`, or low - 1.
    int PrevConflict(std::uint8_t color, int high, int low) const {
        const Bits& same = m_valueBits[m_slotOf[color]];
        return Prev(high, low, [&](int w) { return m_nonEmpty[w] & ~same[w]; });
    }
    int PrevColoured(int high, int low) const {
        return Prev(high, low, [&](int w) { return m_coloured[w]; });
    }

private:
    static constexpr int WORDS = (MAX_LINE_LENGTH + 64) / 64;
    using Bits = std::array<std::uint64_t, WORDS>;

    template <typename WordOf> static int Next(int p, int limit, WordOf wordOf) {
        if (p >= limit)
            return limit;
        int w = p >> 6;
        const int lastWord = (limit - 1) >> 6;
        std::uint64_t x = wordOf(w) & (~std::uint64_t(0) << (p & 63));
        for (;;) {
            if (x != 0)
                return std::min(limit, (w << 6) + std::countr_zero(x));
            if (w == lastWord)
                return limit;
            x = wordOf(++w);
        }
    }

    template <typename WordOf> static int Prev(int high, int low, WordOf wordOf) {
        if (high < low)
            return low - 1;
        int w = high >> 6;
        const int firstWord = low >> 6;
        std::uint64_t x = wordOf(w) & (~std::uint64_t(0) >> (63 - (high & 63)));
        for (;;) {
            if (x != 0)
                return std::max(low - 1, (w << 6) + 63 - std::countl_zero(x));
            if (w == firstWord)
                return low - 1;
            x = wordOf(--w);
        }
    }

    Bits m_nonEmpty{}, m_coloured{};
    bool m_blank = true;
    std::array<std::uint8_t, 256> m_slotOf; // colour -> its slot in m_valueBits
    std::array<Bits, 1 + 255> m_valueBits;  // slot 0 and one slot for each run colour
};

// The line as the leftmost search reads it, from position 0 up.
struct ForwardLine {
    const CellBits& bits;
    std::span<const LineRun> runs;
    int length;

    bool Blank() const { return bits.Blank(); }
    LineRun Run(int j) const { return runs[j]; }
    int NextConflict(std::uint8_t color, int p, int limit) const {
        return bits.NextConflict(color, p, limit);
    }
    int NextColoured(int p, int limit) const { return bits.NextColoured(p, limit); }
};

// The line mirrored, so that its leftmost placement is the rightmost one of the line.
struct MirroredLine {
    const CellBits& bits;
    std::span<const LineRun> runs;
    int length;

    bool Blank() const { return bits.Blank(); }
    LineRun Run(int j) const { return runs[runs.size() - 1 - j]; }
    int NextConflict(std::uint8_t color, int p, int limit) const {
        return length - 1 - bits.PrevConflict(color, length - 1 - p, length - limit);
    }
    int NextColoured(int p, int limit) const {
        return length - 1 - bits.PrevColoured(length - 1 - p, length - limit);
    }
};

// Least start >= from at which run j fits the cells, or -1.
template <typename Line> int EarliestFit(const Line& line, int j, int from) {
    const LineRun run = line.Run(j);
    for (int s = from; s + run.length <= line.length;) {
        const int conflict = line.NextConflict(run.color, s, s + run.length);
        if (conflict >= s + run.length)
            return s;
        s = conflict + 1;
    }
    return -1;
}

template <typename Line> bool LeftmostPlacement(const Line& line, int* start) {
    const int L = line.length;
    const int k = int(line.runs.size());
    if (k == 0)
        return line.NextColoured(0, L) == L;
    if (std::any_of(line.runs.begin(), line.runs.end(), [](LineRun r) { return r.length == 0; }))
        return false;

    if (line.Blank()) {
        // Nothing is known yet: the runs packed tightly from position 0.
        int next = 0;
        for (int i = 0; i < k; ++i) {
            start[i] = next;
            next += line.Run(i).length + (i + 1 < k && line.Run(i + 1).color == line.Run(i).color);
        }
        return start[k - 1] + line.Run(k - 1).length <= L;
    }

    std::fill(start, start + k, 0);
    int j = 0;        // the run being placed
    int minStart = 0; // its least start allowed by the runs before it
    for (;;) {
        if (j == k) {
            // Every run fits; a coloured cell past the last run must be covered by it.
            const int uncovered = line.NextColoured(start[k - 1] + line.Run(k - 1).length, L);
            if (uncovered == L)
                return true;
            j = k - 1;
            minStart = uncovered - line.Run(j).length + 1;
            continue;
        }
        const int s = EarliestFit(line, j, std::max(minStart, start[j]));
        if (s < 0)
            return false;
        start[j] = s;
        // A coloured cell in the gap before run j is out of reach of run j and of every later
        // run, so the run before must end on it.
        const int gapBegin = j == 0 ? 0 : start[j - 1] + line.Run(j - 1).length;
        const int uncovered = line.NextColoured(gapBegin, s);
        if (uncovered < s) {
            if (j == 0)
                return false;
            --j;
            minStart = uncovered - line.Run(j).length + 1;
            continue;
        }
        const bool sameColorNext = j + 1 < k && line.Run(j + 1).color == line.Run(j).color;
        minStart = s + line.Run(j).length + (sameColorNext ? 1 : 0);
        ++j;
    }
}

bool RightmostPlacement(const CellBits& bits, std::span<const LineRun> runs, int length,
                        int* start) {
    const int k = int(runs.size());
    std::array<int, 256> mirrored;
    if (!LeftmostPlacement(MirroredLine{bits, runs, length}, mirrored.data()))
        return false;
    for (int j = 0; j < k; ++j)
        start[j] = length - mirrored[k - 1 - j] - runs[j].length;
    return true;
}

} // namespace

bool FindLeftmostPlacement(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                           int* start) {
    const CellBits bits(cells, runs);
    return LeftmostPlacement(ForwardLine{bits, runs, int(cells.size())}, start);
}

bool FindRightmostPlacement(std::span<const std::uint8_t> cells, std::span<const LineRun> runs,
                            int* start) {
    const CellBits bits(cells, runs);
    return RightmostPlacement(bits, runs, int(cells.size()), start);
}

bool SolveLineCells(std::span<std::uint8_t> cells, std::span<const LineRun> runs, bool& changed) {
    const int L = int(cells.size());
    const int k = int(runs.size());
    auto set = [&](int from, int to, std::uint8_t value) { // cells from .. to - 1
        if (from >= to)
            return;
        const auto first = cells.begin() + from, last = cells.begin() + to;
        const auto differs = std::find_if(first, last, [=](std::uint8_t v) { return v != value; });
        if (differs != last) {
            std::fill(differs, last, value);
            changed = true;
        }
    };
    if (k == 0) {
        // A painted cell in a line without numbers is a contradiction, not a cell to overwrite.
        if (std::any_of(cells.begin(), cells.end(), IsColoured))
            return false;
        set(0, L, CELL_CROSS);
        return true;
    }
    const CellBits bits(cells, runs);
    std::array<int, 256> left, right;
    if (!LeftmostPlacement(ForwardLine{bits, runs, L}, left.data()) ||
        !RightmostPlacement(bits, runs, L, right.data()))
        return false;
    set(0, left[0], CELL_CROSS);
    set(right[k - 1] + runs[k - 1].length, L, CELL_CROSS);
    for (int j = 0; j < k; ++j) {
        set(right[j], left[j] + runs[j].length, runs[j].color);
        if (j > 0)
            set(right[j - 1] + runs[j - 1].length, left[j], CELL_CROSS);
    }
    return true;
}

} // namespace celvo
