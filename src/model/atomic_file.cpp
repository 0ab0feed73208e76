#include "model/atomic_file.h"

#include "model/save_in_place.h"
#include "model/save_steps.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace celvo {

namespace {

constexpr int MAX_LINK_HOPS = 40; // the kernel's own limit

// A temporary file that had to be named before its rename: short whatever the target's name, and
// recognisable, so that one left by a killed save is removed by the next save in its folder.
constexpr char TEMP_PREFIX[] = ".celvo-";
constexpr char TEMP_SUFFIX[] = ".tmp";
constexpr std::size_t TEMP_NAME_LENGTH = sizeof TEMP_PREFIX - 1 + 12 + sizeof TEMP_SUFFIX - 1;

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsAtOrUnder(const std::string& path, const std::string& root) {
    return path.compare(0, root.size(), root) == 0 &&
           (path.size() == root.size() || path[root.size()] == '/');
}

// /dev holds the system's device nodes and links such as /dev/stdout, /proc the descriptors
// those links lead to: replacing any of them would leave a regular file where the system keeps
// its own, so what lies there is written as it is.
bool IsInSystemFolder(const std::string& path) {
    char real[PATH_MAX];
    if (::realpath(FolderOf(path).c_str(), real) == nullptr)
        return false;
    return IsAtOrUnder(real, "/dev") || IsAtOrUnder(real, "/proc");
}

struct SaveTarget {
    std::string path;    // where the bytes end up, symbolic links followed
    bool exists = false; // a regular file is there now
    bool replace = true; // false: written directly through the path the user gave
    struct stat old {};  // what is there now, when anything is
};

// Follows the links of `path` one at a time, so that a link to a file not there yet leads to the
// file to create. 0, or the error that stopped it.
int FindTarget(const std::string& path, SaveTarget& target) {
    std::string current = path;
    for (int hops = 0;; ++hops) {
        if (IsInSystemFolder(current)) {
            target.replace = false;
            return 0;
        }
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return errno;
            target.path = current;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            target.path = current;
            target.replace = S_ISREG(st.st_mode);
            target.exists = target.replace;
            target.old = st;
            return 0;
        }
        if (hops == MAX_LINK_HOPS)
            return ELOOP;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), link, sizeof link);
        if (n < 0)
            return errno;
        if (std::size_t(n) == sizeof link)
            return ENAMETOOLONG;
        const std::string to(link, std::size_t(n));
        current = to.starts_with('/') ? to : FolderOf(current) + "/" + to;
    }
}

