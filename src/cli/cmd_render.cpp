#include "cli/cli_common.h"
#include "cli/png_writer.h"
#include "messages/notice_texts.h"
#include "model/atomic_file.h"
#include "model/crossword_layout.h"
#include "model/crossword_painter.h"
#include "model/rgb_image.h"
#include "model/scaled_pixel_sink.h"

#include <cstdint>
#include <ostream>

namespace celvo {

namespace {

constexpr int MAX_SCALE = 8;
// About 400 MB of samples: the largest crossword fits up to a scale of 4.
constexpr std::int64_t MAX_PIXELS = std::int64_t(1) << 27;

} // namespace

// The picture the view draws over the whole scrollable area, each document pixel as a block of
// K x K image pixels (1 by default), as the window shows it at zoom K.
int RunRender(const CCliParsed& args, CliStreams io) {
    if (IsSheetPath(args.Operand(1))) {
        if (args.Has("--scale")) {
            return UsageFault(io, "--scale needs an OUT.png picture");
        }
        return RunRenderSheet(args, io);
    }
    if (args.Has("--solution")) {
        return UsageFault(io, "--solution needs an OUT.svg sheet");
    }
    int scale = 1;
    if (const auto value = args.Value("--scale")) {
        const auto parsed = ParsePositive(*value);
        if (!parsed || *parsed > MAX_SCALE) {
            return BadValue(io, "--scale", "a whole number from 1 to " + std::to_string(MAX_SCALE),
                            *value);
        }
        scale = int(*parsed);
    }
    const auto crossword = LoadPictureOrReport(args.Operand(0), io);
    if (!crossword)
        return 1;
    const PixelSize size = ScrollSize(crossword.get());
    if (std::int64_t(size.width) * size.height * scale * scale > MAX_PIXELS) {
        io.err << "the picture at scale " << scale << " would be too large (" << size.width * scale
               << " x " << size.height * scale << " pixels)\n";
        return 1;
    }
    RgbImage image(size.width * scale, size.height * scale, VIEW_BACKGROUND);
    ScaledPixelSink sink(image, scale);
    PaintCrossword(*crossword, sink, !args.Has("--thick"));
    const std::vector<std::uint8_t> png = EncodePng(image);
    if (png.empty()) {
        io.err << "not enough memory for the picture\n";
        return 1;
    }
    Notice error;
    if (!WriteFileAtomically(args.Operand(1), png, &error)) {
        io.err << NoticeText(error, io.language) << '\n';
        return 1;
    }
    return 0;
}

} // namespace celvo
