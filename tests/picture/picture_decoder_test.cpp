#include "messages/notice_texts.h"
#include "picture/picture_decoder.h"
#include "picture_bombs.h"
#include "picture_encoders.h"
#include "picture_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace celvo;

namespace {

DecodedPicture Decode(const std::vector<std::uint8_t>& file, PictureDecodeLimits limits = {}) {
    return DecodePictureFile(file.data(), file.size(), limits);
}

// The picture with every alpha below one half made 0 0 0 0, as GIF keeps transparency.
RgbaPicture ClearedTransparency(RgbaPicture picture) {
    for (std::size_t i = 0; i < picture.samples.size(); i += 4) {
        if (picture.samples[i + 3] < 128)
            std::fill_n(picture.samples.begin() + std::ptrdiff_t(i), 4, 0);
    }
    return picture;
}

struct LosslessCase {
    const char* name;
    std::vector<std::uint8_t> file;
    RgbaPicture expected;
};

TEST(PictureDecoder, EveryLosslessLayoutDecodesToThePictureItWasWrittenFrom) {
    const RgbaPicture art = SampleArt(), clear = SampleClearArt();
    const LosslessCase cases[] = {
        {"PNG RGBA", EncodePng(clear, PngLayout::Rgba8), clear},
        {"PNG RGBA 16-bit", EncodePng(clear, PngLayout::Rgba16), clear},
        {"PNG RGB", EncodePng(art, PngLayout::Rgb8), art},
        {"PNG palette with tRNS", EncodePng(clear, PngLayout::Palette), clear},
        {"PNG interlaced", EncodePng(art, PngLayout::Rgba8, true), art},
        {"PNG interlaced palette", EncodePng(clear, PngLayout::Palette, true), clear},
        {"PNG interlaced 16-bit", EncodePng(clear, PngLayout::Rgba16, true), clear},
        {"GIF", EncodeGif(art), art},
        {"GIF transparent", EncodeGif(clear), ClearedTransparency(clear)},
        {"GIF interlaced", EncodeGif(Magnified(clear, 3), true),
         ClearedTransparency(Magnified(clear, 3))},
        {"GIF of four frames", EncodeGif(art, false, 3), art},
        {"WebP lossless", EncodeWebpLossless(clear), clear},
        {"BMP 1-bit",
         EncodeBmp(PictureFromArt({"..rr..r.", "r......r"},
                                  {{'.', {255, 255, 255}}, {'r', {200, 30, 30}}}),
                   1),
         PictureFromArt({"..rr..r.", "r......r"}, {{'.', {255, 255, 255}}, {'r', {200, 30, 30}}})},
        {"BMP 4-bit top down", EncodeBmp(art, 4, true), art},
        {"BMP 8-bit", EncodeBmp(art, 8), art},
        {"BMP 24-bit", EncodeBmp(art, 24), art},
        {"BMP 24-bit top down", EncodeBmp(art, 24, true), art},
        {"BMP 32-bit with alpha", EncodeBmp(clear, 32), clear},
    };
    for (const LosslessCase& c : cases) {
        const DecodedPicture decoded = Decode(c.file);
        ASSERT_TRUE(decoded.Decoded()) << c.name << ": " << int(decoded.refusal.kind);
        EXPECT_EQ(decoded.width, c.expected.width) << c.name;
        EXPECT_EQ(decoded.height, c.expected.height) << c.name;
        EXPECT_EQ(decoded.picture.width, c.expected.width) << c.name;
        EXPECT_EQ(decoded.picture.samples, c.expected.samples) << c.name;
    }
}

TEST(PictureDecoder, BitFieldsWidenByRepeatingTheirBitsAndZeroAlphaMeansOpaque) {
    // 200, 30, 30 in 5-6-5 bits is 25, 7, 3, widened to 206, 28, 24.
    const DecodedPicture sixteen = Decode(EncodeBmp(SampleArt(), 16));
    ASSERT_TRUE(sixteen.Decoded());
    const std::uint8_t* red = sixteen.picture.Pixel(4, 0);
    EXPECT_EQ(std::vector<int>(red, red + 4), (std::vector<int>{206, 28, 24, 255}));

    // A field of no bits is a dark channel (and no endless widening).
    std::vector<std::uint8_t> noRed = EncodeBmp(SampleArt(), 16);
    std::fill_n(noRed.begin() + 54, 4, 0);
    const DecodedPicture dark = Decode(noRed);
    ASSERT_TRUE(dark.Decoded());
    EXPECT_EQ(dark.picture.Pixel(4, 0)[0], 0);
    EXPECT_EQ(dark.picture.Pixel(4, 0)[1], 28);

    RgbaPicture unset = SampleArt();
    for (std::size_t i = 3; i < unset.samples.size(); i += 4)
        unset.samples[i] = 0;
    const DecodedPicture opaque = Decode(EncodeBmp(unset, 32));
    ASSERT_TRUE(opaque.Decoded());
    EXPECT_EQ(opaque.picture.samples, SampleArt().samples);
}

TEST(PictureDecoder, JpegsKeepTheirColoursToWithinRoundingAdobeCmykIncluded) {
    const RgbaPicture blocks = SampleBlocks();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        int black; // the K the colours are multiplied by, out of 255
    };
    const Case cases[] = {
        {"baseline", EncodeJpeg(blocks, JpegLayout::Color), 255},
        {"progressive", EncodeJpeg(blocks, JpegLayout::Color, true), 255},
        {"Adobe CMYK", EncodeJpeg(blocks, JpegLayout::AdobeCmyk, false, 255), 255},
        {"Adobe CMYK with black", EncodeJpeg(blocks, JpegLayout::AdobeCmyk, true, 160), 160},
    };
    for (const Case& c : cases) {
        const DecodedPicture decoded = Decode(c.file);
        ASSERT_TRUE(decoded.Decoded()) << c.name;
        ASSERT_EQ(decoded.picture.samples.size(), blocks.samples.size()) << c.name;
        int worst = 0;
        for (std::size_t i = 0; i < blocks.samples.size(); ++i) {
            const int expected = i % 4 == 3 ? 255 : blocks.samples[i] * c.black / 255;
            worst = std::max(worst, std::abs(decoded.picture.samples[i] - expected));
        }
        EXPECT_LE(worst, 3) << c.name;
    }
}

