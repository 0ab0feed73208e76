#include "model/save_cache_copy.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <vector>

namespace celvo {

namespace {

// Room left for the copy's suffix within the system's 255-byte limit on a name.
constexpr std::size_t LONGEST_STEM = 200;

// Creates `path` and its missing parents as private folders, as the cache folder's rules ask.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

// The folder when it is this user's and no one else may write it; another user who could would
// be able to read or swap the copy.
int OpenPrivateFolder(const std::string& path) {
    MakeFolders(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0 ||
        ::faccessat(fd, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::vector<std::string> CacheFolderCandidates() {
    std::vector<std::string> folders;
    auto absolute = [](const char* value) { return value != nullptr && value[0] == '/'; };
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); absolute(xdg))
        folders.push_back(std::string(xdg) + "/celvo");
    if (const char* home = std::getenv("HOME"); absolute(home))
        folders.push_back(std::string(home) + "/.cache/celvo");
    if (const passwd* account = ::getpwuid(::geteuid()); account && absolute(account->pw_dir))
        folders.push_back(std::string(account->pw_dir) + "/.cache/celvo");
    folders.push_back("/var/tmp/celvo-" + std::to_string(::geteuid()));
    return folders;
}

// The target's name cut to fit, at a character boundary so that a UTF-8 name stays readable.
std::string Stem(const std::string& name) {
    if (name.size() <= LONGEST_STEM)
        return name;
    std::size_t end = LONGEST_STEM;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

// Copies the first `size` bytes of `from` to `to` a block at a time, whatever the file's size: 0 or
// the error (EIO when the file is shorter).
int CopyContent(const IFileCalls& calls, int from, int to, std::size_t size) {
    std::vector<std::uint8_t> block;
    for (std::size_t done = 0; done < size;) {
        block.resize(std::min<std::size_t>(size - done, 1 << 16));
        const ssize_t n = ::pread(from, block.data(), block.size(), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        block.resize(std::size_t(n));
        if (const int err = WriteAll(calls, to, block))
            return err;
        done += std::size_t(n);
    }
    return 0;
}

} // namespace

int CCacheCopy::Make(const IFileCalls& calls, int source, std::size_t size,
                     const std::string& targetName, SaveResult& failure) {
    std::string folder;
    for (const std::string& candidate : CacheFolderCandidates()) {
        m_folder.Reset(OpenPrivateFolder(candidate));
        if (m_folder.IsOpen()) {
            folder = candidate;
            break;
        }
    }
    if (!m_folder.IsOpen()) {
        failure = {EACCES, FileCause::NoCacheFolder, {}, {}};
        return EACCES;
    }
    auto failed = [&](int err) {
        failure = {err, FileCause::CacheCopyFailed, folder, {}};
        return err;
    };
    CFileDescriptor copy;
    for (int attempt = 0; attempt < 100 && !copy.IsOpen(); ++attempt) {
        m_name = Stem(targetName) + ".old-" + RandomHex();
        copy.Reset(calls.OpenAt(m_folder.Get(), m_name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!copy.IsOpen() && errno != EEXIST)
            return failed(errno);
    }
    if (!copy.IsOpen())
        return failed(EEXIST);
    m_path = folder + "/" + m_name;
    int err = CopyContent(calls, source, copy.Get(), size);
    if (!err && calls.Fsync(copy.Get()) != 0)
        err = errno;
    if (const int closeErr = copy.Close(); !err)
        err = closeErr;
    if (!err)
        err = SyncFolder(calls, m_folder.Get());
    if (err) {
        Remove(calls);
        return failed(err);
    }
    return 0;
}

void CCacheCopy::Remove(const IFileCalls& calls) {
    if (!m_path.empty())
        calls.UnlinkAt(m_folder.Get(), m_name.c_str());
    m_path.clear();
}

} // namespace celvo
