#pragma once

#include <chrono>
#include <cstddef>
#include <sys/types.h>

namespace celvo {

// The calls by which a save changes the file system, one method each with the system call's own
// arguments and result (-1 and errno on failure; Fallocate returns the error number itself, as
// posix_fallocate does: with `keepSize` it reserves the blocks from 0 to `length` without
// changing the file's size, or fails with EOPNOTSUPP where the file system cannot). The save takes
// them through this interface so that tests can see their order and make any of them fail; reading
// calls (stat, read, readdir) are made directly.
class IFileCalls {
public:
    virtual ~IFileCalls() = default;
    virtual int OpenAt(int dirFd, const char* name, int flags, mode_t mode) const = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) const = 0;
    virtual ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset) const = 0;
    virtual int Fsync(int fd) const = 0;
    virtual int Fallocate(int fd, off_t length, bool keepSize) const = 0;
    virtual int Ftruncate(int fd, off_t length) const = 0;
    virtual int Fchown(int fd, uid_t uid, gid_t gid) const = 0;
    virtual int Fchmod(int fd, mode_t mode) const = 0;
    virtual int FsetXattr(int fd, const char* name, const void* value, std::size_t size) const = 0;
    virtual int FremoveXattr(int fd, const char* name) const = 0;
    // linkat with AT_SYMLINK_FOLLOW: gives a name to what `fromPath` leads to.
    virtual int LinkAt(const char* fromPath, int toDirFd, const char* toName) const = 0;
    virtual int RenameAt(int dirFd, const char* from, const char* to) const = 0;
    virtual int UnlinkAt(int dirFd, const char* name) const = 0;
    // flock: -1 and errno EWOULDBLOCK when LOCK_NB finds the lock taken.
    virtual int Flock(int fd, int operation) const = 0;
    // How long a save waits for the lock another program holds on its file before it gives up.
    virtual std::chrono::milliseconds LockWait() const = 0;
};

// The calls themselves.
class CSystemFileCalls : public IFileCalls {
public:
    int OpenAt(int dirFd, const char* name, int flags, mode_t mode) const override;
    ssize_t Write(int fd, const void* data, std::size_t size) const override;
    ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset) const override;
    int Fsync(int fd) const override;
    int Fallocate(int fd, off_t length, bool keepSize) const override;
    int Ftruncate(int fd, off_t length) const override;
    int Fchown(int fd, uid_t uid, gid_t gid) const override;
    int Fchmod(int fd, mode_t mode) const override;
    int FsetXattr(int fd, const char* name, const void* value, std::size_t size) const override;
    int FremoveXattr(int fd, const char* name) const override;
    int LinkAt(const char* fromPath, int toDirFd, const char* toName) const override;
    int RenameAt(int dirFd, const char* from, const char* to) const override;
    int UnlinkAt(int dirFd, const char* name) const override;
    int Flock(int fd, int operation) const override;
    std::chrono::milliseconds LockWait() const override;
};

} // namespace celvo
