#include "solver/exact_line_solver.h"

#include "model/crossword_types.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace celvo {

namespace {

constexpr int COLOR_SLOTS = 16;

// An empty set is no settled cell: it is left to the full solve, which finds no arrangement.
bool IsSettled(CellMask mask) {
    return mask != 0 && (mask & (mask - 1)) == 0;
}

// Walks settled cells from one end of a line and checks the runs they spell against the runs
// expected from that end. Ends at the first open cell (or the end of the line), having set
// `trimmed` to the cells up to and including the last background cell met and `matched` to the
// runs lying wholly in them. False when the settled cells contradict the runs.
template <typename CellAt, typename RunAt>
bool MatchSettledEnd(int length, int runCount, CellAt cellAt, RunAt runAt, int& trimmed,
                     int& matched, int& walked) {
    trimmed = matched = 0;
    int closed = 0;    // runs closed so far
    CellMask open = 0; // colour bit of the stretch being walked, 0 when none
    int openLength = 0;
    auto close = [&] {
        if (open == 0)
            return true;
        if (closed >= runCount)
            return false;
        const LineRun run = runAt(closed++);
        return ColorBit(run.color) == open && run.length == openLength;
    };
    int p = 0;
    for (; p < length && IsSettled(cellAt(p)); ++p) {
        const CellMask cell = cellAt(p);
        if (cell == open) {
            ++openLength;
            continue;
        }
        if (!close())
            return false;
        if (cell == BACKGROUND_BIT) {
            open = 0;
            trimmed = p + 1;
            matched = closed;
        } else {
            open = cell;
            openLength = 1;
        }
    }
    walked = p;
    if (p == length) {
        if (!close() || closed != runCount)
            return false;
        trimmed = length;
        matched = closed;
    }
    return true;
}

std::uint64_t ReverseBits(std::uint64_t x) {
    x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
    x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
    x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
    return __builtin_bswap64(x);
}

// The positions reachable from `from` by stepping right over cells that may be background
// (bit i of `background`: cell i may be, so position i leads to i + 1). Adding a start to a
// stretch of ones carries through it to the first zero; the bits the carry flips are the
// positions passed. Bits is a 64- or 128-bit unsigned word.
template <typename Bits>
[[gnu::always_inline]] inline Bits SpreadOverBackground(Bits from, Bits background) {
    return ((background + (from & background)) ^ background) | from;
}

// Starts s at which a run of `length` fits: cells s..s+length-1 all in `fill`.
template <typename Bits> [[gnu::always_inline]] inline Bits RunStarts(Bits fill, int length) {
    int span = 1;
    for (; span * 2 <= length; span *= 2)
        fill &= fill >> span;
    return fill & (fill >> (length - span));
}

// Every cell that a run of `length` starting in `starts` covers.
template <typename Bits> [[gnu::always_inline]] inline Bits Covered(Bits starts, int length) {
    int span = 1;
    for (; span * 2 <= length; span *= 2)
        starts |= starts << span;
    return starts | (starts << (length - span));
}

// placed[j]: the positions p such that runs 0..j-1 lie in cells 0..p-1 with only background
// after the last of them; startable[j]: those from which run j may start (a background cell
// after run j-1, which has the same colour).
void PlaceFromTheLeft(const int* lengths, int k, std::uint64_t fill, std::uint64_t background,
                      std::uint64_t* placed, std::uint64_t* startable) {
    startable[0] = placed[0] = SpreadOverBackground<std::uint64_t>(1, background);
    for (int j = 0; j < k; ++j) {
        const std::uint64_t ends = (startable[j] & RunStarts(fill, lengths[j])) << lengths[j];
        placed[j + 1] = SpreadOverBackground(ends, background);
        startable[j + 1] = SpreadOverBackground((ends & background) << 1, background);
    }
}

// Lines of up to 255 cells in any colours: the same recurrences on sets of positions 0..L, in
// one 64-bit word up to 63 cells, one 128-bit word up to 127 and three or four 64-bit words for
// longer ones (positions up to 191 or 255), where a run may start right after one of another
// colour.
using WideBits = unsigned __int128;
constexpr int MAX_WIDE_LINE = 127;
constexpr int MAX_THREE_WORD_LINE = 191;
constexpr int MAX_LONG_LINE = 255;

// N words, lowest first, with the operations the recurrences use: the carry of an addition
// runs from word to word, and shifts (by 0..255) move bits across words.
template <int N> struct LongBits {
    // Left uninitialised by default, as the one-word sets are: the tables of a solve are
    // written before they are read, and zeroing them would cost more than the solve.
    std::uint64_t w[N];
    LongBits() = default;
    LongBits(std::uint64_t low) : w{low} {}

    [[gnu::always_inline]] friend LongBits operator&(LongBits a, const LongBits& b) {
        for (int i = 0; i < N; ++i)
            a.w[i] &= b.w[i];
        return a;
    }
    [[gnu::always_inline]] friend LongBits operator|(LongBits a, const LongBits& b) {
        for (int i = 0; i < N; ++i)
            a.w[i] |= b.w[i];
        return a;
    }
    [[gnu::always_inline]] friend LongBits operator^(LongBits a, const LongBits& b) {
        for (int i = 0; i < N; ++i)
            a.w[i] ^= b.w[i];
        return a;
    }
    [[gnu::always_inline]] friend LongBits operator~(LongBits a) {
        for (int i = 0; i < N; ++i)
            a.w[i] = ~a.w[i];
        return a;
    }
    [[gnu::always_inline]] friend LongBits operator+(LongBits a, const LongBits& b) {
        unsigned long long carry = 0;
        for (int i = 0; i < N; ++i) {
            const unsigned __int128 sum = (unsigned __int128)a.w[i] + b.w[i] + carry;
            a.w[i] = std::uint64_t(sum);
            carry = std::uint64_t(sum >> 64);
        }
        return a;
    }
    // Most shifts are by less than a word (run lengths, one step): those take one pass
    // without the word offset.
    [[gnu::always_inline]] friend LongBits operator<<(const LongBits& a, int n) {
        LongBits r(0);
        if (n < 64) {
            r.w[0] = a.w[0] << n;
            for (int i = 1; i < N; ++i)
                r.w[i] = (a.w[i] << n) | ((a.w[i - 1] >> 1) >> (63 - n));
            return r;
        }
        const int words = n >> 6, bits = n & 63;
        for (int i = N - 1; i >= words; --i) {
            r.w[i] = a.w[i - words] << bits;
            if (bits != 0 && i - words - 1 >= 0)
                r.w[i] |= a.w[i - words - 1] >> (64 - bits);
        }
        return r;
    }
    [[gnu::always_inline]] friend LongBits operator>>(const LongBits& a, int n) {
        LongBits r(0);
        if (n < 64) {
            for (int i = 0; i + 1 < N; ++i)
                r.w[i] = (a.w[i] >> n) | ((a.w[i + 1] << 1) << (63 - n));
            r.w[N - 1] = a.w[N - 1] >> n;
            return r;
        }
        const int words = n >> 6, bits = n & 63;
        for (int i = 0; i + words < N; ++i) {
            r.w[i] = a.w[i + words] >> bits;
            if (bits != 0 && i + words + 1 < N)
                r.w[i] |= a.w[i + words + 1] << (64 - bits);
        }
        return r;
    }
    LongBits& operator&=(const LongBits& b) { return *this = *this & b; }
    LongBits& operator|=(const LongBits& b) { return *this = *this | b; }
};

// Lines of up to 63 cells in several colours take one 64-bit word (positions 0..L).
constexpr int MAX_ONE_WORD_LINE = 63;

bool TestBit(std::uint64_t x, int i) {
    return (x >> i) & 1;
}
std::uint64_t Word(std::uint64_t x, int) {
    return x;
}
std::uint64_t Reverse(std::uint64_t x, int width) {
    return ReverseBits(x) >> (64 - width);
}
void SetWord(std::uint64_t& x, int, std::uint64_t word) {
    x = word;
}

bool TestBit(WideBits x, int i) {
    return (x >> i) & 1;
}
template <int N> bool TestBit(const LongBits<N>& x, int i) {
    return (x.w[i >> 6] >> (i & 63)) & 1;
}
// Word `index` of x, 64 bits from bit 64 * index.
std::uint64_t Word(WideBits x, int index) {
    return std::uint64_t(x >> (64 * index));
}
template <int N> std::uint64_t Word(const LongBits<N>& x, int index) {
    return x.w[index];
}

// The lowest `width` bits of x in reverse order.
WideBits Reverse(WideBits x, int width) {
    const WideBits reversed =
        (WideBits(ReverseBits(std::uint64_t(x))) << 64) | ReverseBits(std::uint64_t(x >> 64));
    return reversed >> (128 - width);
}
template <int N> LongBits<N> Reverse(const LongBits<N>& x, int width) {
    LongBits<N> reversed;
    for (int i = 0; i < N; ++i)
        reversed.w[N - 1 - i] = ReverseBits(x.w[i]);
    return reversed >> (64 * N - width);
}

template <typename Bits> struct WideRun {
    int length;
    bool gapBefore; // the run before has the same colour
    Bits fill;      // the cells that may have the run's colour
};

// As PlaceFromTheLeft, with runs of several colours; starts[j] keeps where run j may start
// after runs 0..j-1, for the pass that meets the other end.
template <typename Bits>
void PlaceWideFromTheLeft(const WideRun<Bits>* runs, int k, const Bits& background, Bits* placed,
                          Bits* startable, Bits* starts) {
    startable[0] = placed[0] = SpreadOverBackground<Bits>(Bits(1), background);
    for (int j = 0; j < k; ++j) {
        starts[j] = startable[j] & RunStarts(runs[j].fill, runs[j].length);
        const Bits ends = starts[j] << runs[j].length;
        placed[j + 1] = SpreadOverBackground<Bits>(ends, background);
        startable[j + 1] = j + 1 < k && runs[j + 1].gapBefore
                               ? SpreadOverBackground<Bits>((ends & background) << 1, background)
                               : placed[j + 1];
    }
}

bool FitsInWideBits(std::span<const LineRun> runs, int L, int maxLength) {
    if (L < 1 || L > maxLength || int(runs.size()) > L)
        return false;
    for (const LineRun& run : runs) {
        if (run.length < 1 || run.length > L || run.color < 1 || run.color >= COLOR_SLOTS)
            return false;
    }
    return true;
}

// Bit i for each of the first `count` (at most 64) cells that may take `value`: sixteen cells
// at a time where SSE2 is there (the value's bit moved to each lane's sign, the lanes packed
// to bytes by saturation, their signs taken), then four cells of 16 bits at a time, the
// value's bit of each gathered into four bits by one multiplication.
std::uint64_t CellsWithValue(const CellMask* cells, int count, int value) {
    std::uint64_t bits = 0;
    int i = 0;
#if defined(__SSE2__)
    const __m128i toSign = _mm_cvtsi32_si128(15 - value);
    for (; i + 16 <= count; i += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + i + 8));
        const int signs = _mm_movemask_epi8(
            _mm_packs_epi16(_mm_sll_epi16(low, toSign), _mm_sll_epi16(high, toSign)));
        bits |= std::uint64_t(std::uint16_t(signs)) << i;
    }
