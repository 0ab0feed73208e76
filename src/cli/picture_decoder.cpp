#include "cli/picture_decoder.h"

#include "picture/picture_import.h"

#include <climits>
#include <cstring>
#include <stb_image.h>

namespace celvo {

bool DecodePicture(const std::vector<std::uint8_t>& bytes, RgbaPicture& picture,
                   NoticeKind& refusal) {
    if (bytes.empty() || bytes.size() > std::size_t(INT_MAX)) {
        refusal = NoticeKind::PictureUnreadable;
        return false;
    }
    const int length = int(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) || width < 1 ||
        height < 1) {
        refusal = NoticeKind::PictureUnreadable;
        return false;
    }
    if (std::int64_t(width) * height > PICTURE_MAX_PIXELS) {
        refusal = NoticeKind::PictureTooLarge;
        return false;
    }
    stbi_uc* samples = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (samples == nullptr) {
        refusal = NoticeKind::PictureUnreadable;
        return false;
    }
    picture.width = width;
    picture.height = height;
    picture.samples.assign(samples, samples + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(samples);
    return true;
}

} // namespace celvo
