#pragma once

#include "model/save_steps.h"

#include <string>

namespace celvo {

// Writes `bytes` over the existing regular file `name` in the folder `dirFd`, open for writing as
// `target` (`path` its absolute name), keeping the file itself (its links, owner and attributes)
// as a plain write does. One save at a time: the file's save lock is held throughout, and a save
// that cannot get it within a few seconds is refused (SavedElsewhere). The space is reserved
// first and the old content kept in a rollback journal (journal_format.h), synced before the
// first byte is written, so that a failure or a kill at any moment leaves the old content or the
// new: a failed write is undone at once, and where even that fails the journal stays, named in
// the result, for the next open of the file to roll back.
SaveResult WriteInPlace(const IFileCalls& calls, int dirFd, const std::string& name,
                        const std::string& path, int target,
                        const std::vector<std::uint8_t>& bytes);

} // namespace celvo
