#pragma once

#include "model/save_steps.h"

#include <string>

namespace celvo {

// A copy of a file's old content in the user's cache folder, kept while the file is written in
// place: should that write fail part-way, the copy is what the user has left, and the error names
// it. The folder is $XDG_CACHE_HOME/celvo, else ~/.cache/celvo (the home of $HOME, then of the
// user's account), else a private folder /var/tmp/celvo-UID; each must belong to this user and be
// closed to others.
class CCacheCopy {
public:
    // Copies `size` bytes from the start of `source` (open for reading) into a new private file
    // named after `targetName`, synced before this returns. 0 or the error, with `failure` set to
    // why (NoCacheFolder, or CacheCopyFailed with its folder).
    int Make(const IFileCalls& calls, int source, std::size_t size, const std::string& targetName,
             SaveResult& failure);
    // Removes the copy once it is no longer needed.
    void Remove(const IFileCalls& calls);
    const std::string& Path() const { return m_path; }

private:
    CFileDescriptor m_folder;
    std::string m_name;
    std::string m_path;
};

} // namespace celvo
