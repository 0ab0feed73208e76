// GIF through giflib: the first frame on its logical screen (transparent where the frame does
// not reach), read line by line; the rest of the file is never looked at, so a file of many
// frames costs no more than its first.

#include "picture/picture_formats.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <gif_lib.h>
#include <memory>

namespace celvo {

namespace {

constexpr std::uint64_t GIF_FIXED_BYTES = std::uint64_t(1) << 20;

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* into, int wanted) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const std::size_t n = std::min(std::size_t(std::max(wanted, 0)), reader->size - reader->at);
    std::memcpy(into, reader->data + reader->at, n);
    reader->at += n;
    return int(n);
}

struct GifClose {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// The rows of an interlaced frame in the order they are stored: every 8th from 0, every 8th
// from 4, every 4th from 2, every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(std::size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    constexpr int START[] = {0, 4, 2, 1}, STEP[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = START[pass]; y < height; y += STEP[pass])
            order.push_back(y);
    }
    return order;
}

} // namespace

DecodedPicture DecodeGifPicture(const PictureSource& source) {
    Reader reader{source.data, source.size};
    int error = 0;
    std::unique_ptr<GifFileType, GifClose> gif(DGifOpen(&reader, ReadBytes, &error));
    if (!gif)
        return Refused(NoticeKind::PictureDamaged);
    DecodedPicture out;
    const int width = gif->SWidth, height = gif->SHeight;
    if (!AdmitPicture(source, width, height, std::uint64_t(width) + GIF_FIXED_BYTES, out))
        return out;

    int transparent = -1; // from the graphic control block before the frame, if any
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) != GIF_OK || type == TERMINATE_RECORD_TYPE)
            return Refused(NoticeKind::PictureDamaged); // no frame
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK)
                return Refused(NoticeKind::PictureDamaged);
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
                transparent = (block[1] & 1) ? block[4] : -1;
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK)
                    return Refused(NoticeKind::PictureDamaged);
            }
            continue;
        }
        if (type == IMAGE_DESC_RECORD_TYPE)
            break;
    }
    if (DGifGetImageDesc(gif.get()) != GIF_OK)
        return Refused(NoticeKind::PictureDamaged);
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    // A frame must lie on the screen and have colours to show.
    if (map == nullptr || frame.Width < 1 || frame.Height < 1 || frame.Left < 0 || frame.Top < 0 ||
        frame.Left + frame.Width > width || frame.Top + frame.Height > height)
        return Refused(NoticeKind::PictureDamaged);

    // Indices past the colour table are transparent, as are the frame's transparent ones.
    std::array<std::array<std::uint8_t, 4>, 256> colors{};
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i) {
        if (i == transparent)
            continue;
        const GifColorType& c = map->Colors[i];
        colors[std::size_t(i)] = {c.Red, c.Green, c.Blue, 255};
    }
    AllocatePicture(out, width, height);
    std::vector<GifPixelType> line(std::size_t(frame.Width));
    for (const int y : RowOrder(frame.Height, frame.Interlace)) {
        if (DGifGetLine(gif.get(), line.data(), frame.Width) != GIF_OK) {
            out.picture = {};
            out.refusal.kind = NoticeKind::PictureDamaged;
            return out;
        }
        std::uint8_t* row =
            out.picture.samples.data() +
            4 * (std::size_t(frame.Top + y) * std::size_t(width) + std::size_t(frame.Left));
        for (const GifPixelType index : line) {
            std::memcpy(row, colors[index].data(), 4);
            row += 4;
        }
    }
    return out;
}

} // namespace celvo
