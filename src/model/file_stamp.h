#pragma once

#include <cstdint>
#include <string>

namespace celvo {

// What tells that a file was changed by someone else since it was read or saved here: a rename
// over it changes the inode, a write its size or modification time.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` (links followed); `exists` false when there is none.
FileStamp StampOf(const std::string& path);

} // namespace celvo
