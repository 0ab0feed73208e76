#include "model/private_cache_folder.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace celvo {

namespace {

// Creates `path` and its missing parents as private folders.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

} // namespace

std::vector<std::string> CacheFolderCandidates() {
    std::vector<std::string> folders;
    auto absolute = [](const char* value) { return value != nullptr && value[0] == '/'; };
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); absolute(xdg))
        folders.push_back(std::string(xdg) + "/celvo");
    // The account's home only without $HOME, as every desktop program takes it: looking it up
    // costs a short celvo-cli run a tenth of its time.
    if (const char* home = std::getenv("HOME"); absolute(home))
        folders.push_back(std::string(home) + "/.cache/celvo");
    else if (const passwd* account = ::getpwuid(::geteuid()); account && absolute(account->pw_dir))
        folders.push_back(std::string(account->pw_dir) + "/.cache/celvo");
    folders.push_back("/var/tmp/celvo-" + std::to_string(::geteuid()));
    return folders;
}

int OpenPrivateFolder(const std::string& path, bool create) {
    if (create)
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

} // namespace celvo
