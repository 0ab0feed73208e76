#include "fuzz_support.h"

#include "solver/crossword_lines.h"

#include <cstdio>
#include <cstdlib>

namespace celvo {

void FuzzRequire(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

std::unique_ptr<CCrossword> MakeEmptyCrossword() {
    const COLORREF palette[MAX_COLORS] = {};
    return std::make_unique<CCrossword>(1, 1, 0, 0, 2, palette);
}

namespace {

// The runs of a settled line, the way the clues list them.
int RunsOfCells(const std::uint8_t* cells, int length, LineRun* runs) {
    int count = 0;
    for (int i = 0; i < length;) {
        const std::uint8_t colour = cells[i];
        int end = i + 1;
        while (end < length && cells[end] == colour)
            ++end;
        if (colour != CELL_CROSS)
            runs[count++] = {std::uint8_t(end - i), colour};
        i = end;
    }
    return count;
}

void RequireLineMatches(const CCrossword& solution, bool isRow, int index, const char* what) {
    std::uint8_t cells[MAX_LINE_LENGTH];
    LineRun expected[255];
    LineRun actual[MAX_LINE_LENGTH];
    int expectedCount = 0;
    const int length = ReadLineCells(solution, isRow, index, cells);
    FuzzRequire(ReadLineRuns(solution, isRow, index, expected, expectedCount), what);
    for (int i = 0; i < length; ++i)
        FuzzRequire(cells[i] == CELL_CROSS || (cells[i] > 0 && cells[i] < solution.m_nColors),
                    what);
    const int actualCount = RunsOfCells(cells, length, actual);
    FuzzRequire(actualCount == expectedCount, what);
    for (int j = 0; j < actualCount; ++j)
        FuzzRequire(actual[j].length == expected[j].length && actual[j].color == expected[j].color,
                    what);
}

} // namespace

void RequireMatchesClues(const CCrossword& solution, const char* what) {
    for (int r = 0; r < solution.m_nRows; ++r)
        RequireLineMatches(solution, true, r, what);
    for (int c = 0; c < solution.m_nCols; ++c)
        RequireLineMatches(solution, false, c, what);
}

} // namespace celvo
