#pragma once

#include "platform/file_path.h"

namespace celvo {

// `celvo --check-open FILE`, left out of the usage on purpose: opens FILE as the window does when
// it is started on it, but shows nothing. Every message goes to standard error and every question
// is dismissed; the user's settings (options, recent files) are read but never written. For the
// install checks and for scripts that want to know whether the window would take a file.
constexpr char CHECK_OPEN_OPTION[] = "--check-open";

// `arguments` are those after the option, as the system's bytes. 0 opened, 1 refused, 2 not
// exactly one file given.
int RunCheckOpen(const FilePathList& arguments);

} // namespace celvo
