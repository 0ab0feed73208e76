#include "picture_fixtures.h"

#include <stb_image_write.h>

#include <stdexcept>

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
    std::vector<std::uint8_t> bytes;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* p = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(append, &bytes, picture.width, picture.height, 4,
                                picture.samples.data(), picture.width * 4))
        throw std::runtime_error("the PNG writer failed");
    return bytes;
}

} // namespace celvo
