#include "picture_fixtures.h"

#include "picture_encoders.h"

namespace celvo {

RgbaPicture PictureFromArt(const std::vector<std::string>& rows, const PictureLegend& legend) {
    RgbaPicture picture;
    picture.height = int(rows.size());
    picture.width = rows.empty() ? 0 : int(rows[0].size());
    for (const std::string& row : rows) {
        for (const char ch : row) {
            const Rgba& c = legend.at(ch);
            picture.samples.insert(picture.samples.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return picture;
}

RgbaPicture Magnified(const RgbaPicture& picture, int size) {
    RgbaPicture big{picture.width * size, picture.height * size, {}};
    for (int y = 0; y < big.height; ++y) {
        for (int x = 0; x < big.width; ++x) {
            const std::uint8_t* p = picture.Pixel(x / size, y / size);
            big.samples.insert(big.samples.end(), p, p + 4);
        }
    }
    return big;
}

std::vector<std::uint8_t> EncodeRgbaPng(const RgbaPicture& picture) {
    return EncodePng(picture, PngLayout::Rgba8);
}

namespace {

const PictureLegend SAMPLE_LEGEND{
    {'.', {255, 255, 255}}, {'r', {200, 30, 30}},  {'b', {20, 40, 200}},
    {'g', {30, 160, 60}},   {'y', {230, 200, 40}}, {' ', {0, 0, 0, 0}},
};

} // namespace

RgbaPicture SampleArt() {
    return PictureFromArt({"....rr..", //
                           "..rrbb..", ".rbbggy.", "rbggyy.r", "..yy..bb", "........"},
                          SAMPLE_LEGEND);
}

RgbaPicture SampleClearArt() {
    return PictureFromArt({"  rr  ", //
                           " rbbr ", "rb..br", " rbbr ", "  rr  "},
                          SAMPLE_LEGEND);
}

RgbaPicture SampleBlocks() {
    return Magnified(PictureFromArt({"r.b.", //
                                     "gybr", "..g.", "byr."},
                                    SAMPLE_LEGEND),
                     8);
}

} // namespace celvo
