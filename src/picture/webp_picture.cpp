// WebP through libwebp, lossy or lossless; of an animation, the first frame on its canvas.

#include "picture/picture_formats.h"

#include <algorithm>
#include <memory>
#include <webp/decode.h>
#include <webp/demux.h>

namespace celvo {

namespace {

// A lossless picture is decoded into an ARGB copy of its own first; a lossy one keeps its alpha
// plane; both keep a few rows and tables beside.
constexpr std::uint64_t WEBP_LOSSLESS_BYTES_PER_PIXEL = 4;
constexpr std::uint64_t WEBP_LOSSY_BYTES_PER_PIXEL = 1;
constexpr std::uint64_t WEBP_FIXED_BYTES = std::uint64_t(2) << 20;

struct DemuxDelete {
    void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};

// Decodes the WebP bitstream in `data` (a still picture or one frame) into `out`'s samples at
// (left, top), the samples already allocated.
bool DecodeInto(const std::uint8_t* data, std::size_t size, DecodedPicture& out, int left,
                int top) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return false;
    const std::size_t stride = std::size_t(out.picture.width) * 4;
    const std::size_t offset = std::size_t(top) * stride + std::size_t(left) * 4;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = out.picture.samples.data() + offset;
    config.output.u.RGBA.stride = int(stride);
    config.output.u.RGBA.size = out.picture.samples.size() - offset;
    // A file cut short is an error here, not a picture decoded in part.
    config.options.use_threads = 0;
    return WebPDecode(data, size, &config) == VP8_STATUS_OK;
}

} // namespace

DecodedPicture DecodeWebpPicture(const PictureSource& source) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(source.data, source.size, &features) != VP8_STATUS_OK)
        return Refused(NoticeKind::PictureDamaged);
    DecodedPicture out;
    if (!features.has_animation) {
        const std::uint64_t perPixel =
            features.format == 1 ? WEBP_LOSSY_BYTES_PER_PIXEL : WEBP_LOSSLESS_BYTES_PER_PIXEL;
        const std::uint64_t working =
            std::uint64_t(features.width) * std::uint64_t(std::max(features.height, 0)) * perPixel +
            WEBP_FIXED_BYTES;
        if (!AdmitPicture(source, features.width, features.height, working, out))
            return out;
        AllocatePicture(out, out.width, out.height);
        if (!DecodeInto(source.data, source.size, out, 0, 0))
            return {{}, out.width, out.height, {NoticeKind::PictureDamaged}};
        return out;
    }

    const WebPData whole{source.data, source.size};
    const std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemux(&whole));
    if (!demux)
        return Refused(NoticeKind::PictureDamaged);
    const int width = int(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH));
    const int height = int(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT));
    WebPIterator frame;
    if (!WebPDemuxGetFrame(demux.get(), 1, &frame))
        return Refused(NoticeKind::PictureDamaged);
    const bool onCanvas = frame.x_offset >= 0 && frame.y_offset >= 0 && frame.width >= 1 &&
                          frame.height >= 1 && frame.x_offset + frame.width <= width &&
                          frame.y_offset + frame.height <= height;
    const std::uint64_t working = std::uint64_t(std::max(frame.width, 0)) *
                                      std::uint64_t(std::max(frame.height, 0)) *
                                      WEBP_LOSSLESS_BYTES_PER_PIXEL +
                                  WEBP_FIXED_BYTES;
    bool decoded = false;
    if (onCanvas && AdmitPicture(source, width, height, working, out)) {
        AllocatePicture(out, width, height);
        decoded = DecodeInto(frame.fragment.bytes, frame.fragment.size, out, frame.x_offset,
                             frame.y_offset);
    }
    WebPDemuxReleaseIterator(&frame);
    if (!onCanvas || (out.Decoded() && !decoded))
        return {{}, width, height, {NoticeKind::PictureDamaged}};
    return out;
}

} // namespace celvo
