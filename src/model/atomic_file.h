#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Replaces the file at `path` with `bytes` through a temporary file in the same folder, flushed
// to disk and renamed over the target. On any failure the temporary file is removed, the old file
// is untouched and `error` (when given) says why. An existing target keeps its permission bits.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string* error);

// Reads at most `maxBytes` from the start of a file. False when it cannot be opened or read.
bool ReadFilePrefix(const std::string& path, std::size_t maxBytes,
                    std::vector<std::uint8_t>& bytes);