// What a plain write does with what has no content to keep and must not be replaced (a device,
// a FIFO, a folder to refuse): open, write, close. The open never waits: a FIFO nobody reads and
// a socket are refused at once; a FIFO with a reader is then written at the reader's pace.
SaveResult WriteDirectly(const IFileCalls& calls, const std::string& path, const SaveTarget& target,
                         const std::vector<std::uint8_t>& bytes) {
    if (S_ISSOCK(target.old.st_mode))
        return {ENXIO, FileCause::Socket, {}, {}};
    CFileDescriptor fd(
        calls.OpenAt(AT_FDCWD, path.c_str(),
                     O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
    if (!fd.IsOpen()) {
        const int err = errno;
        struct stat st {};
        if (err == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
            return {err, FileCause::Fifo, {}, {}};
        if (err == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
            return {err, FileCause::Socket, {}, {}};
        return {err, {}, {}};
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        return {errno, {}, {}};
    if (!S_ISREG(st.st_mode)) {
        const int flags = ::fcntl(fd.Get(), F_GETFL);
        if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
            return {errno, {}, {}};
    }
    if (const int err = WriteAll(calls, fd.Get(), bytes))
        return {err, {}, {}};
    if (S_ISREG(st.st_mode) && calls.Fsync(fd.Get()) != 0)
        return {errno, {}, {}};
    return {fd.Close(), {}, {}};
}

bool IsTemporaryName(const char* name) {
    const std::string_view text(name);
    constexpr std::size_t prefix = sizeof TEMP_PREFIX - 1;
    return text.size() == TEMP_NAME_LENGTH && text.starts_with(TEMP_PREFIX) &&
           text.ends_with(TEMP_SUFFIX) &&
           text.substr(prefix, 12).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The new content before it takes the target's place. Each save holds a lock on its own for as
// long as it lives, so a named one without a lock was left by a save that was killed.
struct CTemporary {
    CFileDescriptor fd;
    std::string name; // empty while unnamed (or once renamed)
};

// An unnamed file in the folder where the system has them (and /proc to name it by), else a
// named one. 0 or the error.
int CreateTemporary(const IFileCalls& calls, int dirFd, mode_t mode, CTemporary& temp) {
    if (::access("/proc/self/fd", F_OK) == 0) {
        temp.fd.Reset(calls.OpenAt(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (!temp.fd.IsOpen() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
    }
    for (int attempt = 0; attempt < 100 && !temp.fd.IsOpen(); ++attempt) {
        temp.name = TEMP_PREFIX + RandomHex() + TEMP_SUFFIX;
        temp.fd.Reset(
            calls.OpenAt(dirFd, temp.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!temp.fd.IsOpen() && errno != EEXIST) {
            temp.name.clear();
            return errno;
        }
    }
    if (!temp.fd.IsOpen()) {
        temp.name.clear();
        return EEXIST;
    }
    // Where the file system has no locks, the temporary is never taken for a leftover either.
    ::flock(temp.fd.Get(), LOCK_EX);
    return 0;
}

// The names of a file's extended attributes (empty where the file system has none). False when
// they cannot be read.
bool AttributeNames(int fd, std::vector<std::string>& names) {
    std::vector<char> list;
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        list.resize(std::size_t(size));
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got >= 0) {
            list.resize(std::size_t(got));
            break;
        }
        if (errno != ERANGE)
            return false;
    }
    for (std::size_t at = 0; at < list.size();) {
        names.emplace_back(list.data() + at);
        at += names.back().size() + 1;
    }
    return true;
}

// Gives the new file the old one's extended attributes (its ACL among them) and only those. False
// when one cannot be copied.
bool CopyAttributes(const IFileCalls& calls, int from, int to) {
    std::vector<std::string> oldNames, newNames;
    if (!AttributeNames(from, oldNames) || !AttributeNames(to, newNames))
        return false;
    for (const std::string& name : newNames) {
        const bool kept = std::find(oldNames.begin(), oldNames.end(), name) != oldNames.end();
        if (!kept && calls.FremoveXattr(to, name.c_str()) != 0)
            return false;
    }
    std::vector<char> value;
    for (const std::string& name : oldNames) {
        const ssize_t size = ::fgetxattr(from, name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        value.resize(std::size_t(size));
        const ssize_t got = ::fgetxattr(from, name.c_str(), value.data(), value.size());
        if (got < 0 || calls.FsetXattr(to, name.c_str(), value.data(), std::size_t(got)) != 0)
            return false;
    }
    return true;
}

// Gives the new file what a plain write would have kept: owner, group, attributes and mode, in
// that order (a change of owner clears the set-ID bits). False when this process cannot.
bool TakeOverFile(const IFileCalls& calls, int oldFd, int newFd, const struct stat& old) {
    struct stat now {};
    if (::fstat(newFd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        calls.Fchown(newFd, old.st_uid, old.st_gid) != 0)
        return false;
    return CopyAttributes(calls, oldFd, newFd) && calls.Fchmod(newFd, old.st_mode & 07777) == 0;
}

// Errors that say the folder refuses a new name (or, in a sticky folder such as /tmp, refuses to
// let anyone but the owner replace the file) while the file itself may still be writable.
bool FolderRefusesNewFiles(int err) {
    return err == EACCES || err == EPERM;
}

// Removes the temporaries of killed saves: those no living save holds a lock on.
void RemoveLeftovers(const IFileCalls& calls, int dirFd) {
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR* folder = ::fdopendir(listFd);
    if (folder == nullptr) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        CFileDescriptor fd(
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat held {};
        struct stat named {};
        if (!fd.IsOpen() || ::fstat(fd.Get(), &held) != 0 || !S_ISREG(held.st_mode) ||
            ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(held, named))
            calls.UnlinkAt(dirFd, entry->d_name);
    }
    ::closedir(folder);
}

// Puts the new content in place of `name` by a rename, or creates it. Sets `inPlace` instead
// when the replacement would not keep what a plain write keeps.
SaveResult ReplaceByRename(const IFileCalls& calls, int dirFd, const std::string& name,
                           const SaveTarget& target, int oldFd,
                           const std::vector<std::uint8_t>& bytes, bool& inPlace) {
    CTemporary temp;
    // Private until it has the old file's mode.
    if (const int err = CreateTemporary(calls, dirFd, target.exists ? 0600 : 0666, temp)) {
        inPlace = target.exists && FolderRefusesNewFiles(err);
        return {err, {}, {}};
    }
    auto discard = [&] {
        if (!temp.name.empty())
            calls.UnlinkAt(dirFd, temp.name.c_str());
        temp.name.clear();
    };
    int err = WriteAll(calls, temp.fd.Get(), bytes);
    if (!err && target.exists && !TakeOverFile(calls, oldFd, temp.fd.Get(), target.old)) {
        discard();
        inPlace = true;
        return {};
    }
    if (!err && calls.Fsync(temp.fd.Get()) != 0)
        err = errno;
    if (err) {
        discard();
        return {err, {}, {}};
    }
    bool placed = false;
    if (temp.name.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(temp.fd.Get());
        // A new file simply gets its name, with no moment under another one.
        if (!target.exists) {
            placed = calls.LinkAt(self.c_str(), dirFd, name.c_str()) == 0;
            if (!placed && errno != EEXIST)
                return {errno, {}, {}};
        }
        for (int attempt = 0; !placed && attempt < 100 && temp.name.empty(); ++attempt) {
            const std::string candidate = TEMP_PREFIX + RandomHex() + TEMP_SUFFIX;
            if (calls.LinkAt(self.c_str(), dirFd, candidate.c_str()) == 0)
                temp.name = candidate;
            else if (errno != EEXIST)
                return {errno, {}, {}};
        }
        if (!placed && temp.name.empty())
            return {EEXIST, {}, {}};
    }
    if (!placed && calls.RenameAt(dirFd, temp.name.c_str(), name.c_str()) != 0) {
        err = errno;
        discard();
        inPlace = target.exists && FolderRefusesNewFiles(err);
        return {err, {}, {}};
    }
    temp.name.clear();
    if (const int syncErr = SyncFolder(calls, dirFd))
        return {syncErr, {}, {}};
    RemoveLeftovers(calls, dirFd);
    return {};
}

SaveResult Save(const IFileCalls& calls, const std::string& path,
                const std::vector<std::uint8_t>& bytes) {
    SaveTarget target;
    if (const int err = FindTarget(path, target))
        return {err, {}, {}};
    if (!target.replace)
        return WriteDirectly(calls, path, target, bytes);
    const std::string folder = FolderOf(target.path);
    CFileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen() && errno == EACCES) // a folder one may enter and write but not list
        dir.Reset(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen())
        return {errno, {}, {}};
    const std::string name = NameOf(target.path);
    // The check a plain write makes: a file this user may not write stays as it is.
    CFileDescriptor old;
    if (target.exists) {
        old.Reset(::openat(dir.Get(), name.c_str(),
                           O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!old.IsOpen())
            return {errno, {}, {}};
        if (::fstat(old.Get(), &target.old) != 0)
            return {errno, {}, {}};
        if (!S_ISREG(target.old.st_mode)) // swapped since it was looked at
            return {EAGAIN, {}, {}};
    }
    // Another name of the same file would keep the old content after a rename.
    bool inPlace = target.exists && target.old.st_nlink > 1;
    if (!inPlace) {
        SaveResult replaced =
            ReplaceByRename(calls, dir.Get(), name, target, old.Get(), bytes, inPlace);
        if (!inPlace)
            return replaced;
    }
    // The journal names the file by a path that holds from any folder.
    char real[PATH_MAX];
    std::string absolute = ::realpath(folder.c_str(), real) ? real : folder;
    if (!absolute.ends_with('/'))
        absolute += '/';
    return WriteInPlace(calls, dir.Get(), name, absolute + name, old.Get(), bytes);
}

Notice FileNotice(NoticeKind kind, const std::string& path, int err) {
    Notice notice;
    notice.kind = kind;
    notice.path = path;
    notice.error = err;
    return notice;
}

} // namespace

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         Notice* error) {
    return WriteFileAtomically(path, bytes, error, CSystemFileCalls());
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         Notice* error, const IFileCalls& calls) {
    const SaveResult result = Save(calls, path, bytes);
    if (result.err && error) {
        *error = SaveErrorNotice(path, result.err);
        error->cause = result.cause;
        error->folder = result.folder;
        error->copyPath = result.copyPath;
    }
    return result.err == 0;
}

bool ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                    Notice* error, std::uint64_t* fileLength) {
    auto fail = [&](int err) {
        if (error)
            *error = ReadErrorNotice(path, err);
        return false;
    };
    // O_NONBLOCK: a FIFO or a terminal must not hang the program before it is seen to be one.
    CFileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.IsOpen())
        return fail(errno);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        return fail(errno);
    if (S_ISDIR(st.st_mode))
        return fail(EISDIR);
    if (!S_ISREG(st.st_mode))
        return fail(ENODEV); // devices, pipes and sockets hold no crossword
    if (fileLength)
        *fileLength = std::uint64_t(st.st_size);
    // The buffer starts at the file's length (and one byte to see its end), not at the most
    // that may be read: clearing that much would cost more than reading a small file. It grows
    // should the file have grown since.
    bytes.resize(std::size_t(std::min<std::uint64_t>(maxBytes, std::uint64_t(st.st_size) + 1)));
    std::size_t done = 0;
    while (done < maxBytes) {
        if (done == bytes.size())
            bytes.resize(std::min(maxBytes, std::max<std::size_t>(2 * done, 4096)));
        const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno);
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    bytes.resize(done);
    return true;
}

Notice SaveErrorNotice(const std::string& path, int err) {
    return FileNotice(NoticeKind::FileSaveFailed, path, err);
}

Notice ReadErrorNotice(const std::string& path, int err) {
    return FileNotice(NoticeKind::FileReadFailed, path, err);
}

} // namespace celvo
