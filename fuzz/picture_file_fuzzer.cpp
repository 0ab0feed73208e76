// Any byte string as a picture file given to celvo-cli's import-image: the 16-colour BMP codec,
// then the decoders of every format, the colour reduction and the crossword with its clues, as
// the command runs them. Besides crashes and sanitizer reports (heap bytes read into a picture
// among them) it checks what the decoding promises: a refusal that says why, or a picture of the
// size it says, no larger than its budget allows and never smaller than its box needs.
//
// The budget is smaller than the program's, so that pictures past it are met often and a run
// stays quick; the limits are the same code either way.

#include "bmp/bmp_import.h"
#include "fuzz_support.h"
#include "model/crossword.h"
#include "picture/picture_decoder.h"
#include "picture/picture_import.h"
#include "solver/check_clues.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

using namespace celvo;

namespace {

constexpr std::size_t FUZZ_BUDGET = std::size_t(24) << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (DecodeBmp(bytes, bytes.size()).picture)
        return 0; // the exact 16-colour path, which bmp_fuzzer covers
    PictureDecodeLimits limits;
    limits.budget = FUZZ_BUDGET;
    const DecodedPicture decoded = DecodePictureFile(bytes.data(), bytes.size(), limits);
    if (!decoded.Decoded()) {
        FuzzRequire(decoded.picture.samples.empty(), "a refused picture keeps no samples");
        if (decoded.refusal.kind == NoticeKind::PictureTooLarge && decoded.refusal.left > 0)
            FuzzRequire(decoded.refusal.number == 0 ||
                            decoded.refusal.number > decoded.refusal.slot,
                        "a picture too large says it needs more than the limit");
        return 0;
    }
    const RgbaPicture& picture = decoded.picture;
    FuzzRequire(picture.width >= 1 && picture.height >= 1 && picture.width <= decoded.width &&
                    picture.height <= decoded.height,
                "a decoded picture is at most its own size");
    FuzzRequire(picture.samples.size() == std::size_t(picture.width) * picture.height * 4,
                "four samples a pixel");
    FuzzRequire(size + DecodedPictureBytes(picture.width, picture.height) <= FUZZ_BUDGET,
                "a decoded picture fits its budget");
    const PictureSize target =
        FitInside(decoded.width, decoded.height, PICTURE_MAX_SIDE, PICTURE_MAX_SIDE);
    FuzzRequire(picture.width >= std::min(target.width, decoded.width) &&
                    picture.height >= std::min(target.height, decoded.height),
                "a picture decoded scaled down still covers its box");

    PictureFacts facts = InspectPicture(picture);
    facts.width = decoded.width;
    facts.height = decoded.height;
    const PictureImportChoice choice = DefaultImportChoice(facts);
    const BmpPicture reduced = ReducePicture(picture, facts, choice);
    FuzzRequire(reduced.nCols == choice.size.width && reduced.nRows == choice.size.height,
                "the crossword has the size chosen");
    std::unique_ptr<CCrossword> crossword =
        BuildImportedCrossword(reduced, BuiltInDefaultPalette());
    for (const std::uint8_t cell : crossword->m_cells.Data())
        FuzzRequire(cell < crossword->m_nColors, "every imported cell holds a colour in use");
    CSilentSink sink;
    CheckClues(*crossword, sink);
    return 0;
}