#endif
    for (; i + 4 <= count; i += 4) {
        std::uint64_t four;
        std::memcpy(&four, cells + i, sizeof four);
        const std::uint64_t lanes = (four >> value) & 0x0001000100010001ull;
        bits |= ((lanes * 0x0001000200040008ull) >> 48) << i;
    }
    for (; i < count; ++i)
        bits |= std::uint64_t(cells[i] >> value & 1) << i;
    return bits;
}

void SetWord(WideBits& x, int index, std::uint64_t word) {
    x |= WideBits(word) << (64 * index);
}
template <int N> void SetWord(LongBits<N>& x, int index, std::uint64_t word) {
    x.w[index] = word;
}

// A multi-word set with a zero word below and two above, so that a window at any origin from
// -1 to the line's end reads and writes whole words without a test.
template <int N> struct PaddedBits {
    std::uint64_t w[N + 3];
    PaddedBits() : w{} {}
    explicit PaddedBits(const LongBits<N>& x) : w{} { std::copy_n(x.w, N, w + 1); }
    LongBits<N> Unpadded() const {
        LongBits<N> x;
        std::copy_n(w + 1, N, x.w);
        return x;
    }
};

// The 64 bits of x from bit `from` (at least -1) up.
template <int N>
[[gnu::always_inline]] inline std::uint64_t BitsFrom(const PaddedBits<N>& x, int from) {
    const int index = (from + 64) >> 6, shift = (from + 64) & 63;
    return (x.w[index] >> shift) | ((x.w[index + 1] << 1) << (63 - shift));
}
std::uint64_t BitsFrom(WideBits x, int from) {
    return from < 0 ? std::uint64_t(x) << 1 : std::uint64_t(x >> from);
}
// x |= word << at, for `at` of -1 and up.
template <int N>
[[gnu::always_inline]] inline void OrBitsAt(PaddedBits<N>& x, std::uint64_t word, int at) {
    const int index = (at + 64) >> 6, shift = (at + 64) & 63;
    x.w[index] |= word << shift;
    x.w[index + 1] |= (word >> 1) >> (63 - shift);
}
void OrBitsAt(WideBits& x, std::uint64_t word, int at) {
    x |= at < 0 ? WideBits(word >> 1) : at < 128 ? WideBits(word) << at : 0;
}

