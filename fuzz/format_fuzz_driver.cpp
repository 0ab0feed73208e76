#include "format_fuzz_driver.h"

#include "formats/puzzle_formats.h"
#include "fuzz_support.h"
#include "model/crossword_file.h"

#include <algorithm>
#include <string>
#include <vector>

namespace celvo {

namespace {

void RequireHoldable(const CCrossword& cw) {
    FuzzRequire(cw.m_bInvalid == 0, "an accepted file gives a valid crossword");
    FuzzRequire(cw.m_nCols >= 1 && cw.m_nRows >= 1, "an accepted grid has cells");
    FuzzRequire(cw.m_nColors >= 2 && cw.m_nColors <= MAX_COLORS, "2..16 colours");
    FuzzRequire((cw.m_nLeftDepth == 0) == (cw.m_nTopDepth == 0),
                "clue slots on both sides or none");
    FuzzRequire(cw.m_rowClues.Rows() == cw.m_nRows && cw.m_rowClues.Cols() == cw.m_nLeftDepth &&
                    cw.m_colClues.Rows() == cw.m_nCols && cw.m_colClues.Cols() == cw.m_nTopDepth &&
                    cw.m_cells.Rows() == cw.m_nRows && cw.m_cells.Cols() == cw.m_nCols,
                "the tables have the sizes the counts give");
    for (const auto* table : {&cw.m_rowClues, &cw.m_colClues}) {
        bool seenFilled = false;
        for (std::size_t line = 0; line < table->Rows(); ++line) {
            seenFilled = false;
            for (std::size_t s = 0; s < table->Cols(); ++s) {
                const ClueEntry& e = (*table)[line][s];
                FuzzRequire((e.count & CLUE_CROSSED) == 0, "a read clue is not crossed out");
                if (e.IsFilled()) {
                    seenFilled = true;
                    FuzzRequire(e.color >= 1 && e.color < cw.m_nColors,
                                "a clue has a palette colour");
                } else {
                    FuzzRequire(!seenFilled && e.color == 0, "empty slots come first, colourless");
                }
            }
        }
    }
    for (std::uint8_t v : cw.m_cells.Data())
        FuzzRequire(v < cw.m_nColors || v == CELL_CROSS, "every cell a colour in use or a cross");
}

void RequireSameCrossword(const CCrossword& a, const CCrossword& b, bool cells) {
    FuzzRequire(a.m_nCols == b.m_nCols && a.m_nRows == b.m_nRows && a.m_nColors == b.m_nColors,
                "a written file reads back with the same sizes");
    FuzzRequire(
        std::equal(a.m_colors.begin(), a.m_colors.begin() + a.m_nColors, b.m_colors.begin()),
        "a written file reads back with the same palette");
    FuzzRequire(a.m_rowClues == b.m_rowClues && a.m_colClues == b.m_colClues,
                "a written file reads back with the same clues");
    if (cells)
        FuzzRequire(a.m_cells == b.m_cells, "a written file reads back with the same cells");
}

} // namespace

int FuzzPuzzleReader(const IPuzzleFormat& format, const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    Puzzle puzzle;
    FormatNotice error;
    std::vector<FormatNotice> notes;
    if (!format.Read(bytes, {"fuzz"}, puzzle, error, notes)) {
        FuzzRequire(error.kind != FormatNoticeKind::None && !puzzle.crossword,
                    "a refused file says why, gives nothing");
        return 0;
    }
    FuzzRequire(puzzle.crossword != nullptr, "an accepted file gives a crossword");
    CCrossword& cw = *puzzle.crossword;
    RequireHoldable(cw);

    const std::vector<std::uint8_t> nmg = SerializeCrossword(cw);
    auto reloaded = MakeEmptyCrossword();
    FuzzRequire(ParseCrosswordImage(nmg, *reloaded) && SerializeCrossword(*reloaded) == nmg,
                "an accepted crossword saves as .nmg and loads back the same");

    const CellMeaning meaning =
        puzzle.cellsArePicture ? CellMeaning::Picture : CellMeaning::Progress;
    for (const IPuzzleFormat* target : PuzzleFormats()) {
        if (!target->CanWrite() || target == &NmgFormat())
            continue;
        const WritePlan plan = target->Plan(cw, puzzle.info, meaning);
        if (plan.Refused())
            continue;
        const std::vector<std::uint8_t> written = target->Write(cw, puzzle.info, meaning);
        Puzzle back;
        FormatNotice backError;
        std::vector<FormatNotice> backNotes;
        FuzzRequire(target->Read(written, {"back"}, back, backError, backNotes),
                    "a file Celvo writes, Celvo reads");
        // A reader sizes the clue tables to the longest list, as a written file gives them back,
        // so the tables must match exactly; the cells only where the format kept them.
        const bool cellsKept = std::find(plan.dropped.begin(), plan.dropped.end(),
                                         FormatLoss::Picture) == plan.dropped.end() &&
                               std::find(plan.dropped.begin(), plan.dropped.end(),
                                         FormatLoss::SolvingCells) == plan.dropped.end();
        RequireSameCrossword(cw, *back.crossword, cellsKept);
        const CellMeaning again = back.cellsArePicture ? CellMeaning::Picture : meaning;
        FuzzRequire(target->Write(*back.crossword, back.info, again) == written,
                    "a file Celvo writes reads back as the same crossword");
    }
    return 0;
}

} // namespace celvo
