#pragma once

#include "model/save_steps.h"

#include <string>

namespace celvo {

// Writes `bytes` over the existing regular file `name` in the folder `dirFd`, open for writing as
// `target`, keeping the file itself (its links, owner and attributes) as a plain write does. The
// space is reserved first and the old content copied to the cache folder, so that a failure
// before the first byte is written changes nothing, and one after it leaves the copy, named in
// the result.
SaveResult WriteInPlace(const IFileCalls& calls, int dirFd, const std::string& name, int target,
                        const std::vector<std::uint8_t>& bytes);

} // namespace celvo