// The bits of a line's set from `origin` up, as many as a frame holds.
template <typename Frame, typename Line>
[[gnu::always_inline]] inline Frame Window(const Line& x, int origin) {
    if constexpr (std::is_same_v<Frame, std::uint64_t>)
        return BitsFrom(x, origin);
    else
        return Frame(BitsFrom(x, origin)) | Frame(BitsFrom(x, origin + 64)) << 64;
}
template <typename Frame, typename Line>
[[gnu::always_inline]] inline void OrWindowAt(Line& x, const Frame& window, int origin) {
    OrBitsAt(x, std::uint64_t(window), origin);
    if constexpr (!std::is_same_v<Frame, std::uint64_t>)
        OrBitsAt(x, std::uint64_t(window >> 64), origin + 64);
}

// Frames: every state of run j (and of the positions after runs 0..j-1) lies within the
// line's slack of the least position runs 0..j-1 need, so the sets of a long line with little
// slack fit in a narrower word, each at its own origin. The recurrences stay as above: bit o
// of frame j is position origin[j] + o, origin[j] being one less than the cells runs 0..j-1
// need, and the end of run j is its start moved to frame j + 1, one bit down across the gap
// before run j.
template <typename Frame> struct FramedPass {
    const LineRun* runs;
    int k;
    bool reversed; // runs read from the last: the mirrored line
    const LineRun& Run(int j) const { return runs[reversed ? k - 1 - j : j]; }
    bool GapBefore(int j) const { return j > 0 && j < k && Run(j - 1).color == Run(j).color; }
};

