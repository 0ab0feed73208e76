#pragma once

#include "model/journal_format.h"
#include "model/save_steps.h"

#include <string>

namespace celvo {

// The rollback journal a save keeps while it writes a file in place (see journal_format.h), in
// the user's private cache folder. Its save holds a lock on it for as long as it lives, so a
// journal no one holds was left by a save that was killed.
class CSaveJournal {
public:
    // Copies the old content of the file open for reading as `source` (`old` its stat, `path`
    // its absolute name) into a new journal, syncs it, then writes and syncs the header that
    // completes it, and syncs the folder: only then may the file be touched. `newBytes` is what
    // the save will write. 0 or the error, with `failure` set to why (NoCacheFolder, or
    // CacheCopyFailed with its folder); a failed journal is removed.
    int Write(const IFileCalls& calls, int source, const struct stat& old, const std::string& path,
              const std::vector<std::uint8_t>& newBytes, SaveResult& failure);
    // Puts the old content back into the file open for writing as `target` and syncs it: 0 or
    // the error. The journal stays until Remove.
    int PutBack(const IFileCalls& calls, int target) const;
    // Removes the journal once the file holds a whole content again.
    void Remove(const IFileCalls& calls);
    // The journal's path (empty once removed).
    const std::string& Path() const { return m_path; }

private:
    int Create(const IFileCalls& calls, const std::string& folder);

    CFileDescriptor m_folder;
    CFileDescriptor m_file;
    std::string m_name;
    std::string m_path;
    JournalHeader m_header;
    std::uint64_t m_bodyOffset = 0;
};

// Writes the old content held in `journal` from `bodyOffset` over the file open for writing as
// `target`, cuts the file to it and syncs it: 0 or the error. EIO, and the file untouched, when
// the journal's content does not match its header.
int PutBackOldContent(const IFileCalls& calls, int journal, const JournalHeader& header,
                      std::uint64_t bodyOffset, int target);

// The checksum of the first `size` bytes of the open file `fd`; false when it has fewer or
// cannot be read.
bool ChecksumOfFile(int fd, std::uint64_t offset, std::uint64_t size, std::uint64_t& sum);

} // namespace celvo
