#include "child_process.h"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace celvo {

namespace {

constexpr uid_t NOBODY = 65534;

// First byte: 'R' when the body ran, 'S' when the child could not drop its privileges.
std::string ChildText(bool asOrdinaryUser, const std::function<std::string()>& body) {
    if (asOrdinaryUser && IsRoot()) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(NOBODY, NOBODY, NOBODY) != 0 ||
            ::setresuid(NOBODY, NOBODY, NOBODY) != 0)
            return std::string("Scannot become user ") + std::to_string(NOBODY) + ": " +
                   std::strerror(errno);
    }
    try {
        return "R" + body();
    } catch (const std::exception& e) {
        return std::string("Rexception in the child: ") + e.what();
    }
}

} // namespace

void WriteAllTo(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += std::size_t(n);
    }
}

bool IsRoot() {
    return ::geteuid() == 0;
}

uid_t OrdinaryUid() {
    return IsRoot() ? NOBODY : ::geteuid();
}

gid_t OrdinaryGid() {
    return IsRoot() ? gid_t(NOBODY) : ::getegid();
}

ChildRun RunInChild(bool asOrdinaryUser, const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {false, std::string("pipe: ") + std::strerror(errno)};
    const pid_t pid = ::fork();
    if (pid < 0)
        return {false, std::string("fork: ") + std::strerror(errno)};
    if (pid == 0) {
        ::close(pipeFds[0]);
        WriteAllTo(pipeFds[1], ChildText(asOrdinaryUser, body));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, std::size_t(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || text.empty())
        return {true, "the child died"};
    return {text[0] == 'R', text.substr(1)};
}

} // namespace celvo
