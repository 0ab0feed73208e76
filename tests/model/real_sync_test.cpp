// A save syncs the new file and then its folder through the system's own fsync. The save's
// fault seam (IFileCalls) sees only what the save asks for; this program puts itself between
// the real calls and the C library, so a call that never reaches the system shows up here.

#include "model/atomic_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace celvo;

namespace {

using FileId = std::pair<dev_t, ino_t>;

// What reached the C library's fsync, in order. Only this program's wrapper writes it.
std::mutex syncedMutex;
std::vector<FileId> synced;

FileId IdOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return {st.st_dev, st.st_ino};
}

std::vector<FileId> TakeSynced() {
    const std::lock_guard lock(syncedMutex);
    return std::exchange(synced, {});
}

// The position of `id` among the synced files, -1 when it was not synced.
int SyncedAt(const std::vector<FileId>& calls, const FileId& id) {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i] == id)
            return int(i);
    return -1;
}

TEST(RealSync, ANewFileAndItsFolderReachTheSystemsFsyncInThatOrder) {
    TempDir dir;
    const std::string path = dir.File("new.nmg");
    TakeSynced();
    ASSERT_TRUE(WriteFileAtomically(path, {1, 2, 3}, nullptr));
    const std::vector<FileId> calls = TakeSynced();
    const int file = SyncedAt(calls, IdOf(path));
    const int folder = SyncedAt(calls, IdOf(dir.Path()));
    EXPECT_GE(file, 0) << "the new file was not synced";
    EXPECT_GT(folder, file) << "the folder was not synced after the file";
}

TEST(RealSync, AReplacedFileAndItsFolderReachTheSystemsFsyncInThatOrder) {
    TempDir dir;
    const std::string path = dir.File("old.nmg");
    WriteBytes(path, {9, 9});
    TakeSynced();
    ASSERT_TRUE(WriteFileAtomically(path, {1, 2, 3}, nullptr));
    EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
    const std::vector<FileId> calls = TakeSynced();
    const int file = SyncedAt(calls, IdOf(path));
    const int folder = SyncedAt(calls, IdOf(dir.Path()));
    EXPECT_GE(file, 0) << "the replacing file was not synced";
    EXPECT_GT(folder, file) << "the folder was not synced after the file";
}

} // namespace

// Defined here, this program's fsync is the one the save's calls reach; it notes the file and
// hands the call on to the C library's.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        const std::lock_guard lock(syncedMutex);
        synced.emplace_back(st.st_dev, st.st_ino);
    }
    return real(fd);
}
