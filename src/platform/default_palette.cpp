#include "platform/default_palette.h"

namespace celvo {

namespace {

std::uint32_t ReadWord(const QByteArray& bytes, qsizetype offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[offset + i]);
    return value;
}

void AppendWord(QByteArray& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

DefaultPalette DefaultPalette::FromBytes(const std::optional<QByteArray>& bytes) {
    DefaultPalette palette;
    if (!bytes || bytes->size() < 4 || std::size_t(bytes->size()) > MAX_BYTES)
        return palette;
    const std::uint32_t n = ReadWord(*bytes, 0);
    if (n < 2 || n > MAX_COLORS || bytes->size() != qsizetype(4 + 4 * n))
        return palette;
    palette.count = std::uint8_t(n);
    for (std::uint32_t i = 0; i < n; ++i)
        palette.colors[i] = ReadWord(*bytes, 4 + 4 * i);
    return palette;
}

QByteArray DefaultPalette::ToBytes(std::uint8_t count,
                                   const std::array<COLORREF, MAX_COLORS>& colors) {
    QByteArray bytes;
    AppendWord(bytes, count);
    for (int i = 0; i < count && i < MAX_COLORS; ++i)
        AppendWord(bytes, colors[i]);
    return bytes;
}

} // namespace celvo