template <typename Frame, typename Line>
void PlaceInFrames(const FramedPass<Frame>& pass, const Line* valueCells, int* origin,
                   Frame* backgroundAt, Frame* placed, Frame* starts) {
    origin[0] = -1;
    backgroundAt[0] = Window<Frame>(valueCells[0], -1);
    Frame startable = placed[0] = SpreadOverBackground<Frame>(Frame(2), backgroundAt[0]);
    for (int j = 0; j < pass.k; ++j) {
        const LineRun run = pass.Run(j);
        const int gap = pass.GapBefore(j);
        starts[j] =
            startable & RunStarts(Window<Frame>(valueCells[run.color], origin[j]), int(run.length));
        origin[j + 1] = origin[j] + run.length + gap;
        const Frame background = backgroundAt[j + 1] = Window<Frame>(valueCells[0], origin[j + 1]);
        const Frame ends = starts[j] >> gap;
        placed[j + 1] = SpreadOverBackground<Frame>(ends, background);
        startable = pass.GapBefore(j + 1)
                        ? SpreadOverBackground<Frame>((ends & background) << 1, background)
                        : placed[j + 1];
    }
}

// The exact solve on frames: adds to `possible` (per value, the line's cells that may take
// it) and says whether any arrangement fits. Needs slack + longest run + 4 bits in a Frame.
template <typename Frame, typename Line, int MAX>
bool SolveInFrames(std::span<const LineRun> runs, int slack, const Line* valueCells,
                   const Line* mirroredCells, Line* possible) {
    constexpr int WIDTH = 8 * sizeof(Frame);
    const int k = int(runs.size());
    const FramedPass<Frame> forward{runs.data(), k, false}, backward{runs.data(), k, true};
    int origin[MAX + 1], originBack[MAX + 1];
    Frame background[MAX + 1], backgroundBack[MAX + 1];
    Frame placed[MAX + 1], starts[MAX], placedBack[MAX + 1], startsBack[MAX];
    PlaceInFrames(forward, valueCells, origin, background, placed, starts);
    if (!TestBit(placed[k], slack + 1))
        return false;
    PlaceInFrames(backward, mirroredCells, originBack, backgroundBack, placedBack, startsBack);
    // rest[j] in frame j: position p is bit slack + gap + 2 - q of the mirrored frame's bit q.
    Frame rest[MAX + 1];
    for (int j = 0; j <= k; ++j) {
        const int gap = forward.GapBefore(j);
        rest[j] = Reverse(placedBack[k - j], WIDTH) >> (WIDTH - 3 - slack - gap);
    }
    for (int j = 0; j <= k; ++j) {
        OrWindowAt(possible[0], placed[j] & (rest[j] >> 1) & background[j], origin[j]);
        if (j == k)
            break;
        // Where run j may end, in frame j + 1, then moved to its starts in frame j.
        const Frame ends =
            forward.GapBefore(j + 1) ? background[j + 1] & (rest[j + 1] >> 1) : rest[j + 1];
        const Frame fitting = starts[j] & (ends << forward.GapBefore(j));
        OrWindowAt(possible[runs[j].color], Covered(fitting, int(runs[j].length)), origin[j]);
    }
    return true;
}

