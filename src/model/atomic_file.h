#pragma once

#include "model/notice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace celvo {

class IFileCalls;

// Saves `bytes` as the file at `path` so that, to the user, it behaves as a plain write would
// (name, links, owner, group, mode and extended attributes stay), except that a failed save keeps
// the old file whole:
// - an existing file the process may not write is refused and left alone;
// - a symbolic link is followed to its target, which is created when it does not exist yet;
// - a regular file is replaced by a new one written unnamed in its folder (or under a short
//   temporary name where the system has no unnamed files), synced, given the old file's owner,
//   group, attributes and mode, and renamed over it; then the folder is synced. A save killed on
//   the way leaves nothing, or a temporary that the next save in that folder removes;
// - where a rename would not keep what a plain write keeps (a file with other hard links, a file
//   of an owner or group this process cannot give, a folder that takes no new file), the file is
//   written in place, one save at a time (see save_in_place.h): its new size is reserved first
//   and its old content kept in a rollback journal in the user's cache folder, so that a save
//   that fails or is killed part-way leaves the old content, at once or at the next open;
// - a FIFO no one reads and a socket are refused at once; devices, a FIFO with a reader and any
//   path reached through /dev or /proc are written directly and never replaced.
// False on any failure, with `error` (when given) set to a FileSaveFailed notice naming `path`,
// the reason and any journal that still holds the old content.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         Notice* error);
// The same through the given calls, so that tests can watch and fail them.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         Notice* error, const IFileCalls& calls);

// Reads at most `maxBytes` from the start of a regular file, and gives the whole file's length in
// `fileLength` (when given). False when it cannot be opened or read, or is a folder, device, FIFO
// or socket (refused without blocking), with `error` (when given) set to a FileReadFailed
// notice naming `path` and the system's reason.
bool ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                    Notice* error = nullptr, std::uint64_t* fileLength = nullptr);

// The notices for a file that could not be saved or read: `path` and the errno value `err`.
Notice SaveErrorNotice(const std::string& path, int err);
Notice ReadErrorNotice(const std::string& path, int err);

} // namespace celvo
