#include "bmp/bmp_import.h"

#include "bmp/bmp_format.h"

namespace celvo {

namespace {

BmpDecoded Refuse(NoticeKind kind) {
    return {std::nullopt, {kind}};
}

// Every size in 64 bits: the header's width and height are signed 32-bit numbers and the sizes
// are unsigned 32-bit ones, so no product or sum of them can wrap here.
bool HeadersAgree(const std::uint8_t* p, std::uint64_t fileLength) {
    const std::int64_t fileSize = ReadLe32(p + BMP_OFF_FILE_SIZE);
    const std::int64_t width = std::int32_t(ReadLe32(p + BMP_OFF_WIDTH));
    const std::int64_t height = std::int32_t(ReadLe32(p + BMP_OFF_HEIGHT));
    const std::int64_t pixels = std::int64_t(BMP_PIXELS_OFFSET);
    return ReadLe16(p + BMP_OFF_TYPE) == BMP_TYPE && std::uint64_t(fileSize) == fileLength &&
           ReadLe32(p + BMP_OFF_PIXELS_OFFSET) == BMP_PIXELS_OFFSET &&
           ReadLe32(p + BMP_OFF_INFO_SIZE) == BMP_INFO_HEADER_SIZE &&
           std::int64_t(ReadLe32(p + BMP_OFF_SIZE_IMAGE)) == fileSize - pixels &&
           fileSize == pixels + height * BmpStride(width);
}

COLORREF FromRgbQuad(const std::uint8_t* quad) {
    return MakeRgb(quad[2], quad[1], quad[0]);
}

// Crossword colour c is palette entry c - 1, and the background is entry 15.
std::array<COLORREF, MAX_COLORS> RotatedPalette(const std::uint8_t* quads) {
    std::array<COLORREF, MAX_COLORS> colors{};
    for (int index = 0; index < MAX_COLORS; ++index)
        colors[(index + 1) % MAX_COLORS] = FromRgbQuad(quads + 4 * index);
    return colors;
}

// Rows come bottom first; each byte holds two pixels, the left one in the high half.
void ReadCells(const std::uint8_t* rows, std::int64_t stride, BmpPicture& picture,
               std::array<bool, MAX_COLORS>& occurs) {
    const int width = picture.nCols;
    const int height = picture.nRows;
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        const std::uint8_t* row = rows + fileRow * stride;
        std::uint8_t* cells = picture.cells[height - 1 - fileRow];
        for (int col = 0; col < width; ++col) {
            const std::uint8_t byte = row[col / 2];
            const int index = col % 2 == 0 ? byte >> 4 : byte & 0x0F;
            const std::uint8_t color = std::uint8_t((index + 1) % MAX_COLORS);
            cells[col] = color;
            occurs[color] = true;
        }
    }
}

// Renumbers the picture colours that occur from 1 upward, moving their palette entries down.
void Compact(BmpPicture& picture, const std::array<bool, MAX_COLORS>& occurs) {
    std::array<std::uint8_t, MAX_COLORS> newNumber{};
    int next = 1;
    for (int color = 1; color < MAX_COLORS; ++color) {
        if (!occurs[color])
            continue;
        newNumber[color] = std::uint8_t(next);
        picture.colors[next] = picture.colors[color];
        ++next;
    }
    picture.nColors = std::uint8_t(next);
    for (std::uint8_t& cell : picture.cells.Data())
        cell = newNumber[cell];
}

} // namespace

BmpDecoded DecodeBmp(std::span<const std::uint8_t> head, std::uint64_t fileLength) {
    if (fileLength < BMP_HEADERS_SIZE || head.size() < BMP_HEADERS_SIZE)
        return Refuse(NoticeKind::BmpWrongFormat);
    const std::uint8_t* p = head.data();
    if (!HeadersAgree(p, fileLength))
        return Refuse(NoticeKind::BmpWrongFormat);
    if (ReadLe16(p + BMP_OFF_PLANES) != 1)
        return Refuse(NoticeKind::BmpNotOnePlane);
    if (ReadLe16(p + BMP_OFF_BIT_COUNT) != 4)
        return Refuse(NoticeKind::BmpNot16Colors);
    if (ReadLe32(p + BMP_OFF_COMPRESSION) != 0)
        return Refuse(NoticeKind::BmpCompressed);

    const std::int64_t width = std::int32_t(ReadLe32(p + BMP_OFF_WIDTH));
    const std::int64_t height = std::int32_t(ReadLe32(p + BMP_OFF_HEIGHT));
    if (width < 1 || width > BMP_MAX_SIDE || height < 1 || height > BMP_MAX_SIDE)
        return Refuse(NoticeKind::BmpBadSize);
    // The headers promised exactly fileLength bytes; a caller that passed fewer gets a refusal,
    // never a read past its buffer.
    if (head.size() < fileLength)
        return Refuse(NoticeKind::BmpWrongFormat);

    BmpPicture picture;
    picture.nCols = std::uint8_t(width);
    picture.nRows = std::uint8_t(height);
    picture.colors = RotatedPalette(p + BMP_OFF_PALETTE);
    picture.cells = CellGrid<std::uint8_t>(picture.nRows, picture.nCols, CELL_EMPTY);
    std::array<bool, MAX_COLORS> occurs{};
    ReadCells(p + BMP_PIXELS_OFFSET, BmpStride(width), picture, occurs);
    Compact(picture, occurs);
    return {std::move(picture), {}};
}

BmpFallbackPalette BuiltInDefaultPalette() {
    BmpFallbackPalette palette;
    palette.nColors = 2;
    palette.colors.fill(MakeRgb(0, 0, 0));
    palette.colors[0] = MakeRgb(255, 255, 255);
    return palette;
}

std::unique_ptr<CCrossword> BuildImportedCrossword(const BmpPicture& picture,
                                                   const BmpFallbackPalette& fallback) {
    const bool allBackground = picture.IsAllBackground();
    const std::uint8_t nColors = allBackground ? fallback.nColors : picture.nColors;
    const COLORREF* colors = allBackground ? fallback.colors.data() : picture.colors.data();
    auto crossword =
        std::make_unique<CCrossword>(picture.nCols, picture.nRows, 0, 0, nColors, colors);
    crossword->m_cells = picture.cells;
    crossword->CalcClues();
    return crossword;
}

} // namespace celvo
