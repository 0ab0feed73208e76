#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace celvo {

// The four display and editing options, one byte each, in the order of the stored "Options" value.
// Readers take any non-zero byte as on; the settings dialog writes 0 or 1.
struct AppOptions {
    std::uint8_t thinStrike = 1;      // crossed-out numbers struck with a thin line
    std::uint8_t drawLines = 0;       // strokes paint straight lines rather than rectangles
    std::uint8_t fillAtOnce = 1;      // a rectangle is painted while it is dragged
    std::uint8_t fitWindowOnOpen = 1; // the window is fitted to each crossword

    bool operator==(const AppOptions&) const = default;

    // Exactly 4 bytes, or the defaults (1, 0, 1, 1) together.
    static AppOptions FromBytes(const std::optional<QByteArray>& bytes) {
        AppOptions options;
        if (bytes && bytes->size() == 4) {
            options.thinStrike = std::uint8_t((*bytes)[0]);
            options.drawLines = std::uint8_t((*bytes)[1]);
            options.fillAtOnce = std::uint8_t((*bytes)[2]);
            options.fitWindowOnOpen = std::uint8_t((*bytes)[3]);
        }
        return options;
    }
    QByteArray ToBytes() const {
        const char bytes[4] = {char(thinStrike), char(drawLines), char(fillAtOnce),
                               char(fitWindowOnOpen)};
        return QByteArray(bytes, 4);
    }
};

} // namespace celvo
