// JPEG through libjpeg-turbo. A large photo is decoded scaled down in the transform itself (1/8
// to 8/8) as far as the crossword's size allows, so its full-size samples never exist; a scan
// past JPEG_MAX_SCANS, a warning of damaged data and memory past the budget all stop it.

#include "picture/picture_formats.h"

#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace celvo {

namespace {

// Beside the coefficients: libjpeg's rows (a few iMCU rows a component, with context) and tables.
constexpr std::uint64_t JPEG_ROWS_PER_SAMPLE_ROW = 48;
constexpr std::uint64_t JPEG_FIXED_BYTES = std::uint64_t(1) << 20;

// libjpeg's managers, its longjmp target and why it jumped.
struct JpegGuard {
    jpeg_error_mgr error{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    bool tooManyScans = false;
};

JpegGuard& GuardOf(j_common_ptr cinfo) {
    // `error` is the first member, and cinfo->err points at it.
    return *reinterpret_cast<JpegGuard*>(cinfo->err);
}

[[noreturn]] void StopDecoding(j_common_ptr cinfo) {
    std::longjmp(GuardOf(cinfo).jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
    // -1 is a warning, and every warning of the decoder is damaged data (a file cut short is
    // read on as if blank): refused like an error. Trace messages (0 and up) say nothing.
    if (level < 0)
        StopDecoding(cinfo);
}

void OnProgress(j_common_ptr cinfo) {
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decoder->input_scan_number > JPEG_MAX_SCANS) {
        GuardOf(cinfo).tooManyScans = true;
        StopDecoding(cinfo);
    }
}

// The numerator over 8 of the smallest scale whose picture still covers the size it is reduced
// to in `box`; 8 when the picture is not larger than that.
unsigned ScaleNumerator(int width, int height, const PictureSize& box) {
    const PictureSize target = FitInside(width, height, box.width, box.height);
    if (target.width >= width || target.height >= height)
        return 8;
    const auto scaled = [](int side, unsigned num) { return (std::int64_t(side) * num + 7) / 8; };
    unsigned num = 1;
    while (num < 8 && (scaled(width, num) < target.width || scaled(height, num) < target.height))
        ++num;
    return num;
}

// Adobe's CMYK, as Photoshop writes it (and libjpeg hands it back from YCCK too), is stored
// inverted: the ink of a channel is 255 - value, so the light left is value * K / 255.
std::uint8_t Lighten(unsigned value, unsigned k) {
    const unsigned t = value * k + 128;
    return std::uint8_t((t + (t >> 8)) >> 8);
}

// Everything between setjmp and the end lives in `cinfo`, `guard` and `out`, made before it, so
// a jump from libjpeg skips no destructor.
bool Decode(jpeg_decompress_struct& cinfo, JpegGuard& guard, const PictureSource& source,
            DecodedPicture& out) {
    if (setjmp(guard.jump) != 0)
        return false;
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &guard.progress;
    jpeg_mem_src(&cinfo, source.data, static_cast<unsigned long>(source.size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK)
        return false;
    const int width = int(cinfo.image_width), height = int(cinfo.image_height);
    const bool cmyk = cinfo.num_components == 4;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    cinfo.scale_num = ScaleNumerator(width, height, source.limits.box);
    cinfo.scale_denom = 8;
    jpeg_calc_output_dimensions(&cinfo);

    // A file of several scans keeps every coefficient until its last scan.
    std::uint64_t coefficients = 0, rows = 0;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& component = cinfo.comp_info[c];
        const auto roundUp = [](std::uint64_t n, int m) { return (n + m - 1) / m * m; };
        if (jpeg_has_multiple_scans(&cinfo))
            coefficients += roundUp(component.width_in_blocks, component.h_samp_factor) *
                            roundUp(component.height_in_blocks, component.v_samp_factor) *
                            DCTSIZE2 * sizeof(JCOEF);
        rows += std::uint64_t(component.width_in_blocks) * DCTSIZE * JPEG_ROWS_PER_SAMPLE_ROW *
                std::uint64_t(cinfo.max_v_samp_factor);
    }
    const std::uint64_t working = coefficients + rows + JPEG_FIXED_BYTES;
    // The budget is held to the scaled-down picture, the sizes said are the picture's own.
    if (!AdmitPicture(source, int(cinfo.output_width), int(cinfo.output_height), working, out)) {
        if (out.refusal.kind == NoticeKind::PictureTooLarge) {
            out.refusal.left = width;
            out.refusal.top = height;
        }
        out.width = width;
        out.height = height;
        return true; // refused, with the refusal set
    }
    out.width = width;
    out.height = height;
    // libjpeg's own count holds it to what was admitted should the estimate fall short.
    cinfo.mem->max_memory_to_use = long(working + JPEG_FIXED_BYTES);

    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4)
        return false;
    AllocatePicture(out, int(cinfo.output_width), int(cinfo.output_height));
    const std::size_t stride = std::size_t(cinfo.output_width) * 4;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.picture.samples.data() + std::size_t(cinfo.output_scanline) * stride;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            return false;
        if (cmyk) {
            for (std::size_t i = 0; i < stride; i += 4) {
                const unsigned k = row[i + 3];
                row[i] = Lighten(row[i], k);
                row[i + 1] = Lighten(row[i + 1], k);
                row[i + 2] = Lighten(row[i + 2], k);
                row[i + 3] = 255;
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

DecodedPicture DecodeJpegPicture(const PictureSource& source) {
    DecodedPicture out;
    jpeg_decompress_struct cinfo{};
    JpegGuard guard;
    cinfo.err = jpeg_std_error(&guard.error);
    guard.error.error_exit = StopDecoding;
    guard.error.emit_message = OnMessage;
    guard.progress.progress_monitor = OnProgress;
    const bool decoded = Decode(cinfo, guard, source, out);
    const int code = guard.error.msg_code;
    jpeg_destroy_decompress(&cinfo);
    if (decoded)
        return out;
    out.picture = {};
    if (guard.tooManyScans) {
        out.refusal.kind = NoticeKind::JpegTooManyScans;
        out.refusal.number = JPEG_MAX_SCANS;
    } else if (code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY) {
        out.refusal = PictureTooLargeNotice(out.width, out.height, source.limits.budget + 1,
                                            source.limits.budget);
    } else {
        out.refusal.kind = NoticeKind::PictureDamaged;
    }
    return out;
}

} // namespace celvo
