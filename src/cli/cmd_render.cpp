#include "cli/cli_common.h"
#include "cli/png_writer.h"
#include "messages/notice_texts.h"
#include "model/atomic_file.h"
#include "model/crossword_layout.h"
#include "model/crossword_painter.h"
#include "model/rgb_image.h"
#include "model/scaled_pixel_sink.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <ostream>

namespace celvo {

namespace {

constexpr int MAX_SCALE = 8;

enum class RenderKind { Picture, Sheet };
// About 400 MB of samples: the largest crossword fits up to a scale of 4.
constexpr std::int64_t MAX_PIXELS = std::int64_t(1) << 27;

// What render writes: the format --to names, else that of OUT's extension; nothing for neither.
std::optional<RenderKind> ChosenRenderKind(const CCliParsed& args) {
    if (const auto key = args.Value("--to")) {
        if (*key == "png")
            return RenderKind::Picture;
        if (*key == "svg")
            return RenderKind::Sheet;
        return std::nullopt;
    }
    std::string name = args.Operand(1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return char(std::tolower(ch)); });
    if (name.ends_with(".png"))
        return RenderKind::Picture;
    if (name.ends_with(".svg"))
        return RenderKind::Sheet;
    return std::nullopt;
}

} // namespace

// The picture the view draws over the whole scrollable area, each document pixel as a block of
// K x K image pixels (1 by default), as the window shows it at zoom K.
int RunRender(const CCliParsed& args, CliStreams io) {
    const std::optional<RenderKind> kind = ChosenRenderKind(args);
    if (!kind) {
        if (args.Value("--to"))
            return BadValue(io, "--to", "png or svg", *args.Value("--to"));
        return UsageFault(io, "the name of OUT tells no format it writes (.png or .svg); give it "
                              "with --to");
    }
    if (*kind == RenderKind::Sheet) {
        if (args.Has("--scale"))
            return UsageFault(io, "--scale needs a PNG picture");
        return RunRenderSheet(args, io);
    }
    if (args.Has("--solution"))
        return UsageFault(io, "--solution needs an SVG sheet");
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
        Complain(io, "render: the picture at scale " + std::to_string(scale) +
                         " would be too large (" + std::to_string(size.width * scale) + " x " +
                         std::to_string(size.height * scale) + " pixels)");
        return 1;
    }
    RgbImage image(size.width * scale, size.height * scale, VIEW_BACKGROUND);
    ScaledPixelSink sink(image, scale);
    PaintCrossword(*crossword, sink, !args.Has("--thick"));
    const std::vector<std::uint8_t> png = EncodePng(image);
    if (png.empty()) {
        Complain(io, "render: not enough memory for the picture");
        return 1;
    }
    return WriteOutputOrReport(args.Operand(1), png, io) ? 0 : 1;
}

} // namespace celvo
