#include "model/save_in_place.h"

#include "model/save_cache_copy.h"

#include <cerrno>
#include <fcntl.h>

namespace celvo {

namespace {

int WriteAllAt(const IFileCalls& calls, int fd, const std::vector<std::uint8_t>& bytes,
               bool& touched) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = calls.PWrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        touched = true;
        done += std::size_t(n);
    }
    return 0;
}

} // namespace

SaveResult WriteInPlace(const IFileCalls& calls, int dirFd, const std::string& name, int target,
                        const std::vector<std::uint8_t>& bytes) {
    struct stat old {};
    if (::fstat(target, &old) != 0)
        return {errno, {}, {}};
    // The copy needs the old content: a file this user may write but not read is left alone.
    CFileDescriptor reader(
        ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!reader.IsOpen())
        return {errno, {}, {}};
    struct stat seen {};
    if (::fstat(reader.Get(), &seen) != 0 || !SameFile(seen, old))
        return {EAGAIN, {}, {}};

    // The space first, so that a full disk changes nothing; reserved past the end without a
    // change of size where the file system can, so that a kill leaves the file as it was.
    auto undoGrowth = [&] {
        struct stat now {};
        if (::fstat(target, &now) == 0 && now.st_size != old.st_size)
            calls.Ftruncate(target, old.st_size);
    };
    bool reserved = bytes.empty();
    if (!reserved) {
        const int err = calls.Fallocate(target, off_t(bytes.size()), true);
        if (err != 0 && err != EOPNOTSUPP)
            return {err, {}, {}};
        reserved = err == 0;
    }
    CCacheCopy copy;
    SaveResult failure;
    if (copy.Make(calls, reader.Get(), std::size_t(old.st_size), name, failure) != 0)
        return failure;
    // Elsewhere the reservation may grow the file with zeros: the copy is there by then.
    if (!reserved) {
        if (const int err = calls.Fallocate(target, off_t(bytes.size()), false)) {
            undoGrowth();
            copy.Remove(calls);
            return {err, {}, {}};
        }
    }

    bool touched = false;
    int err = WriteAllAt(calls, target, bytes, touched);
    if (!err && calls.Ftruncate(target, off_t(bytes.size())) != 0)
        err = errno;
    else if (!err)
        touched = true;
    if (!err && calls.Fsync(target) != 0)
        err = errno;
    if (err && touched)
        return {
            err, FileCause::System, {}, copy.Path()}; // the copy stays: it may be all that is left
    if (err)
        undoGrowth();
    copy.Remove(calls);
    return {err, {}, {}};
}

} // namespace celvo
