#include "crossword_builders.h"
#include "sheet/sheet_solution.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace celvo;

namespace {

std::vector<std::string> Rows(const CellGrid<std::uint8_t>& cells) {
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < cells.Rows(); ++r) {
        std::string row;
        for (std::size_t c = 0; c < cells.Cols(); ++c)
            row += cells[r][c] == 0 ? '.' : char('0' + cells[r][c]);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(SheetSolution, DrawnCellsThatGiveTheCluesAreTheSolutionEvenWhenNotUnique) {
    // Two diagonals fit these clues; the drawn one is the author's.
    auto cw = FromPicture({"1.", ".1"}, 2);
    cw->m_cells[0][1] = CELL_CROSS; // crosses are background
    cw->m_rowClues[0][0].count |= CLUE_CROSSED;
    for (const bool search : {false, true}) {
        const auto solution = FindSheetSolution(*cw, search);
        ASSERT_TRUE(solution);
        EXPECT_EQ(solution->Data()[0], 1);
        EXPECT_EQ(solution->Data()[3], 1);
        EXPECT_EQ(solution->Data()[1], CELL_EMPTY);
    }
}

TEST(SheetSolution, WithoutTheCellsLineLogicOrTheSearchFindsTheOnlySolution) {
    const std::vector<std::string> picture{".1.", "111", ".1."};
    auto cw = FromPicture(picture, 2, true);
    cw->m_cells[1][1] = 1; // a wrong start is not trusted
    cw->m_cells[0][0] = 1;
    const auto solution = FindSheetSolution(*cw, false);
    ASSERT_TRUE(solution);
    EXPECT_EQ(Rows(*solution), picture);
}

TEST(SheetSolution, SeveralSolutionsOrFaultyCluesGiveNone) {
    auto ambiguous = FromPicture({"1.", ".1"}, 2, true);
    EXPECT_FALSE(FindSheetSolution(*ambiguous, false));
    EXPECT_FALSE(FindSheetSolution(*ambiguous, true));

    auto faulty = FromPicture({"11", ".."}, 2, true);
    faulty->m_rowClues[0][0].count = 3; // longer than the row
    EXPECT_FALSE(FindSheetSolution(*faulty, true));
}

TEST(SheetSolution, ACrosswordLineLogicCannotFinishNeedsTheSearch) {
    const std::string path = CELVO_CORPUS_DIR "/too_much_weather.nmg";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "no corpus crossword " << path;
    const CCrossword cw(path);
    ASSERT_EQ(cw.m_bInvalid, 0);
    EXPECT_FALSE(FindSheetSolution(cw, false));
    const auto solution = FindSheetSolution(cw, true);
    ASSERT_TRUE(solution);
    // It is the solution: its clues are the crossword's.
    auto drawn = cw.MakeCopy();
    drawn->m_cells = *solution;
    EXPECT_EQ(FindSheetSolution(*drawn, false), solution);
}
