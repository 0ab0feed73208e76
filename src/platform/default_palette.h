#pragma once

#include "model/crossword_types.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

namespace celvo {

// The stored "DefColors" value: the palette File > New offers. Little-endian: a 4-byte colour
// count n, then n colours of 4 bytes (red, green, blue, 0), background first.
struct DefaultPalette {
    static constexpr std::size_t MAX_BYTES = 4 + 4 * MAX_COLORS;

    std::uint8_t count = 2;
    // Unused entries are black; the background is white.
    std::array<COLORREF, MAX_COLORS> colors{MakeRgb(255, 255, 255)};

    // The defaults unless the value is 4 + 4 * n bytes with n in 2..16. A count outside 2..16 is
    // refused like any malformed value, since no crossword can have fewer than 2 colours.
    static DefaultPalette FromBytes(const std::optional<QByteArray>& bytes);
    // The record of `count` colours (2..16) taken from `colors`.
    static QByteArray ToBytes(std::uint8_t count, const std::array<COLORREF, MAX_COLORS>& colors);
};

} // namespace celvo
