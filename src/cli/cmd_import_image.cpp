#include "bmp/bmp_file.h"
#include "cli/cli_common.h"
#include "messages/notice_texts.h"
#include "picture/picture_decoder.h"
#include "picture/picture_import.h"
#include "solver/check_clues.h"

#include <charconv>
#include <optional>
#include <ostream>

namespace celvo {

namespace {

std::optional<int> ParseInRange(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// "WxH", each 1..255.
std::optional<PictureSize> ParseSize(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    const auto width = ParseInRange(std::string_view(text).substr(0, x), 1, PICTURE_MAX_SIDE);
    const auto height = ParseInRange(std::string_view(text).substr(x + 1), 1, PICTURE_MAX_SIDE);
    if (!width || !height)
        return std::nullopt;
    return PictureSize{*width, *height};
}

} // namespace

int RunImportImage(const CCliParsed& args, CliStreams io) {
    std::optional<PictureSize> box;
    if (const auto size = args.Value("--size")) {
        box = ParseSize(*size);
        if (!box)
            return BadValue(io, "--size", "WxH with each side from 1 to 255", *size);
    }
    std::optional<int> colors;
    if (const auto count = args.Value("--colors")) {
        colors = ParseInRange(*count, PICTURE_MIN_COLORS, MAX_COLORS);
        if (!colors)
            return BadValue(io, "--colors", "a whole number from 2 to 16", *count);
    }

    FileHead head;
    if (!ReadHeadOrReport(args.Operand(0), PICTURE_MAX_FILE_BYTES, head, io))
        return 1;
    if (head.length > PICTURE_MAX_FILE_BYTES) {
        Notice tooLarge{NoticeKind::PictureFileTooLarge};
        tooLarge.number = int(PICTURE_MAX_FILE_BYTES >> 20);
        Complain(io, tooLarge);
        return 1;
    }
    // A 16-colour BMP keeps the exact meaning of its palette unless the user asks for a change.
    if (!box && !colors) {
        BmpDecoded bmp = DecodeBmp(head.bytes, head.length);
        if (bmp.picture) {
            const auto crossword = BuildImportedCrossword(*bmp.picture, BuiltInDefaultPalette());
            return SaveOrReport(*crossword, args.Operand(1), io) ? 0 : 1;
        }
    }
    PictureDecodeLimits limits;
    if (box)
        limits.box = *box;
    DecodedPicture decoded = DecodePictureFile(head.bytes.data(), head.bytes.size(), limits);
    // The file's bytes go before the reduction adds its share of the memory.
    head = {};
    if (!decoded.Decoded()) {
        Complain(io, decoded.refusal);
        return 1;
    }
    const RgbaPicture& picture = decoded.picture;
    PictureFacts facts = InspectPicture(picture);
    // The size is chosen from the picture's own, which a JPEG decoded scaled down is not.
    facts.width = decoded.width;
    facts.height = decoded.height;
    PictureImportChoice choice = DefaultImportChoice(facts);
    if (box)
        choice.size = FitInside(decoded.width, decoded.height, box->width, box->height);
    if (colors)
        choice.colors = *colors;
    const BmpPicture reduced = ReducePicture(picture, facts, choice);
    const auto crossword = BuildImportedCrossword(reduced, BuiltInDefaultPalette());
    // The crossword is written all the same (it holds the picture), but a run too long for a
    // clue is said, as the window says it.
    PrintingSink sink(io.err, io.language, "celvo-cli: ");
    CheckClues(*crossword, sink);
    return SaveOrReport(*crossword, args.Operand(1), io) ? 0 : 1;
}

} // namespace celvo
