#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace celvo {

// The stored "DefSize" value: the size File > New offers. Four bytes in this order, which is
// also the order of the new-crossword constructor's arguments.
struct DefaultSize {
    std::uint8_t cols = 20;
    std::uint8_t rows = 20;
    std::uint8_t leftDepth = 5;
    std::uint8_t topDepth = 5;

    bool operator==(const DefaultSize&) const = default;

    // Exactly 4 bytes taken as they are (the depth rule is the dialog's business), otherwise
    // 20, 20, 5, 5.
    static DefaultSize FromBytes(const std::optional<QByteArray>& bytes);
    QByteArray ToBytes() const;
};

} // namespace celvo
