#include "model/file_calls.h"

#include <cerrno>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace celvo {

int CSystemFileCalls::OpenAt(int dirFd, const char* name, int flags, mode_t mode) const {
    return ::openat(dirFd, name, flags, mode);
}

ssize_t CSystemFileCalls::Write(int fd, const void* data, std::size_t size) const {
    return ::write(fd, data, size);
}

ssize_t CSystemFileCalls::PWrite(int fd, const void* data, std::size_t size, off_t offset) const {
    return ::pwrite(fd, data, size, offset);
}

int CSystemFileCalls::Fsync(int fd) const {
    return ::fsync(fd);
}

int CSystemFileCalls::Fallocate(int fd, off_t length, bool keepSize) const {
    if (!keepSize)
        return ::posix_fallocate(fd, 0, length);
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length) == 0 ? 0 : errno;
}

int CSystemFileCalls::Ftruncate(int fd, off_t length) const {
    return ::ftruncate(fd, length);
}

int CSystemFileCalls::Fchown(int fd, uid_t uid, gid_t gid) const {
    return ::fchown(fd, uid, gid);
}

int CSystemFileCalls::Fchmod(int fd, mode_t mode) const {
    return ::fchmod(fd, mode);
}

int CSystemFileCalls::FsetXattr(int fd, const char* name, const void* value,
                                std::size_t size) const {
    return ::fsetxattr(fd, name, value, size, 0);
}

int CSystemFileCalls::FremoveXattr(int fd, const char* name) const {
    return ::fremovexattr(fd, name);
}

int CSystemFileCalls::LinkAt(const char* fromPath, int toDirFd, const char* toName) const {
    return ::linkat(AT_FDCWD, fromPath, toDirFd, toName, AT_SYMLINK_FOLLOW);
}

int CSystemFileCalls::RenameAt(int dirFd, const char* from, const char* to) const {
    return ::renameat(dirFd, from, dirFd, to);
}

int CSystemFileCalls::UnlinkAt(int dirFd, const char* name) const {
    return ::unlinkat(dirFd, name, 0);
}

int CSystemFileCalls::Flock(int fd, int operation) const {
    return ::flock(fd, operation);
}

std::chrono::milliseconds CSystemFileCalls::LockWait() const {
    // Long enough for another save of a crossword to end, short enough not to seem hung.
    return std::chrono::seconds(5);
}

} // namespace celvo
