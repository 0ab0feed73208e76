#pragma once

// Pieces shared by the ways a save writes a file (see atomic_file.h).

#include "model/file_calls.h"
#include "model/notice.h"

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace celvo {

// Closes its descriptor on every way out.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int fd = -1) : m_fd(fd) {}
    ~CFileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    void Reset(int fd) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now: 0, or the error the close reported (a delayed write error shows here).
    int Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// How a save ended: `err` 0 when it succeeded; `cause` (with `folder`) says what happened where
// the system's text for `err` would not tell the user; `copyPath` names the copy of the old
// content that is kept because the file may be damaged.
struct SaveResult {
    int err = 0;
    FileCause cause = FileCause::System;
    std::string folder = {};
    std::string copyPath = {};
};

// Writes all of `bytes` at the descriptor's position: 0 or the error.
int WriteAll(const IFileCalls& calls, int fd, const std::vector<std::uint8_t>& bytes);

// Makes the entries of a folder durable. A file system that cannot sync a folder leaves it to the
// system's own schedule.
int SyncFolder(const IFileCalls& calls, int dirFd);

// Twelve random hexadecimal digits, for names that must not collide.
std::string RandomHex();

bool SameFile(const struct stat& a, const struct stat& b);

} // namespace celvo