TEST(PictureDecoder, ALargeJpegIsDecodedScaledDownButNeverBelowWhatItsBoxNeeds) {
    const RgbaPicture wide =
        Magnified(PictureFromArt({"rb", "br"}, {{'r', {200, 30, 30}}, {'b', {20, 40, 200}}}),
                  500); // 1000 x 1000
    const std::vector<std::uint8_t> file = EncodeJpeg(wide, JpegLayout::Color);
    // (width, height of the box) -> the size decoded: the least eighths that still cover it.
    const std::pair<PictureSize, PictureSize> cases[] = {{{255, 255}, {375, 375}},
                                                         {{125, 125}, {125, 125}},
                                                         {{100, 40}, {125, 125}},
                                                         {{255, 1000}, {375, 375}},
                                                         {{1000, 1000}, {1000, 1000}}};
    for (const auto& [box, size] : cases) {
        PictureDecodeLimits limits;
        limits.box = box;
        const DecodedPicture decoded = Decode(file, limits);
        ASSERT_TRUE(decoded.Decoded()) << box.width;
        EXPECT_EQ(decoded.width, 1000);
        EXPECT_EQ(decoded.height, 1000);
        EXPECT_EQ(PictureSize(decoded.picture.width, decoded.picture.height), size) << box.width;
        const std::uint8_t* corner = decoded.picture.Pixel(0, 0);
        EXPECT_NEAR(corner[0], 200, 3);
    }
}

