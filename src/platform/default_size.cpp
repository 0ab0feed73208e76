#include "platform/default_size.h"

namespace celvo {

DefaultSize DefaultSize::FromBytes(const std::optional<QByteArray>& bytes) {
    DefaultSize size;
    if (bytes && bytes->size() == 4) {
        size.cols = std::uint8_t((*bytes)[0]);
        size.rows = std::uint8_t((*bytes)[1]);
        size.leftDepth = std::uint8_t((*bytes)[2]);
        size.topDepth = std::uint8_t((*bytes)[3]);
    }
    return size;
}

QByteArray DefaultSize::ToBytes() const {
    const char bytes[4] = {char(cols), char(rows), char(leftDepth), char(topDepth)};
    return QByteArray(bytes, 4);
}

} // namespace celvo
