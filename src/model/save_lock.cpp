#include "model/save_lock.h"

#include <cerrno>
#include <sys/file.h>
#include <thread>

namespace celvo {

namespace {

// Errors of a file system that keeps no locks.
bool NoLocksHere(int err) {
    return err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL;
}

} // namespace

int TryLockForSave(const IFileCalls& calls, int fd) {
    for (;;) {
        if (calls.Flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        return NoLocksHere(errno) ? 0 : errno;
    }
}

int LockForSave(const IFileCalls& calls, int fd) {
    // flock has no time limit of its own: a short poll keeps the wait bounded.
    const auto deadline = std::chrono::steady_clock::now() + calls.LockWait();
    for (;;) {
        const int err = TryLockForSave(calls, fd);
        if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
            return err;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace celvo
