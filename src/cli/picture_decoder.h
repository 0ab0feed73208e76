#pragma once

#include "model/notice.h"
#include "picture/rgba_picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace celvo {

// celvo-cli links no Qt, so it reads pictures with stb_image: PNG, JPEG, GIF (its first frame),
// BMP, TGA, PSD, PNM and more. False with the refusal in `refusal` (PictureUnreadable, or
// PictureTooLarge past the import's size limits, checked before decoding).
bool DecodePicture(const std::vector<std::uint8_t>& bytes, RgbaPicture& picture,
                   NoticeKind& refusal);

} // namespace celvo
