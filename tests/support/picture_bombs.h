#pragma once

#include <cstdint>
#include <vector>

namespace celvo {

// Small files that once cost celvo-cli's import a crash, an endless loop, hundreds of megabytes
// or a blank crossword: each is now refused. Written byte by byte, as an attacker would.

// A binary PGM of 16-bit samples (maxval 65535), width x height, its samples all grey.
std::vector<std::uint8_t> SixteenBitPgm(int width, int height);

// A Radiance HDR file of run-length rows cut short in its first row.
std::vector<std::uint8_t> TruncatedRleHdr();

// A Radiance HDR file of a few bytes whose header claims 8000 x 20000 pixels.
std::vector<std::uint8_t> TinyHdrOfHugeSize();

// A PNG whose header gives width x height at `bitDepth` and `colorType` (6 is RGBA), followed by
// one tiny IDAT chunk and IEND; its checksums are right.
std::vector<std::uint8_t> PngOfHeaderSize(std::uint32_t width, std::uint32_t height,
                                          std::uint8_t bitDepth, std::uint8_t colorType);

// Headers of 255 x 255 pictures followed by a few bytes of their pixels.
std::vector<std::uint8_t> TruncatedTga();
std::vector<std::uint8_t> TruncatedBmp(); // 24-bit
std::vector<std::uint8_t> TruncatedPsd();
std::vector<std::uint8_t> TruncatedPnm();

// The first `keep` bytes of `file`.
std::vector<std::uint8_t> CutShort(std::vector<std::uint8_t> file, std::size_t keep);

} // namespace celvo
