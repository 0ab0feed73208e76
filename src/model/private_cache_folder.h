#pragma once

#include <string>
#include <vector>

namespace celvo {

// The user's private cache folder of Celvo, where a save that writes a file in place keeps its
// journal: $XDG_CACHE_HOME/celvo, else ~/.cache/celvo (the home of $HOME, or of the user's
// account where $HOME is not set), else /var/tmp/celvo-UID. A folder serves only when it belongs to
// this user and no one else may write it: another user who could would be able to read or swap a
// journal.

// The folders in the order above.
std::vector<std::string> CacheFolderCandidates();

// Opens `path` as a private folder (a descriptor, or -1), creating it and its missing parents
// first when `create`.
int OpenPrivateFolder(const std::string& path, bool create);

} // namespace celvo
