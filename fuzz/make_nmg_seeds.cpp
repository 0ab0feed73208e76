// Writes the seed corpus of the .nmg fuzzer into a folder: a handful of tiny crosswords that
// between them reach every branch of the reader (blank flag, cells, crosses, crossed-out numbers,
// depth 0, 2 and 16 colours) and every outcome of the clue check, the propagation and the search.

#include "model/crossword.h"
#include "model/crossword_file.h"
#include "model/text_grid.h"
#include "seed_folder.h"

#include <memory>
#include <string>
#include <vector>

using namespace celvo;

namespace {

std::unique_ptr<CCrossword> FromPicture(const std::vector<std::string>& rows, int colors) {
    COLORREF palette[MAX_COLORS];
    for (int i = 0; i < MAX_COLORS; ++i)
        palette[i] =
            MakeRgb(std::uint8_t(255 - 16 * i), std::uint8_t(37 * i), std::uint8_t(90 * i));
    auto cw = std::make_unique<CCrossword>(std::uint8_t(rows[0].size()), std::uint8_t(rows.size()),
                                           0, 0, std::uint8_t(colors), palette);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto cells = ParseCells(rows[r]);
        for (std::size_t c = 0; cells && c < cells->size(); ++c)
            cw->m_cells[r][c] = (*cells)[c];
    }
    cw->CalcClues();
    return cw;
}

void ClearCells(CCrossword& cw) {
    for (std::uint8_t& cell : cw.m_cells.Data())
        cell = CELL_EMPTY;
}

} // namespace

int main(int argc, char** argv) {
    CSeedFolder folder;
    if (!folder.Open(argc, argv))
        return 2;

    auto tiny = FromPicture({"."}, 2);
    folder.Write("blank-1x1.nmg", SerializeCrossword(*tiny));

    auto unique = FromPicture({"11.", ".1.", "111"}, 2);
    ClearCells(*unique);
    folder.Write("unique-3x3.nmg", SerializeCrossword(*unique));

    // Solving state: crossed cells, a painted cell, crossed-out numbers.
    auto solving = FromPicture({"12.3", "1..3", ".22.", "3113"}, 4);
    ClearCells(*solving);
    solving->m_cells[0][3] = CELL_CROSS;
    solving->m_cells[2][1] = 2;
    solving->m_colClues[0][solving->m_nTopDepth - 1].count |= CLUE_CROSSED;
    solving->m_rowClues[3][0].count |= CLUE_CROSSED;
    folder.Write("solving-4x4.nmg", SerializeCrossword(*solving));

    auto colourful = FromPicture({"12345", "6789a", "bcdef", "fedcb", "a9876"}, 16);
    ClearCells(*colourful);
    folder.Write("colours-5x5.nmg", SerializeCrossword(*colourful));

    // Two independent 2 x 2 checkerboards: four solutions, so the search branches.
    auto many = FromPicture({"1..2.", ".1..2", ".....", "2..1.", ".2..1"}, 3);
    ClearCells(*many);
    folder.Write("many-solutions-5x5.nmg", SerializeCrossword(*many));

    // Row totals that do not match the column totals.
    auto faulty = FromPicture({"11", "1."}, 2);
    faulty->m_rowClues[1][faulty->m_nLeftDepth - 1] = {2, 1};
    ClearCells(*faulty);
    folder.Write("totals-differ-2x2.nmg", SerializeCrossword(*faulty));

    // Clues that pass the check but no grid satisfies: propagation contradicts.
    auto contradiction = FromPicture({"1.", ".1"}, 2);
    ClearCells(*contradiction);
    contradiction->m_cells[0][0] = CELL_CROSS;
    contradiction->m_cells[0][1] = CELL_CROSS;
    folder.Write("contradiction-2x2.nmg", SerializeCrossword(*contradiction));

    // The picture kept, so the file carries its cells.
    auto drawn = FromPicture({"1.1", ".2.", "1.1"}, 3);
    folder.Write("picture-3x3.nmg", SerializeCrossword(*drawn));

    return folder.ExitCode();
}