// The same for a multi-word line, on padded copies of the values it places.
template <typename Frame, int N, int MAX>
bool SolveInFrames(std::span<const LineRun> runs, int slack, CellMask placeable,
                   const LongBits<N>* valueCells, const LongBits<N>* mirroredCells,
                   LongBits<N>* possible) {
    PaddedBits<N> padded[COLOR_SLOTS], mirrored[COLOR_SLOTS], found[COLOR_SLOTS];
    for (CellMask values = placeable; values != 0; values &= CellMask(values - 1)) {
        const int value = std::countr_zero(values);
        padded[value] = PaddedBits<N>(valueCells[value]);
        mirrored[value] = PaddedBits<N>(mirroredCells[value]);
    }
    if (!SolveInFrames<Frame, PaddedBits<N>, MAX>(runs, slack, padded, mirrored, found))
        return false;
    for (CellMask values = placeable; values != 0; values &= CellMask(values - 1)) {
        const int value = std::countr_zero(values);
        possible[value] = found[value].Unpadded();
    }
    return true;
}

// The exact solve on sets of the whole line: adds to `possible` as SolveInFrames does.
template <typename Bits, int MAX>
bool SolveWhole(std::span<const LineRun> runs, int L, const Bits* valueCells,
                const Bits* mirroredCells, Bits* possible) {
    const int k = int(runs.size());
    const Bits background = valueCells[0];
    WideRun<Bits> forward[MAX], backward[MAX];
    for (int j = 0; j < k; ++j) {
        const int colour = runs[j].color;
        const bool gap = j > 0 && runs[j - 1].color == colour;
        forward[j] = {runs[j].length, gap, valueCells[colour]};
        // Mirrored, run j is preceded by run j + 1.
        const bool gapAfter = j + 1 < k && runs[j + 1].color == colour;
        backward[k - 1 - j] = {runs[j].length, gapAfter, mirroredCells[colour]};
    }
    Bits placed[MAX + 1], startable[MAX + 1], starts[MAX];
    PlaceWideFromTheLeft(forward, k, background, placed, startable, starts);
    if (!TestBit(placed[k], L))
        return false;
    Bits placedBack[MAX + 1], startableBack[MAX + 1], startsBack[MAX];
    PlaceWideFromTheLeft(backward, k, mirroredCells[0], placedBack, startableBack, startsBack);
    // rest[j]: the positions from which runs j..k-1 fit with only background before them.
    Bits rest[MAX + 1];
    for (int j = 0; j <= k; ++j)
        rest[j] = Reverse(placedBack[k - j], L + 1);

    Bits mayBeBackground = {};
    for (int j = 0; j <= k; ++j)
        mayBeBackground |= placed[j] & (rest[j] >> 1);
    possible[0] |= mayBeBackground & background;
    for (int j = 0; j < k; ++j) {
        const Bits ends = j + 1 == k                 ? rest[k]
                          : forward[j + 1].gapBefore ? (rest[j + 1] >> 1) & background
                                                     : rest[j + 1];
        possible[runs[j].color] |=
            Covered(starts[j] & (ends >> forward[j].length), forward[j].length);
    }
    return true;
}

