#pragma once

#include <cstddef>
#include <cstdint>

namespace celvo {

// A 64-bit checksum of a file's content (FNV-1a), to tell a journal's old content and the
// finished new content from anything else: not for telling files apart on purpose, only for
// catching what a killed save left.
constexpr std::uint64_t CHECKSUM_START = 0xcbf29ce484222325ull;

// Continues `sum` over `size` bytes; the checksum of a whole content starts at CHECKSUM_START.
std::uint64_t ContinueChecksum(std::uint64_t sum, const std::uint8_t* bytes, std::size_t size);

inline std::uint64_t ContentChecksum(const std::uint8_t* bytes, std::size_t size) {
    return ContinueChecksum(CHECKSUM_START, bytes, size);
}

} // namespace celvo
