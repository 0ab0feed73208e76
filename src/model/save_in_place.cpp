#include "model/save_in_place.h"

#include "model/journal_format.h"
#include "model/journal_rollback.h"
#include "model/private_cache_folder.h"
#include "model/save_journal.h"
#include "model/save_lock.h"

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

// A journal that a killed save of this file left is settled before this save keeps its own:
// otherwise the damaged content would pass for the old one.
void SettleLeftJournal(const IFileCalls& calls, int reader, int target, const struct stat& old) {
    const std::string name = JournalName(old.st_dev, old.st_ino);
    for (const std::string& candidate : CacheFolderCandidates()) {
        CFileDescriptor folder(OpenPrivateFolder(candidate, false));
        if (folder.IsOpen() &&
            ::faccessat(folder.Get(), name.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0)
            SettleJournal(calls, folder.Get(), name, old, reader, target);
    }
}

} // namespace

SaveResult WriteInPlace(const IFileCalls& calls, int dirFd, const std::string& name,
                        const std::string& path, int target,
                        const std::vector<std::uint8_t>& bytes) {
    if (const int err = LockForSave(calls, target))
        return {err, err == EWOULDBLOCK ? FileCause::SavedElsewhere : FileCause::System, {}, {}};
    struct stat old {};
    if (::fstat(target, &old) != 0)
        return {errno, {}, {}};
    // The journal needs the old content: a file this user may write but not read is left alone.
    CFileDescriptor reader(
        ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!reader.IsOpen())
        return {errno, {}, {}};
    struct stat seen {};
    if (::fstat(reader.Get(), &seen) != 0 || !SameFile(seen, old))
        return {EAGAIN, {}, {}};
    SettleLeftJournal(calls, reader.Get(), target, old);
    if (::fstat(target, &old) != 0)
        return {errno, {}, {}};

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
    CSaveJournal journal;
    SaveResult failure;
    if (journal.Write(calls, reader.Get(), old, path, bytes, failure) != 0)
        return failure;
    // Elsewhere the reservation may grow the file with zeros: the journal is there by then.
    if (!reserved) {
        if (const int err = calls.Fallocate(target, off_t(bytes.size()), false)) {
            undoGrowth();
            journal.Remove(calls);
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
    if (!err) {
        journal.Remove(calls);
        return {};
    }
    if (!touched)
        undoGrowth();
    else if (journal.PutBack(calls, target) != 0)
        return {err, FileCause::System, {}, journal.Path()}; // the next open rolls it back
    journal.Remove(calls);
    return {err, {}, {}};
}

} // namespace celvo
