// Writes the seed corpus of the picture-file fuzzer into a folder: small pictures of every format
// and layout the import reads, written by the formats' own encoders, and one file of every kind
// that once crashed, hung or bloated the import (picture_bombs.h), so the fuzzer starts at the
// places that went wrong.

#include "picture_bombs.h"
#include "picture_encoders.h"
#include "picture_fixtures.h"
#include "seed_folder.h"

#include <algorithm>

using namespace celvo;

int main(int argc, char** argv) {
    CSeedFolder folder;
    if (!folder.Open(argc, argv))
        return 2;
    const RgbaPicture art = SampleArt(), clear = SampleClearArt(), blocks = SampleBlocks();
    folder.Write("art.png", EncodePng(art, PngLayout::Rgba8));
    folder.Write("clear-16-bit.png", EncodePng(clear, PngLayout::Rgba16));
    folder.Write("palette.png", EncodePng(clear, PngLayout::Palette));
    folder.Write("interlaced.png", EncodePng(art, PngLayout::Rgb8, true));
    folder.Write("blocks.jpg", EncodeJpeg(blocks, JpegLayout::Color));
    folder.Write("progressive.jpg", EncodeJpeg(blocks, JpegLayout::Color, true));
    folder.Write("adobe-cmyk.jpg", EncodeJpeg(blocks, JpegLayout::AdobeCmyk, false, 200));
    folder.Write("clear.gif", EncodeGif(clear));
    folder.Write("interlaced-frames.gif", EncodeGif(art, true, 1));
    folder.Write("clear.webp", EncodeWebpLossless(clear));
    folder.Write("art-1-bit.bmp",
                 EncodeBmp(PictureFromArt({"ab", "ba"}, {{'a', {0, 0, 0}}, {'b', {9, 9, 9}}}), 1));
    folder.Write("art-8-bit.bmp", EncodeBmp(art, 8));
    folder.Write("art-16-bit.bmp", EncodeBmp(art, 16, true));
    folder.Write("art-24-bit.bmp", EncodeBmp(art, 24));
    folder.Write("clear-32-bit.bmp", EncodeBmp(clear, 32));
    // Once an endless loop: a bit field of no bits.
    std::vector<std::uint8_t> noRed = EncodeBmp(art, 16);
    std::fill_n(noRed.begin() + 54, 4, 0);
    folder.Write("no-red-field.bmp", noRed);
    // Once a refusal that named a need below the limit: a side past the limit, few pixels.
    std::vector<std::uint8_t> tall = EncodeBmp(PictureFromArt({"a"}, {{'a', {1, 2, 3}}}), 24);
    tall[24] = 1; // 65537 rows
    folder.Write("taller-than-the-side-limit.bmp", tall);

    folder.Write("bomb-16-bit.pgm", SixteenBitPgm(64, 64));
    folder.Write("bomb-truncated-rle.hdr", TruncatedRleHdr());
    folder.Write("bomb-huge.hdr", TinyHdrOfHugeSize());
    folder.Write("bomb-5792-rgba-16.png", PngOfHeaderSize(5792, 5792, 16, 6));
    folder.Write("bomb-many-scans.jpg", EncodeJpegOfManyScans(blocks));
    folder.Write("bomb-truncated.tga", TruncatedTga());
    folder.Write("bomb-truncated.bmp", TruncatedBmp());
    folder.Write("bomb-truncated.psd", TruncatedPsd());
    folder.Write("bomb-truncated.pnm", TruncatedPnm());
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(blocks, JpegLayout::Color, true);
    folder.Write("bomb-truncated.jpg", CutShort(jpeg, jpeg.size() / 2));
    return folder.ExitCode();
}