TEST(PictureDecoder, RefusesEveryBombByWhatItIsBeforeItCosts) {
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(SampleBlocks(), JpegLayout::Color, true);
    const std::vector<std::uint8_t> png = EncodePng(SampleArt(), PngLayout::Rgba8);
    const std::vector<std::uint8_t> gif = EncodeGif(SampleArt());
    const std::vector<std::uint8_t> webp = EncodeWebpLossless(SampleArt());
    std::vector<std::uint8_t> rle = EncodeBmp(SampleArt(), 8);
    rle[30] = 1; // BI_RLE8
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        NoticeKind kind;
    };
    const Case cases[] = {
        {"nothing", {}, NoticeKind::PictureFormatUnknown},
        {"16-bit PGM", SixteenBitPgm(64, 64), NoticeKind::PictureFormatUnknown},
        {"truncated RLE HDR", TruncatedRleHdr(), NoticeKind::PictureFormatUnknown},
        {"tiny HDR of huge size", TinyHdrOfHugeSize(), NoticeKind::PictureFormatUnknown},
        {"truncated TGA", TruncatedTga(), NoticeKind::PictureFormatUnknown},
        {"truncated PSD", TruncatedPsd(), NoticeKind::PictureFormatUnknown},
        {"truncated PNM", TruncatedPnm(), NoticeKind::PictureFormatUnknown},
        {"16-bit RGBA PNG 5792 x 5792", PngOfHeaderSize(5792, 5792, 16, 6),
         NoticeKind::PictureTooLarge},
        {"PNG past libspng's size limits", PngOfHeaderSize(70000, 1, 8, 6),
         NoticeKind::PictureTooLarge},
        {"PNG whose data stops short", PngOfHeaderSize(64, 64, 8, 6), NoticeKind::PictureDamaged},
        {"truncated PNG", CutShort(png, png.size() - 20), NoticeKind::PictureDamaged},
        {"PNG of a bad checksum",
         [&] {
             auto bad = png;
             bad[bad.size() - 20] ^= 0x40;
             return bad;
         }(),
         NoticeKind::PictureDamaged},
        {"JPEG of 127 scans", EncodeJpegOfManyScans(SampleBlocks()), NoticeKind::JpegTooManyScans},
        {"truncated JPEG", CutShort(jpeg, jpeg.size() / 2), NoticeKind::PictureDamaged},
        {"JPEG without its end", CutShort(jpeg, jpeg.size() - 2), NoticeKind::PictureDamaged},
        {"truncated 24-bit BMP", TruncatedBmp(), NoticeKind::PictureDamaged},
        {"compressed BMP", rle, NoticeKind::PictureUnreadable},
        {"truncated GIF", CutShort(gif, gif.size() / 2), NoticeKind::PictureDamaged},
        {"truncated WebP", CutShort(webp, webp.size() - 8), NoticeKind::PictureDamaged},
    };
    for (const Case& c : cases) {
        const DecodedPicture decoded = Decode(c.file);
        EXPECT_EQ(decoded.refusal.kind, c.kind) << c.name;
        EXPECT_TRUE(decoded.picture.samples.empty()) << c.name;
    }
}

TEST(PictureDecoder, TheBudgetCountsTheFileAndTheRefusalSaysTheSizeTheNeedAndTheLimit) {
    const DecodedPicture bomb = Decode(PngOfHeaderSize(5792, 5792, 16, 6));
    EXPECT_EQ(bomb.refusal.left, 5792);
    EXPECT_EQ(bomb.refusal.top, 5792);
    EXPECT_EQ(bomb.refusal.slot, int(PICTURE_MEMORY_BUDGET >> 20));
    // Its RGBA samples alone are 128 MB.
    EXPECT_GT(bomb.refusal.number, 128);
    // A side past the limit is said as such, whatever the need.
    const Notice side = Decode(PngOfHeaderSize(70000, 1, 8, 6)).refusal;
    EXPECT_EQ(NoticeText(side, UiLanguage::English),
              "Unsuitable file!\nThe picture of 70000 x 1 is too large: a side may have at most "
              "65535 pixels.");

    // A small picture within a small budget, and the same budget spent by a larger file.
    const RgbaPicture art = SampleArt();
    PictureDecodeLimits tight;
    tight.budget = std::size_t(DecodedPictureBytes(art.width, art.height)) + (16u << 20);
    EXPECT_TRUE(Decode(EncodeBmp(art, 24), tight).Decoded());
    std::vector<std::uint8_t> padded = EncodeBmp(art, 24);
    padded.resize(padded.size() + (16u << 20));
    EXPECT_EQ(Decode(padded, tight).refusal.kind, NoticeKind::PictureTooLarge);
}

} // namespace
