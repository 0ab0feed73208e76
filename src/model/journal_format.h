#pragma once

// The rollback journal of a save that writes a file in place: the file's old content, after a
// header that names the file and, by two checksums, its old and its new content. The header is
// written last, so a journal whose header does not check out belongs to a save that never
// touched its file.

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace celvo {

struct JournalHeader {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::string path; // absolute, links followed, as the save found it
    std::uint64_t oldSize = 0;
    std::uint64_t newSize = 0;
    std::uint64_t oldChecksum = 0;
    std::uint64_t newChecksum = 0;
};

// The journal's name in the cache folder: one per file (device and inode), so a reader of the
// file finds it without a search, and a second save of the file, which waits for the first's
// lock, never meets another's.
std::string JournalName(dev_t device, ino_t inode);
bool IsJournalName(const char* name);

// The header's bytes; the old content follows them.
std::vector<std::uint8_t> EncodeJournalHeader(const JournalHeader& header);

// Reads the header at the start of the open journal `fd`. False when it is not whole (a journal
// the save had not yet completed); else `bodyOffset` is where the old content starts.
bool ReadJournalHeader(int fd, JournalHeader& header, std::uint64_t& bodyOffset);

} // namespace celvo
