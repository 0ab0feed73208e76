#include "model/save_steps.h"

#include <cerrno>
#include <random>

namespace celvo {

int WriteAll(const IFileCalls& calls, int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = calls.Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += std::size_t(n);
    }
    return 0;
}

int SyncFolder(const IFileCalls& calls, int dirFd) {
    if (calls.Fsync(dirFd) != 0 && errno != EINVAL && errno != EBADF)
        return errno;
    return 0;
}

std::string RandomHex() {
    std::random_device random;
    std::uint64_t value = (std::uint64_t(random()) << 32) | random();
    std::string hex;
    for (int i = 0; i < 12; ++i, value >>= 4)
        hex.push_back("0123456789abcdef"[value & 15]);
    return hex;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace celvo
