#pragma once

// What the tests of saves that meet a fault share: contents, a recording and failing set of
// file calls, and a scene with a file's folder and the saver's cache folder.

#include "model/file_calls.h"
#include "temp_dir.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace celvo;

namespace {

std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(i * 31 + seed + i / 251);
    return bytes;
}

const std::vector<std::uint8_t> OLD = Pattern(5000, 1);
const std::vector<std::uint8_t> NEW = Pattern(3000, 2);

std::vector<std::string> EntriesOf(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& e : std::filesystem::directory_iterator(folder, ignored))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One call the save made: its name, the descriptor it acted on and the name it gave.
struct RecordedCall {
    std::string op;
    int fd;
    std::string name;
};

// Passes every call to the system and writes it down; fails the chosen one.
class CRecordingCalls : public CSystemFileCalls {
public:
    // Fails the (`skip` + 1)-th call named `op` with `err`, and the `times` - 1 after it;
    // "pwrite" fails once `pwriteBudget` bytes have gone through instead.
    std::string failing;
    int skip = 0;
    int times = 1 << 30;
    int err = EIO;
    std::chrono::milliseconds lockWait{50};
    mutable std::size_t pwriteBudget = SIZE_MAX;
    bool noUnnamedFiles = false; // as a file system without O_TMPFILE answers
    mutable std::vector<RecordedCall> log;

    int OpenAt(int dirFd, const char* name, int flags, mode_t mode) const override {
        if (Fails("open"))
            return -1;
        if (noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
            errno = EOPNOTSUPP;
            return -1;
        }
        const int fd = CSystemFileCalls::OpenAt(dirFd, name, flags, mode);
        log.push_back({"open", fd, name});
        return fd;
    }
    ssize_t Write(int fd, const void* data, std::size_t size) const override {
        return Fails("write", fd) ? -1 : CSystemFileCalls::Write(fd, data, size);
    }
    ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset) const override {
        log.push_back({"pwrite", fd, {}});
        if (pwriteBudget == 0) {
            errno = err;
            return -1;
        }
        size = std::min(size, pwriteBudget);
        if (pwriteBudget != SIZE_MAX)
            pwriteBudget -= size;
        return CSystemFileCalls::PWrite(fd, data, size, offset);
    }
    int Fsync(int fd) const override {
        return Fails("fsync", fd) ? -1 : CSystemFileCalls::Fsync(fd);
    }
    int Fallocate(int fd, off_t length, bool keepSize) const override {
        return Fails("fallocate", fd) ? err : CSystemFileCalls::Fallocate(fd, length, keepSize);
    }
    int Ftruncate(int fd, off_t length) const override {
        return Fails("ftruncate", fd) ? -1 : CSystemFileCalls::Ftruncate(fd, length);
    }
    int LinkAt(const char* from, int dirFd, const char* name) const override {
        return Fails("link", -1, name) ? -1 : CSystemFileCalls::LinkAt(from, dirFd, name);
    }
    int RenameAt(int dirFd, const char* from, const char* to) const override {
        return Fails("rename", -1, to) ? -1 : CSystemFileCalls::RenameAt(dirFd, from, to);
    }
    int UnlinkAt(int dirFd, const char* name) const override {
        return Fails("unlink", -1, name) ? -1 : CSystemFileCalls::UnlinkAt(dirFd, name);
    }
    int Flock(int fd, int operation) const override {
        return Fails("flock", fd) ? -1 : CSystemFileCalls::Flock(fd, operation);
    }
    std::chrono::milliseconds LockWait() const override { return lockWait; }

    // Where the first call `op` (on `fd`, when not -1) stands in the log; the log's size if none.
    std::size_t First(const std::string& op, int fd = -1) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].op == op && (fd < 0 || log[i].fd == fd))
                return i;
        return log.size();
    }
    std::size_t Last(const std::string& op, int fd) const {
        for (std::size_t i = log.size(); i-- > 0;)
            if (log[i].op == op && log[i].fd == fd)
                return i;
        return log.size();
    }
    int OpenedFd(const std::string& name) const {
        const std::size_t i = First("open");
        for (std::size_t j = i; j < log.size(); ++j)
            if (log[j].op == "open" && log[j].name == name)
                return log[j].fd;
        return -1;
    }

private:
    bool Fails(const char* op, int fd = -1, const std::string& name = {}) const {
        if (std::string(op) != "open")
            log.push_back({op, fd, name});
        if (failing != op || m_seen++ < skip || m_seen > skip + times)
            return false;
        errno = err;
        return true;
    }
    mutable int m_seen = 0;
};

// A file in a fresh folder, with the saver's cache folder beside it.
struct FaultScene {
    FaultScene() : work(dir.File("work")), cache(dir.File("cache")) {
        ::mkdir(work.c_str(), 0755);
        ::mkdir(cache.c_str(), 0700);
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    }
    ~FaultScene() { ::unsetenv("XDG_CACHE_HOME"); }
    std::string File(const std::string& name) const { return work + "/" + name; }
    // What the saves left in the cache folder: their journals.
    std::vector<std::string> Copies() const { return EntriesOf(cache + "/celvo"); }

    TempDir dir;
    std::string work, cache;
};

} // namespace
