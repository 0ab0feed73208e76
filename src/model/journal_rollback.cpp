#include "model/journal_rollback.h"

#include "model/journal_format.h"
#include "model/private_cache_folder.h"
#include "model/save_journal.h"
#include "model/save_lock.h"
#include "model/save_steps.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>

namespace celvo {

namespace {

// The journal `name` of the folder when it is this user's own regular file (a descriptor), else -1.
int OpenOwnJournal(int folder, const char* name) {
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Removes the journal `name` when the name still leads to the one open as `fd`.
void RemoveJournal(const IFileCalls& calls, int folder, const std::string& name, int fd) {
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) == 0 &&
        ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
        calls.UnlinkAt(folder, name.c_str());
}

Notice RolledBackNotice(const std::string& path) {
    Notice notice;
    notice.kind = NoticeKind::SaveRolledBack;
    notice.path = path;
    return notice;
}

// Settles the journal of the file at `path` (stat `seen`) found in `folder`, taking the file's
// save lock first: waiting for it, or giving up at once when it is taken.
JournalOutcome SettleFileJournal(const IFileCalls& calls, int folder, const std::string& name,
                                 const std::string& path, const struct stat& seen, bool wait) {
    CFileDescriptor reader(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat file {};
    if (!reader.IsOpen() || ::fstat(reader.Get(), &file) != 0 || !SameFile(file, seen))
        return JournalOutcome::None;
    if ((wait ? LockForSave(calls, reader.Get()) : TryLockForSave(calls, reader.Get())) != 0)
        return JournalOutcome::None; // a living save: it removes its journal itself
    // Locked, so the file is as its last save left it.
    if (::fstat(reader.Get(), &file) != 0)
        return JournalOutcome::None;
    CFileDescriptor writer(
        calls.OpenAt(AT_FDCWD, path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    return SettleJournal(calls, folder, name, file, reader.Get(), writer.Get());
}

} // namespace

JournalOutcome SettleJournal(const IFileCalls& calls, int folder, const std::string& name,
                             const struct stat& file, int reader, int writer) {
    CFileDescriptor journal(OpenOwnJournal(folder, name.c_str()));
    if (!journal.IsOpen())
        return JournalOutcome::None;
    // Where the system keeps no locks the file's lock proves nothing: a living save holds its
    // journal too.
    if (TryLockForSave(calls, journal.Get()) != 0)
        return JournalOutcome::None;
    JournalHeader header;
    std::uint64_t bodyOffset = 0;
    if (!ReadJournalHeader(journal.Get(), header, bodyOffset)) {
        RemoveJournal(calls, folder, name, journal.Get());
        return JournalOutcome::Removed;
    }
    // The journal of this very file, which is still where its save found it.
    struct stat there {};
    if (header.device != std::uint64_t(file.st_dev) || header.inode != std::uint64_t(file.st_ino) ||
        ::stat(header.path.c_str(), &there) != 0 || !SameFile(there, file))
        return JournalOutcome::None;
    std::uint64_t sum = 0;
    const std::uint64_t size = std::uint64_t(file.st_size);
    const bool read = ChecksumOfFile(reader, 0, size, sum);
    if (read && ((size == header.newSize && sum == header.newChecksum) ||
                 (size == header.oldSize && sum == header.oldChecksum))) {
        RemoveJournal(calls, folder, name, journal.Get());
        return JournalOutcome::Removed;
    }
    if (writer < 0 || PutBackOldContent(calls, journal.Get(), header, bodyOffset, writer) != 0)
        return JournalOutcome::Kept;
    RemoveJournal(calls, folder, name, journal.Get());
    return JournalOutcome::RolledBack;
}

JournalOutcome RollBackInterruptedSave(const std::string& path, Notice* told) {
    return RollBackInterruptedSave(path, told, CSystemFileCalls());
}

JournalOutcome RollBackInterruptedSave(const std::string& path, Notice* told,
                                       const IFileCalls& calls) {
    struct stat seen {};
    if (::stat(path.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return JournalOutcome::None;
    const std::string name = JournalName(seen.st_dev, seen.st_ino);
    for (const std::string& candidate : CacheFolderCandidates()) {
        CFileDescriptor folder(OpenPrivateFolder(candidate, false));
        if (!folder.IsOpen() || ::faccessat(folder.Get(), name.c_str(), F_OK, AT_SYMLINK_NOFOLLOW))
            continue;
        const JournalOutcome outcome =
            SettleFileJournal(calls, folder.Get(), name, path, seen, true);
        if (outcome == JournalOutcome::RolledBack && told)
            *told = RolledBackNotice(path);
        if (outcome != JournalOutcome::None)
            return outcome;
    }
    return JournalOutcome::None;
}

std::vector<Notice> RollBackInterruptedSaves() {
    return RollBackInterruptedSaves(CSystemFileCalls());
}

std::vector<Notice> RollBackInterruptedSaves(const IFileCalls& calls) {
    std::vector<Notice> told;
    for (const std::string& candidate : CacheFolderCandidates()) {
        CFileDescriptor folder(OpenPrivateFolder(candidate, false));
        if (!folder.IsOpen())
            continue;
        std::vector<std::string> names;
        if (DIR* list = ::fdopendir(::dup(folder.Get()))) {
            while (const dirent* entry = ::readdir(list))
                if (IsJournalName(entry->d_name))
                    names.emplace_back(entry->d_name);
            ::closedir(list);
        }
        for (const std::string& name : names) {
            // The header names the file; an incomplete journal, whose file was never touched,
            // goes unless a living save holds it.
            JournalHeader header;
            std::uint64_t bodyOffset = 0;
            {
                CFileDescriptor journal(OpenOwnJournal(folder.Get(), name.c_str()));
                if (!journal.IsOpen() || TryLockForSave(calls, journal.Get()) != 0)
                    continue;
                if (!ReadJournalHeader(journal.Get(), header, bodyOffset)) {
                    RemoveJournal(calls, folder.Get(), name, journal.Get());
                    continue;
                }
            }
            struct stat seen {};
            if (::stat(header.path.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode) ||
                JournalName(seen.st_dev, seen.st_ino) != name)
                continue; // its file is gone: the journal stays the user's to look at
            if (SettleFileJournal(calls, folder.Get(), name, header.path, seen, false) ==
                JournalOutcome::RolledBack)
                told.push_back(RolledBackNotice(header.path));
        }
    }
    return told;
}

} // namespace celvo
