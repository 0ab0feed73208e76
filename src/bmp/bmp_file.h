#pragma once

#include "bmp/bmp_import.h"

#include <cstdint>
#include <string>
#include <vector>

namespace celvo {

// Reading a picture file for import, with file-system errors kept apart from refused pictures.

// The start of a file and the length of the whole of it.
struct FileHead {
    std::vector<std::uint8_t> bytes; // the first min(length, maxBytes) bytes
    std::uint64_t length = 0;
};

// Reads at most `maxBytes` from the start of the regular file at `path`. False with a notice
// naming the file and the reason in `error` when it cannot be opened or read (missing, no
// permission, a folder, a device, a read error).
bool ReadFileHead(const std::string& path, std::size_t maxBytes, FileHead& head, Notice& error);

enum class BmpLoadStatus {
    Loaded,    // picture holds the decoded picture
    FileError, // the file could not be read; notice says which and why
    Refused,   // the file was read and is not an acceptable picture; notice is the refusal
};

struct BmpLoad {
    BmpLoadStatus status = BmpLoadStatus::FileError;
    Notice notice;
    std::optional<BmpPicture> picture;
};

// Reads and decodes the picture at `path`.
BmpLoad LoadBmpFile(const std::string& path);

} // namespace celvo
