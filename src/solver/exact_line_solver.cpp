#include "exact_line_solver.h"

namespace {
constexpr int COLOR_SLOTS = 16;
} // namespace

bool CExactLineSolver::Solve(std::span<const LineRun> runs, std::span<CellMask> cells) {
    const int L = int(cells.size());
    const int k = int(runs.size());
    const int W = L + 1;
    const std::size_t states = std::size_t(k + 1) * W;
    m_prefixFree.assign(states, 0);
    m_prefixAfter.assign(states, 0);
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
        if (start + length > L)
            return false;
        const std::uint16_t* blocked = &m_blocked[std::size_t(color) * W];
        return blocked[start + length] == blocked[start];
    };
    auto mayTouch = [&](int j) { return j == 0 || runs[j - 1].color != runs[j].color; };

    // Prefixes, one run count at a time: runs 0..j-1 placed in cells 0..i-1.
    for (int j = 0; j <= k; ++j) {
        std::uint8_t* free = &m_prefixFree[std::size_t(j) * W];
        const std::uint8_t* after = &m_prefixAfter[std::size_t(j) * W];
        free[0] = (j == 0);
        for (int i = 0; i < L; ++i) {
            if ((free[i] | after[i]) && (cells[i] & BACKGROUND_BIT))
                free[i + 1] = 1;
        }
        if (j == k)
            break;
        const int length = runs[j].length;
        std::uint8_t* nextAfter = &m_prefixAfter[std::size_t(j + 1) * W];
        const bool touch = mayTouch(j);
        for (int s = 0; s + length <= L; ++s) {
            if ((free[s] || (touch && after[s])) && fits(runs[j].color, s, length))
                nextAfter[s + length] = 1;
        }
    }

    // Suffixes, from the last run back: runs j..k-1 placed in cells i..L-1, either with
    // nothing constraining the start ("free") or right after the end of run j-1 ("after").
    for (int j = k; j >= 0; --j) {
        std::uint8_t* free = &m_suffixFree[std::size_t(j) * W];
        std::uint8_t* after = &m_suffixAfter[std::size_t(j) * W];
        free[L] = after[L] = (j == k);
        const std::uint8_t* nextAfter = j < k ? &m_suffixAfter[std::size_t(j + 1) * W] : nullptr;
        const int length = j < k ? runs[j].length : 0;
        const bool touch = j < k && mayTouch(j);
        for (int q = L - 1; q >= 0; --q) {
            const bool background = (cells[q] & BACKGROUND_BIT) && free[q + 1];
            const bool run = j < k && fits(runs[j].color, q, length) && nextAfter[q + length];
            free[q] = background || run;
            after[q] = background || (run && touch);
        }
    }
    if (!m_suffixFree[0])
        return false;

    m_possible.assign(L, 0);
    for (int j = 0; j <= k; ++j) {
        const std::uint8_t* pFree = &m_prefixFree[std::size_t(j) * W];
        const std::uint8_t* pAfter = &m_prefixAfter[std::size_t(j) * W];
        const std::uint8_t* sFree = &m_suffixFree[std::size_t(j) * W];
        for (int p = 0; p < L; ++p) {
            if ((pFree[p] | pAfter[p]) && sFree[p + 1] && (cells[p] & BACKGROUND_BIT))
                m_possible[p] |= BACKGROUND_BIT;
        }
    }
    for (int j = 0; j < k; ++j) {
        const std::uint8_t* pFree = &m_prefixFree[std::size_t(j) * W];
        const std::uint8_t* pAfter = &m_prefixAfter[std::size_t(j) * W];
        const std::uint8_t* sAfter = &m_suffixAfter[std::size_t(j + 1) * W];
        const int length = runs[j].length;
        const int color = runs[j].color;
        const CellMask bit = ColorBit(color);
        const bool touch = mayTouch(j);
        // A cell is covered by run j when the latest valid start at or before it is close
        // enough for the run to reach it.
        int lastStart = -1 - length;
        for (int p = 0; p < L; ++p) {
            if ((pFree[p] || (touch && pAfter[p])) && fits(color, p, length) && sAfter[p + length])
                lastStart = p;
            if (lastStart > p - length)
                m_possible[p] |= bit;
        }
    }
    for (int p = 0; p < L; ++p)
        cells[p] &= m_possible[p];
    return true;
}
