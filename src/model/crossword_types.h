#pragma once

#include "model/notice.h"

#include <cstdint>
#include <string>

namespace celvo {

// A colour as 0x00BBGGRR: the bytes red, green, blue, 0 in memory and in files.
using COLORREF = std::uint32_t;

constexpr COLORREF MakeRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}

// Cell values. In editor mode 0 is the background; in solving mode 0 is undetermined and
// CELL_CROSS is known background. 1..15 are palette colours.
constexpr std::uint8_t CELL_EMPTY = 0;
constexpr std::uint8_t CELL_CROSS = 0xFF;
constexpr int MAX_COLORS = 16;

// Count byte of a clue entry: bits 0..6 the run length (0 = empty slot), bit 7 the user's mark.
constexpr std::uint8_t CLUE_CROSSED = 0x80;
constexpr std::uint8_t CLUE_LENGTH_MASK = 0x7F;

// A cell of the grid by its column and row.
struct GridCell {
    std::uint8_t column;
    std::uint8_t row;
};

struct ClueEntry {
    std::uint8_t count = 0; // run length in bits 0..6, CLUE_CROSSED in bit 7
    std::uint8_t color = 0; // palette index of the run; 0 in an empty slot

    std::uint8_t Length() const { return count & CLUE_LENGTH_MASK; }
    bool IsFilled() const { return Length() != 0; }
    bool operator==(const ClueEntry&) const = default;
};

// Outcome of the propagation: what it came to and, for a contradiction, the line it met it in.
// A result that names no line has lineIndex 0 and isRow true.
struct SolveResult {
    enum class Code : std::uint8_t {
        CLUES_FAILED,  // the clue check failed and has given its own notice
        CONTRADICTION, // no arrangement of the named line's runs fits the cells known
        STUCK,         // a whole pass changed nothing and some cell is still undetermined
        SOLVED,        // no cell is undetermined
    };
    using enum Code;

    Code code = SOLVED;
    std::uint8_t lineIndex = 0; // the line in error, from 0
    bool isRow = true;          // lineIndex counts rows, else columns

    static SolveResult NoLine(Code code) { return {code, 0, true}; }
    static SolveResult Contradiction(std::uint8_t index, bool row) {
        return {CONTRADICTION, index, row};
    }
    bool operator==(const SolveResult&) const = default;
};

// The notice of a propagation result: solved, stuck, or the line in contradiction counted from 1;
// NoticeKind::None for a failed clue check, which has given its own notice.
inline Notice SolveNotice(const SolveResult& result) {
    Notice notice;
    if (result.code == SolveResult::CONTRADICTION) {
        notice.kind = NoticeKind::SolveContradiction;
        notice.isRow = result.isRow;
        notice.line = result.lineIndex + 1;
    } else if (result.code == SolveResult::STUCK) {
        notice.kind = NoticeKind::SolveStuck;
    } else if (result.code == SolveResult::SOLVED) {
        notice.kind = NoticeKind::Solved;
    }
    return notice;
}

// Where the core's notices for the user go: the window shows their text in a message box, the
// command line prints it, tests record it. Whatever else is on screen (the search's progress
// display) is its caller's to close first.
class ISolverMessageSink {
public:
    virtual ~ISolverMessageSink() = default;
    virtual void ShowSolverMessage(const Notice& notice) = 0;
};

} // namespace celvo