// The exact solve of a line that FitsInWideBits for `Bits` (MAX cells at most).
template <typename Bits, int MAX>
bool SolveWide(std::span<const LineRun> runs, std::span<CellMask> cells) {
    static_assert(std::endian::native == std::endian::little, "CellsWithValue reads lanes so");
    const int L = int(cells.size());
    // Only background and the runs' colours can be placed; a cell loses every other value.
    CellMask placeable = BACKGROUND_BIT;
    int need = 0, longest = 0;
    for (std::size_t j = 0; j < runs.size(); ++j) {
        placeable |= ColorBit(runs[j].color);
        need += runs[j].length + (j > 0 && runs[j - 1].color == runs[j].color);
        longest = std::max(longest, int(runs[j].length));
    }
    if (need > L)
        return false;
    Bits valueCells[COLOR_SLOTS] = {};
    // The mirrored line, each value mirrored once however many runs have it.
    Bits mirroredCells[COLOR_SLOTS];
    for (CellMask values = placeable; values != 0; values &= CellMask(values - 1)) {
        const int value = std::countr_zero(values);
        for (int word = 0; 64 * word < L; ++word)
            SetWord(valueCells[value], word,
                    CellsWithValue(cells.data() + 64 * word, std::min(64, L - 64 * word), value));
        mirroredCells[value] = Reverse(valueCells[value], L);
    }
    Bits possible[COLOR_SLOTS] = {};
    // Frames as narrow as the slack allows: one word where it is small, two for longer lines.
    const int slack = L - need, framed = slack + longest + 4;
    bool fits = false, solved = false;
    if constexpr (!std::is_same_v<Bits, std::uint64_t>) {
        if (framed <= 64) {
            if constexpr (std::is_same_v<Bits, WideBits>)
                fits = SolveInFrames<std::uint64_t, Bits, MAX>(runs, slack, valueCells,
                                                               mirroredCells, possible);
            else
                fits = SolveInFrames<std::uint64_t, int(sizeof(Bits) / 8), MAX>(
                    runs, slack, placeable, valueCells, mirroredCells, possible);
            solved = true;
        } else if constexpr (!std::is_same_v<Bits, WideBits>) {
            if (framed <= 128) {
                fits = SolveInFrames<WideBits, int(sizeof(Bits) / 8), MAX>(
                    runs, slack, placeable, valueCells, mirroredCells, possible);
                solved = true;
            }
        }
    }
    if (!solved)
        fits = SolveWhole<Bits, MAX>(runs, L, valueCells, mirroredCells, possible);
    if (!fits)
        return false;
    // Only the cells that lose a value are written: most keep all of theirs.
    for (CellMask values = placeable; values != 0; values &= CellMask(values - 1)) {
        const int value = std::countr_zero(values);
        const Bits lost = valueCells[value] & ~possible[value];
        for (int word = 0; 64 * word < L; ++word) {
            for (std::uint64_t bits = Word(lost, word); bits != 0; bits &= bits - 1)
                cells[64 * word + std::countr_zero(bits)] &= CellMask(~ColorBit(value));
        }
    }
    for (CellMask& cell : cells)
        cell &= placeable;
    return true;
}

// The exact solve of a line that FitsInBitSets, from the cells' sets.
bool SolveOneColour(std::span<const LineRun> runs, std::span<CellMask> cells) {
    const int L = int(cells.size());
    const CellMask colourBit = runs.empty() ? 0 : ColorBit(runs[0].color);
    std::uint64_t fill = 0, background = 0;
    for (int i = 0; i < L; ++i) {
        fill |= std::uint64_t((cells[i] & colourBit) != 0) << i;
        background |= std::uint64_t((cells[i] & BACKGROUND_BIT) != 0) << i;
    }
    if (!SolveOneColourBits(runs, L, fill, background))
        return false;
    for (int i = 0; i < L; ++i) {
        cells[i] &= CellMask(((background >> i & 1) ? BACKGROUND_BIT : 0) |
                             ((fill >> i & 1) ? colourBit : 0));
    }
    return true;
}

} // namespace

CellMask MaskOfCell(std::uint8_t cell, int nColors) {
    if (cell == CELL_EMPTY)
        return CellMask((1u << nColors) - 1);
    if (cell == CELL_CROSS)
        return BACKGROUND_BIT;
    return cell < nColors ? ColorBit(cell) : CellMask(0);
}

bool FitsInBitSets(std::span<const LineRun> runs, int L) {
    if (L < 1 || L > MAX_BIT_LINE || 2 * int(runs.size()) - 1 > L)
        return false;
    for (const LineRun& run : runs) {
        if (run.color != runs[0].color || run.length < 1 || run.length > L)
            return false;
    }
    return true;
}

bool SolveOneColourBits(std::span<const LineRun> runs, int L, std::uint64_t& fill,
                        std::uint64_t& background) {
    const int k = int(runs.size());
    int lengths[MAX_BIT_LINE + 1], reversed[MAX_BIT_LINE + 1];
    for (int j = 0; j < k; ++j) {
        lengths[j] = runs[j].length;
        reversed[k - 1 - j] = runs[j].length;
    }
    std::uint64_t placed[MAX_BIT_LINE + 2], startable[MAX_BIT_LINE + 2];
    PlaceFromTheLeft(lengths, k, fill, background, placed, startable);
    if (!(placed[k] >> L & 1))
        return false;
    // The same from the right, on the mirrored line: rest[j] holds the positions p from which
    // runs j..k-1 fit in cells p..L-1 with only background before the first of them.
    std::uint64_t placedBack[MAX_BIT_LINE + 2], startableBack[MAX_BIT_LINE + 2];
    PlaceFromTheLeft(reversed, k, ReverseBits(fill) >> (64 - L),
                     ReverseBits(background) >> (64 - L), placedBack, startableBack);
    std::uint64_t rest[MAX_BIT_LINE + 2];
    for (int j = 0; j <= k; ++j)
        rest[j] = ReverseBits(placedBack[k - j]) >> (63 - L);

    std::uint64_t mayBeBackground = 0, mayBeColour = 0;
    for (int j = 0; j <= k; ++j)
        mayBeBackground |= placed[j] & (rest[j] >> 1);
    for (int j = 0; j < k; ++j) {
        // Run j may end at e when what follows fits: a background cell and then runs j+1..,
        // or, after the last run, background only.
        const std::uint64_t ends = j + 1 < k ? (rest[j + 1] >> 1) & background : rest[k];
        const std::uint64_t starts =
            startable[j] & RunStarts(fill, lengths[j]) & (ends >> lengths[j]);
        mayBeColour |= Covered(starts, lengths[j]);
    }
    background &= mayBeBackground;
    fill &= mayBeColour;
    return true;
}

