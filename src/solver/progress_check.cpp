#include "solver/progress_check.h"

#include "model/crossword.h"
#include "solver/first_solutions.h"
#include "solver/line_logic.h"

#include <algorithm>

namespace celvo {

namespace {

// The crossword's clues with every cell open.
std::unique_ptr<CCrossword> CluesOnly(const CCrossword& crossword) {
    auto blank = crossword.MakeCopy();
    std::fill(blank->m_cells[0], blank->m_cells[0] + crossword.m_nRows * crossword.m_nCols,
              CELL_EMPTY);
    return blank;
}

// What a marked cell must be, per cell: CELL_EMPTY where the truth is not known.
void Compare(const CCrossword& crossword, const std::vector<std::uint8_t>& truth,
             ProgressCheck& check) {
    for (int row = 0; row < crossword.m_nRows; ++row) {
        for (int column = 0; column < crossword.m_nCols; ++column) {
            const std::uint8_t mine = crossword.m_cells[row][column];
            const std::uint8_t known = truth[std::size_t(row) * crossword.m_nCols + column];
            if (mine == CELL_EMPTY || known == CELL_EMPTY)
                continue;
            ++check.checked;
            if (mine != known)
                check.wrong.push_back({row, column});
        }
    }
}

} // namespace

ProgressCheck CheckProgress(const CCrossword& crossword, CStopSignal* stop) {
    ProgressCheck check;
    const auto blank = CluesOnly(crossword);
    const FirstSolutions solutions = FindFirstTwoSolutions(*blank, stop);
    if (solutions.end == FirstSolutions::End::ClueFault) {
        check.end = ProgressCheck::End::ClueFault;
        check.clueFault = solutions.clueFault;
        return check;
    }
    if (solutions.end == FirstSolutions::End::Stopped) {
        check.end = ProgressCheck::End::Stopped;
        return check;
    }
    if (solutions.count == 0) {
        check.end = ProgressCheck::End::NoSolution;
        return check;
    }
    std::vector<std::uint8_t> truth;
    if (solutions.count == 1) {
        check.unique = true;
        truth = solutions.first;
        // A solution writes background as a cross; a stray value never compares equal.
    } else {
        CLineLogic logic(*blank);
        logic.SolveToFixpoint();
        auto forced = CluesOnly(crossword);
        logic.WriteSettledTo(*forced);
        truth.assign(forced->m_cells[0],
                     forced->m_cells[0] + crossword.m_nRows * crossword.m_nCols);
    }
    Compare(crossword, truth, check);
    return check;
}

} // namespace celvo
