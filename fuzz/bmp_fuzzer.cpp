// Any byte string as a BMP picture: the import, then the clue calculation it ends with and the
// clue check the document runs next. Besides crashes and sanitizer reports it checks that an
// accepted picture gives a crossword the program can hold and save, and that its clues, when they
// pass the check, describe the picture.
// The bytes stand for a whole file, so the file length is their count.

#include "bmp/bmp_import.h"
#include "fuzz_support.h"
#include "model/crossword.h"
#include "model/crossword_file.h"
#include "solver/check_clues.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace celvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const BmpDecoded decoded = DecodeBmp(bytes, bytes.size());
    if (!decoded.picture) {
        FuzzRequire(decoded.refusal.kind != NoticeKind::None, "a refused picture says why");
        return 0;
    }
    std::unique_ptr<CCrossword> crossword =
        BuildImportedCrossword(*decoded.picture, BuiltInDefaultPalette());
    FuzzRequire(crossword->m_nColors >= 2 && crossword->m_nColors <= MAX_COLORS,
                "an imported crossword has 2..16 colours");
    for (std::uint8_t cell : crossword->m_cells.Data())
        FuzzRequire(cell < crossword->m_nColors, "every imported cell holds a colour in use");

    crossword->CalcClues();
    CSilentSink sink;
    if (CheckClues(*crossword, sink)) {
        // The picture with its background crossed is a solution of its own clues.
        auto solved = crossword->MakeCopy();
        for (std::uint8_t& cell : solved->m_cells.Data())
            if (cell == CELL_EMPTY)
                cell = CELL_CROSS;
        RequireMatchesClues(*solved, "the clues calculated from a picture describe it");
    }

    const std::vector<std::uint8_t> saved = SerializeCrossword(*crossword);
    auto reloaded = MakeEmptyCrossword();
    FuzzRequire(ParseCrosswordImage(saved, *reloaded), "an imported crossword saves and loads");
    return 0;
}
