#pragma once

#include "model/file_calls.h"

namespace celvo {

// Takes the exclusive lock (flock) that one save at a time holds on a file it writes in place,
// waiting up to calls.LockWait() while another program holds it. 0 when held (or when the file
// system has no locks, where nothing can be done), EWOULDBLOCK when the wait ran out, else the
// error. The lock goes with the descriptor's last close.
int LockForSave(const IFileCalls& calls, int fd);

// The same without waiting: EWOULDBLOCK at once while another holds it.
int TryLockForSave(const IFileCalls& calls, int fd);

} // namespace celvo
