#include "picture_encoders.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <gif_lib.h>
#include <jpeglib.h>
#include <map>
#include <spng.h>
#include <stdexcept>
#include <webp/encode.h>

namespace celvo {

namespace {

// The picture's colours as a palette (first met first) and every pixel's index into it.
struct Indexed {
    std::vector<std::array<std::uint8_t, 4>> colors;
    std::vector<std::uint8_t> indices;
};

Indexed IndexColors(const RgbaPicture& picture, std::size_t limit) {
    Indexed out;
    std::map<std::array<std::uint8_t, 4>, std::uint8_t> known;
    for (std::size_t i = 0; i < picture.samples.size(); i += 4) {
        const std::array<std::uint8_t, 4> c{picture.samples[i], picture.samples[i + 1],
                                            picture.samples[i + 2], picture.samples[i + 3]};
        const auto [it, added] = known.try_emplace(c, std::uint8_t(out.colors.size()));
        if (added) {
            if (out.colors.size() == limit)
                throw std::runtime_error("too many colours for a palette");
            out.colors.push_back(c);
        }
        out.indices.push_back(it->second);
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const RgbaPicture& picture, PngLayout layout, bool interlaced) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = std::uint32_t(picture.width);
    ihdr.height = std::uint32_t(picture.height);
    ihdr.interlace_method = interlaced ? SPNG_INTERLACE_ADAM7 : SPNG_INTERLACE_NONE;
    std::vector<std::uint8_t> image;
    bool ihdrSet = false;
    const std::size_t pixels = std::size_t(picture.width) * std::size_t(picture.height);
    switch (layout) {
    case PngLayout::Rgba8:
        ihdr.bit_depth = 8;
        ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
        image = picture.samples;
        break;
    case PngLayout::Rgba16:
        ihdr.bit_depth = 16;
        ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
        for (const std::uint8_t v : picture.samples) {
            const std::uint16_t wide = std::uint16_t(v << 8 | 0x5A);
            image.insert(image.end(), {std::uint8_t(wide & 0xFF), std::uint8_t(wide >> 8)});
        }
        break;
    case PngLayout::Rgb8:
        ihdr.bit_depth = 8;
        ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
        for (std::size_t i = 0; i < pixels; ++i)
            image.insert(image.end(), picture.samples.begin() + std::ptrdiff_t(4 * i),
                         picture.samples.begin() + std::ptrdiff_t(4 * i + 3));
        break;
    case PngLayout::Palette: {
        ihdr.bit_depth = 8;
        ihdr.color_type = SPNG_COLOR_TYPE_INDEXED;
        const Indexed indexed = IndexColors(picture, 256);
        spng_plte plte{};
        spng_trns trns{};
        plte.n_entries = std::uint32_t(indexed.colors.size());
        trns.n_type3_entries = plte.n_entries;
        for (std::size_t i = 0; i < indexed.colors.size(); ++i) {
            plte.entries[i] = {indexed.colors[i][0], indexed.colors[i][1], indexed.colors[i][2],
                               255};
            trns.type3_alpha[i] = indexed.colors[i][3];
        }
        spng_set_ihdr(ctx, &ihdr);
        ihdrSet = true;
        spng_set_plte(ctx, &plte);
        spng_set_trns(ctx, &trns);
        image = indexed.indices;
        break;
    }
    }
    if (!ihdrSet)
        spng_set_ihdr(ctx, &ihdr);
    int error =
        spng_encode_image(ctx, image.data(), image.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t length = 0;
    void* png = error == 0 ? spng_get_png_buffer(ctx, &length, &error) : nullptr;
    spng_ctx_free(ctx);
    if (png == nullptr)
        throw std::runtime_error(std::string("libspng: ") + spng_strerror(error));
    std::vector<std::uint8_t> bytes(static_cast<std::uint8_t*>(png),
                                    static_cast<std::uint8_t*>(png) + length);
    std::free(png);
    return bytes;
}

namespace {

// Compresses `picture` with `configure` run after the defaults are set.
template <typename Configure>
std::vector<std::uint8_t>
CompressJpeg(const RgbaPicture& picture, int components, J_COLOR_SPACE space,
             const std::vector<std::uint8_t>& samples, Configure configure) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&cinfo, &buffer, &length);
    cinfo.image_width = JDIMENSION(picture.width);
    cinfo.image_height = JDIMENSION(picture.height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    configure(cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t stride = std::size_t(picture.width) * std::size_t(components);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<std::uint8_t> bytes(buffer, buffer + length);
    std::free(buffer);
    return bytes;
}

} // namespace

std::vector<std::uint8_t> EncodeJpeg(const RgbaPicture& picture, JpegLayout layout,
                                     bool progressive, std::uint8_t black) {
    std::vector<std::uint8_t> samples;
    const bool cmyk = layout == JpegLayout::AdobeCmyk;
    for (std::size_t i = 0; i < picture.samples.size(); i += 4) {
        samples.insert(samples.end(), picture.samples.begin() + std::ptrdiff_t(i),
                       picture.samples.begin() + std::ptrdiff_t(i + 3));
        if (cmyk)
            samples.push_back(black);
    }
    return CompressJpeg(picture, cmyk ? 4 : 3, cmyk ? JCS_CMYK : JCS_RGB, samples,
                        [&](jpeg_compress_struct& cinfo) {
                            if (cmyk)
                                cinfo.write_Adobe_marker = TRUE;
                            if (progressive)
                                jpeg_simple_progression(&cinfo);
                        });
}

std::vector<std::uint8_t> EncodeJpegOfManyScans(const RgbaPicture& picture) {
    std::vector<std::uint8_t> grey;
    for (std::size_t i = 1; i < picture.samples.size(); i += 4)
        grey.push_back(picture.samples[i]);
    std::vector<jpeg_scan_info> script;
    script.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < 64; ++k)
        script.push_back({1, {0}, k, k, 0, 1});
    for (int k = 1; k < 64; ++k)
        script.push_back({1, {0}, k, k, 1, 0});
    return CompressJpeg(picture, 1, JCS_GRAYSCALE, grey, [&](jpeg_compress_struct& cinfo) {
        cinfo.scan_info = script.data();
        cinfo.num_scans = int(script.size());
    });
}

namespace {

int AppendGif(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

} // namespace

std::vector<std::uint8_t> EncodeGif(const RgbaPicture& picture, bool interlaced, int extraFrames) {
    RgbaPicture opaque = picture;
    int transparent = -1;
    for (std::size_t i = 0; i < opaque.samples.size(); i += 4) {
        if (opaque.samples[i + 3] < 128)
            std::memset(&opaque.samples[i], 0, 4);
        else
            opaque.samples[i + 3] = 255;
    }
    const Indexed indexed = IndexColors(opaque, 255);
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (std::size_t i = 0; i < indexed.colors.size(); ++i) {
        map->Colors[i] = {indexed.colors[i][0], indexed.colors[i][1], indexed.colors[i][2]};
        if (indexed.colors[i][3] == 0)
            transparent = int(i);
    }
    std::vector<std::uint8_t> bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendGif, &error);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map);
    std::vector<int> rows;
    if (interlaced) {
        constexpr int START[] = {0, 4, 2, 1}, STEP[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = START[pass]; y < picture.height; y += STEP[pass])
                rows.push_back(y);
    } else {
        for (int y = 0; y < picture.height; ++y)
            rows.push_back(y);
    }
    for (int frame = 0; frame <= extraFrames; ++frame) {
        const GifByteType control[4] = {GifByteType(transparent >= 0 ? 1 : 0), 10, 0,
                                        GifByteType(transparent >= 0 ? transparent : 0)};
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
        EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, interlaced, nullptr);
        for (const int y : rows) {
            std::vector<GifPixelType> line(
                indexed.indices.begin() + std::ptrdiff_t(y) * picture.width,
                indexed.indices.begin() + std::ptrdiff_t(y + 1) * picture.width);
            EGifPutLine(gif, line.data(), picture.width);
        }
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

std::vector<std::uint8_t> EncodeWebpLossless(const RgbaPicture& picture) {
    std::uint8_t* out = nullptr;
    const std::size_t length = WebPEncodeLosslessRGBA(picture.samples.data(), picture.width,
                                                      picture.height, picture.width * 4, &out);
    if (length == 0)
        throw std::runtime_error("the WebP encoder failed");
    std::vector<std::uint8_t> bytes(out, out + length);
    WebPFree(out);
    return bytes;
}

namespace {

void PutLe(std::vector<std::uint8_t>& to, std::uint32_t n, int bytes) {
    for (int i = 0; i < bytes; ++i)
        to.push_back(std::uint8_t(n >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const RgbaPicture& picture, int depth, bool topDown) {
    const bool indexed = depth <= 8;
    const Indexed colors = indexed ? IndexColors(picture, std::size_t(1) << depth) : Indexed{};
    const std::uint32_t paletteSize = indexed ? 4u << depth : 0;
    const std::uint32_t maskSize = depth == 16 ? 12 : 0;
    const std::uint32_t offset = 54 + paletteSize + maskSize;
    const std::uint32_t stride =
        (std::uint32_t(picture.width) * std::uint32_t(depth) + 31) / 32 * 4;
    std::vector<std::uint8_t> file{'B', 'M'};
    PutLe(file, offset + stride * std::uint32_t(picture.height), 4);
    PutLe(file, 0, 4);
    PutLe(file, offset, 4);
    PutLe(file, 40, 4);
    PutLe(file, std::uint32_t(picture.width), 4);
    PutLe(file, std::uint32_t(topDown ? -picture.height : picture.height), 4);
    PutLe(file, 1, 2);
    PutLe(file, std::uint32_t(depth), 2);
    PutLe(file, depth == 16 ? 3 : 0, 4);
    PutLe(file, stride * std::uint32_t(picture.height), 4);
    for (int i = 0; i < 4; ++i)
        PutLe(file, 0, 4);
    if (depth == 16) {
        PutLe(file, 0xF800, 4);
        PutLe(file, 0x07E0, 4);
        PutLe(file, 0x001F, 4);
    }
    for (std::uint32_t i = 0; i < paletteSize / 4; ++i) {
        const std::array<std::uint8_t, 4> c =
            i < colors.colors.size() ? colors.colors[i] : std::array<std::uint8_t, 4>{};
        file.insert(file.end(), {c[2], c[1], c[0], 0});
    }
    for (int r = 0; r < picture.height; ++r) {
        const int y = topDown ? r : picture.height - 1 - r;
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.Pixel(x, y);
            const std::size_t at = std::size_t(x) * std::size_t(depth) / 8;
            if (indexed) {
                const unsigned index = colors.indices[std::size_t(y) * picture.width + x];
                const int shift = 8 - depth - int(std::size_t(x) * depth % 8);
                row[at] = std::uint8_t(row[at] | index << shift);
            } else if (depth == 16) {
                const unsigned v = (p[0] >> 3) << 11 | (p[1] >> 2) << 5 | (p[2] >> 3);
                row[at] = std::uint8_t(v);
                row[at + 1] = std::uint8_t(v >> 8);
            } else {
                row[at] = p[2];
                row[at + 1] = p[1];
                row[at + 2] = p[0];
                if (depth == 32)
                    row[at + 3] = p[3];
            }
        }
        file.insert(file.end(), row.begin(), row.end());
    }
    return file;
}

} // namespace celvo