bool CExactLineSolver::Solve(std::span<const LineRun> runs, std::span<CellMask> cells) {
    // Settled cells at either end spell out their runs exactly (same colours never touch, so
    // every stretch of one colour is one run); only the open middle needs the full solve.
    const int L = int(cells.size());
    const int k = int(runs.size());
    int front = 0, frontRuns = 0, walked = 0;
    if (!MatchSettledEnd(
            L, k, [&](int p) { return cells[p]; }, [&](int j) { return runs[j]; }, front, frontRuns,
            walked))
        return false;
    if (walked == L)
        return true;
    int back = 0, backRuns = 0;
    if (!MatchSettledEnd(
            L, k, [&](int p) { return cells[L - 1 - p]; }, [&](int j) { return runs[k - 1 - j]; },
            back, backRuns, walked))
        return false;
    if (frontRuns + backRuns > k)
        return false;
    return SolveOpen(runs.subspan(frontRuns, k - frontRuns - backRuns),
                     cells.subspan(front, L - front - back));
}

bool CExactLineSolver::SolveOpen(std::span<const LineRun> runs, std::span<CellMask> cells) {
    const int L = int(cells.size());
    const int k = int(runs.size());
    if (m_bBitSets && FitsInBitSets(runs, L))
        return SolveOneColour(runs, cells);
    if (m_bBitSets && FitsInWideBits(runs, L, MAX_ONE_WORD_LINE))
        return SolveWide<std::uint64_t, MAX_ONE_WORD_LINE>(runs, cells);
    if (m_bBitSets && FitsInWideBits(runs, L, MAX_WIDE_LINE))
        return SolveWide<WideBits, MAX_WIDE_LINE>(runs, cells);
    if (m_bBitSets && m_bLongBitSets && FitsInWideBits(runs, L, MAX_THREE_WORD_LINE))
        return SolveWide<LongBits<3>, MAX_THREE_WORD_LINE>(runs, cells);
    if (m_bBitSets && m_bLongBitSets && FitsInWideBits(runs, L, MAX_LONG_LINE))
        return SolveWide<LongBits<4>, MAX_LONG_LINE>(runs, cells);
    const int W = L + 1;
    auto sameColor = [&](int j) { return j >= 1 && j < k && runs[j - 1].color == runs[j].color; };

    // Window of row j of every table: runs 0..j-1 need at least `first` cells and runs j..k-1
    // at least L - `last`, so no state outside [first, last] can be part of an arrangement.
    // Working inside the windows makes a solve cost O(k * slack) rather than O(k * L).
    m_first.resize(k + 1);
    m_last.resize(k + 1);
    m_first[0] = 0;
    for (int j = 1; j <= k; ++j)
        m_first[j] = m_first[j - 1] + runs[j - 1].length + (sameColor(j - 1) ? 1 : 0);
    int need = 0;
    m_last[k] = L;
    for (int j = k - 1; j >= 0; --j) {
        need += runs[j].length + (sameColor(j + 1) ? 1 : 0);
        m_last[j] = L - need;
    }
    if (need > L)
        return false;

    const std::size_t states = std::size_t(k + 1) * W;
    m_prefixFree.resize(states);
    m_prefixAfter.resize(states);
    m_suffixFree.resize(states);
    m_suffixAfter.resize(states);

    // blocked[c][i] counts the cells before i that refuse value c, so a run of colour c fits
    // at s..s+len-1 exactly when the count does not grow over that stretch.
    m_blocked.resize(std::size_t(COLOR_SLOTS) * W);
    bool needed[COLOR_SLOTS] = {true};
    for (const LineRun& run : runs)
        needed[run.color] = true;
    for (int c = 0; c < COLOR_SLOTS; ++c) {
        if (!needed[c])
            continue;
        std::uint16_t* blocked = &m_blocked[std::size_t(c) * W];
        const CellMask bit = ColorBit(c);
        blocked[0] = 0;
        for (int i = 0; i < L; ++i)
            blocked[i + 1] = std::uint16_t(blocked[i] + ((cells[i] & bit) ? 0 : 1));
    }
    auto fits = [&](int color, int start, int length) {
        const std::uint16_t* blocked = &m_blocked[std::size_t(color) * W];
        return blocked[start + length] == blocked[start];
    };
    auto mayTouch = [&](int j) { return !sameColor(j); };
    auto row = [&](std::vector<std::uint8_t>& table, int j) { return &table[std::size_t(j) * W]; };

    // Prefixes: runs 0..j-1 placed in cells 0..i-1, with i-1 background ("free") or the end of
    // run j-1 ("after"). Each row's "after" states come from the starts of run j-1.
    std::fill_n(row(m_prefixAfter, 0), W, 0);
    for (int j = 0; j <= k; ++j) {
        std::uint8_t* free = row(m_prefixFree, j);
        const std::uint8_t* after = row(m_prefixAfter, j);
        const int lo = m_first[j], hi = m_last[j];
        free[lo] = (j == 0);
        for (int i = lo; i < hi; ++i)
            free[i + 1] = (free[i] | after[i]) && (cells[i] & BACKGROUND_BIT);
        if (j == k)
            break;
        std::uint8_t* nextAfter = row(m_prefixAfter, j + 1);
        const int nextLo = std::max(m_first[j + 1] - 1, 0);
        std::fill(nextAfter + nextLo, nextAfter + m_last[j + 1] + 1, 0);
        const int length = runs[j].length;
        const bool touch = mayTouch(j);
        for (int s = lo; s <= hi; ++s) {
            if ((free[s] || (touch && after[s])) && fits(runs[j].color, s, length))
                nextAfter[s + length] = 1;
        }
    }

    // Suffixes, from the last run back: runs j..k-1 placed in cells i..L-1, either with
    // nothing constraining the start ("free") or right after the end of run j-1 ("after").
    for (int j = k; j >= 0; --j) {
        std::uint8_t* free = row(m_suffixFree, j);
        std::uint8_t* after = row(m_suffixAfter, j);
        const int lo = m_first[j], hi = m_last[j];
        if (j == k)
            free[L] = after[L] = 1;
        else
            free[hi + 1] = 0;
        const std::uint8_t* nextAfter = j < k ? row(m_suffixAfter, j + 1) : nullptr;
        const int length = j < k ? runs[j].length : 0;
        const bool touch = j < k && mayTouch(j);
        for (int q = (j == k ? L - 1 : hi); q >= lo; --q) {
            const bool background = (cells[q] & BACKGROUND_BIT) && free[q + 1];
            const bool run = j < k && fits(runs[j].color, q, length) && nextAfter[q + length];
            free[q] = background || run;
            after[q] = background || (run && touch);
        }
        // Run j-1 may end one cell before this window; no arrangement continues from there.
        if (lo >= 1)
            after[lo - 1] = 0;
    }
    if (!m_suffixFree[0])
        return false;

    m_possible.assign(L, 0);
    for (int j = 0; j <= k; ++j) {
        const std::uint8_t* pFree = row(m_prefixFree, j);
        const std::uint8_t* pAfter = row(m_prefixAfter, j);
        const std::uint8_t* sFree = row(m_suffixFree, j);
        const int hi = std::min(m_last[j], L - 1);
        for (int p = m_first[j]; p <= hi; ++p) {
            if ((pFree[p] | pAfter[p]) && sFree[p + 1] && (cells[p] & BACKGROUND_BIT))
                m_possible[p] |= BACKGROUND_BIT;
        }
    }
    for (int j = 0; j < k; ++j) {
        const std::uint8_t* pFree = row(m_prefixFree, j);
        const std::uint8_t* pAfter = row(m_prefixAfter, j);
        const std::uint8_t* sAfter = row(m_suffixAfter, j + 1);
        const int length = runs[j].length;
        const int color = runs[j].color;
        const CellMask bit = ColorBit(color);
        const bool touch = mayTouch(j);
        const int lo = m_first[j], hi = m_last[j];
        // A cell is covered by run j when the latest valid start at or before it is close
        // enough for the run to reach it.
        int lastStart = lo - 1 - length;
        for (int p = lo; p < hi + length; ++p) {
            if (p <= hi && (pFree[p] || (touch && pAfter[p])) && fits(color, p, length) &&
                sAfter[p + length])
                lastStart = p;
            if (lastStart > p - length)
                m_possible[p] |= bit;
        }
    }
    for (int p = 0; p < L; ++p)
        cells[p] &= m_possible[p];
    return true;
}

} // namespace celvo
