// Saves that meet a fault on the way: a system call that fails, a full disk, a kill. Whatever
// happens, the old file is either untouched or completely replaced.

#include "child_process.h"
#include "messages/notice_texts.h"
#include "model/atomic_file.h"
#include "model/file_calls.h"
#include "notice_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <random>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // Fails the (`skip` + 1)-th call named `op` with `err`; "pwrite" fails once `pwriteBudget`
    // bytes have gone through instead.
    std::string failing;
    int skip = 0;
    int err = EIO;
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
        log.push_back({"unlink", -1, name});
        return CSystemFileCalls::UnlinkAt(dirFd, name);
    }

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
        if (failing != op || m_seen++ < skip)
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
    std::vector<std::string> Copies() const { return EntriesOf(cache + "/celvo"); }

    TempDir dir;
    std::string work, cache;
};

TEST(SaveOrder, ReplacementIsSyncedBeforeItsRenameAndTheFolderAfter) {
    FaultScene scene;
    const std::string path = scene.File("a.nmg");
    WriteBytes(path, OLD);
    CRecordingCalls calls;
    Notice error;
    ASSERT_TRUE(WriteFileAtomically(path, NEW, &error, calls)) << NoticeText(error);
    EXPECT_EQ(ReadBytes(path), NEW);
    const int temp = calls.OpenedFd(".");
    ASSERT_GE(temp, 0) << "the new content is not written to an unnamed file";
    const std::size_t written = calls.Last("write", temp);
    const std::size_t synced = calls.Last("fsync", temp);
    const std::size_t named = calls.First("link");
    const std::size_t renamed = calls.First("rename");
    ASSERT_LT(renamed, calls.log.size());
    EXPECT_LT(written, synced);
    EXPECT_LT(synced, named);
    EXPECT_LT(named, renamed);
    EXPECT_EQ(calls.log[renamed].name, "a.nmg");
    // The folder, after the rename.
    const bool folderSynced =
        std::any_of(calls.log.begin() + long(renamed), calls.log.end(),
                    [&](const RecordedCall& c) { return c.op == "fsync" && c.fd != temp; });
    EXPECT_TRUE(folderSynced);
    EXPECT_EQ(EntriesOf(scene.work), std::vector<std::string>{"a.nmg"});
}

TEST(SaveOrder, NewFileIsSyncedBeforeItGetsItsName) {
    FaultScene scene;
    const std::string path = scene.File("new.nmg");
    CRecordingCalls calls;
    Notice error;
    ASSERT_TRUE(WriteFileAtomically(path, NEW, &error, calls)) << NoticeText(error);
    EXPECT_EQ(ReadBytes(path), NEW);
    const int temp = calls.OpenedFd(".");
    ASSERT_GE(temp, 0);
    const std::size_t named = calls.First("link");
    ASSERT_LT(named, calls.log.size());
    EXPECT_EQ(calls.log[named].name, "new.nmg");
    EXPECT_LT(calls.Last("fsync", temp), named);
    EXPECT_EQ(calls.First("rename"), calls.log.size()); // no moment under another name
}

TEST(SaveOrder, WithoutUnnamedFilesAShortTemporaryNameServesEvenA255ByteTarget) {
    FaultScene scene;
    const std::string name(255, 'w');
    const std::string path = scene.File(name);
    WriteBytes(path, OLD);
    CRecordingCalls calls;
    calls.noUnnamedFiles = true;
    Notice error;
    ASSERT_TRUE(WriteFileAtomically(path, NEW, &error, calls)) << NoticeText(error);
    EXPECT_EQ(ReadBytes(path), NEW);
    ASSERT_FALSE(calls.log.empty());
    const RecordedCall opened = calls.log[calls.First("open")];
    ASSERT_GE(opened.fd, 0);
    EXPECT_LE(opened.name.size(), 32u) << opened.name;
    const std::size_t renamed = calls.First("rename");
    ASSERT_LT(renamed, calls.log.size());
    EXPECT_LT(calls.Last("fsync", opened.fd), renamed);
    EXPECT_EQ(EntriesOf(scene.work), std::vector<std::string>{name});
}

struct FaultCase {
    const char* name;
    bool hardLinked; // a second name makes the save write in place
    const char* failing;
    int skip;
    std::size_t pwriteBudget;
    int err;
    bool copyKept;           // the save failed part-way: the old content is in the cache, named
    bool copyFailed = false; // the copy could not be made, so nothing was written
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

const FaultCase FAULT_CASES[] = {
    {"RenameFails", false, "rename", 0, SIZE_MAX, EIO, false},
    {"NamingTheNewFileFails", false, "link", 0, SIZE_MAX, EIO, false},
    {"SyncOfTheNewFileFails", false, "fsync", 0, SIZE_MAX, EIO, false},
    {"WriteOfTheNewFileFails", false, "write", 0, SIZE_MAX, ENOSPC, false},
    {"NoSpaceToReserve", true, "fallocate", 0, SIZE_MAX, ENOSPC, false},
    {"CopyCannotBeCreated", true, "open", 0, SIZE_MAX, EACCES, false, true},
    {"CopyCannotBeSynced", true, "fsync", 0, SIZE_MAX, EIO, false, true},
    {"WriteInPlaceFailsPartWay", true, "", 0, 1000, EIO, true},
    {"TruncateFails", true, "ftruncate", 0, SIZE_MAX, EIO, true},
    {"SyncAfterWritingInPlaceFails", true, "fsync", 2, SIZE_MAX, EIO, true},
};

class SaveFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SaveFault, KeepsTheOldFileOrNamesItsCopy) {
    const FaultCase& c = GetParam();
    FaultScene scene;
    const std::string path = scene.File("a.nmg");
    WriteBytes(path, OLD);
    if (c.hardLinked) {
        ASSERT_EQ(::link(path.c_str(), scene.File("b.nmg").c_str()), 0);
    }
    CRecordingCalls calls;
    calls.failing = c.failing;
    calls.skip = c.skip;
    calls.err = c.err;
    calls.pwriteBudget = c.pwriteBudget;
    Notice error;
    ASSERT_FALSE(WriteFileAtomically(path, NEW, &error, calls));
    const std::vector<std::string> names = c.hardLinked ? std::vector<std::string>{"a.nmg", "b.nmg"}
                                                        : std::vector<std::string>{"a.nmg"};
    EXPECT_EQ(EntriesOf(scene.work), names);
    if (!c.copyKept) {
        EXPECT_EQ(error, c.copyFailed ? SaveFailed(path, c.err, FileCause::CacheCopyFailed,
                                                   scene.cache + "/celvo")
                                      : SaveFailed(path, c.err));
        EXPECT_EQ(ReadBytes(path), OLD);
        EXPECT_TRUE(scene.Copies().empty());
        return;
    }
    const std::vector<std::string> copies = scene.Copies();
    ASSERT_EQ(copies.size(), 1u);
    const std::string copy = scene.cache + "/celvo/" + copies[0];
    EXPECT_EQ(error, SaveFailed(path, c.err, FileCause::System, "", copy));
    EXPECT_EQ(ReadBytes(copy), OLD);
    EXPECT_TRUE(copies[0].starts_with("a.nmg.")) << copies[0];
}

INSTANTIATE_TEST_SUITE_P(Save, SaveFault, testing::ValuesIn(FAULT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// In place, the space and the copy come before the first byte, and the copy goes last.
TEST(SaveOrder, InPlaceReservesAndCopiesBeforeWriting) {
    FaultScene scene;
    const std::string path = scene.File("a.nmg");
    WriteBytes(path, OLD);
    ASSERT_EQ(::link(path.c_str(), scene.File("b.nmg").c_str()), 0);
    CRecordingCalls calls;
    Notice error;
    ASSERT_TRUE(WriteFileAtomically(path, NEW, &error, calls)) << NoticeText(error);
    EXPECT_EQ(ReadBytes(scene.File("b.nmg")), NEW);
    const std::size_t reserved = calls.First("fallocate");
    const std::size_t copyOpened = calls.First("open");
    ASSERT_LT(copyOpened, calls.log.size());
    const int copy = calls.log[copyOpened].fd;
    const std::size_t copySynced = calls.First("fsync", copy);
    const std::size_t written = calls.First("pwrite");
    const std::size_t cut = calls.First("ftruncate");
    ASSERT_LT(written, calls.log.size());
    const int target = calls.log[written].fd;
    EXPECT_LT(reserved, copyOpened);
    EXPECT_LT(copySynced, written);
    EXPECT_LT(written, cut);
    EXPECT_LT(cut, calls.Last("fsync", target));
    EXPECT_LT(calls.Last("fsync", target), calls.First("unlink"));
    EXPECT_TRUE(scene.Copies().empty());
}

// A tmpfs of `size` bytes mounted on a fresh folder, filled up to the last block.
class CSmallDisk {
public:
    explicit CSmallDisk(const char* size) {
        const std::string options = std::string("size=") + size + ",mode=0755";
        if (::mount("tmpfs", m_dir.Path().c_str(), "tmpfs", 0, options.c_str()) != 0)
            m_reason = std::string("cannot mount a small tmpfs here: ") + std::strerror(errno);
    }
    ~CSmallDisk() {
        if (m_reason.empty())
            ::umount2(m_dir.Path().c_str(), MNT_DETACH);
    }
    const std::string& Unavailable() const { return m_reason; }
    std::string File(const std::string& name) const { return m_dir.File(name); }
    std::vector<std::string> Entries() const { return m_dir.Entries(); }
    void Fill() const {
        const int fd = ::open(File("filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const std::vector<char> block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }

private:
    TempDir m_dir;
    std::string m_reason;
};

// The crossword of the report: 255 x 255 cells saved onto itself under a 246-byte name, grown.
const std::string LONG_NAME = std::string(242, 'p') + ".nmg";
const std::vector<std::uint8_t> BIG_OLD = Pattern(200000, 3);
const std::vector<std::uint8_t> BIG_NEW = Pattern(260000, 4);

enum class FullDiskWay { Rename, InPlaceForAHardLink, InPlaceInAReadOnlyFolder };

void PrintTo(FullDiskWay way, std::ostream* os) {
    *os << int(way);
}

class SaveOnAFullDisk : public testing::TestWithParam<FullDiskWay> {};

TEST_P(SaveOnAFullDisk, ChangesNothing) {
    const FullDiskWay way = GetParam();
    if (!IsRoot() && way == FullDiskWay::InPlaceInAReadOnlyFolder)
        GTEST_SKIP() << "needs root to give the folder to the ordinary user";
    CSmallDisk disk("512k");
    if (!disk.Unavailable().empty())
        GTEST_SKIP() << disk.Unavailable();
    TempDir cacheDir;
    const std::string cache = cacheDir.File("cache");
    ::mkdir(cache.c_str(), 0700);
    const std::string path = disk.File(LONG_NAME);
    WriteBytes(path, BIG_OLD);
    std::vector<std::string> names{LONG_NAME, "filler"};
    if (way == FullDiskWay::InPlaceForAHardLink) {
        ASSERT_EQ(::link(path.c_str(), disk.File("second.nmg").c_str()), 0);
        names.push_back("second.nmg");
    }
    if (way == FullDiskWay::InPlaceInAReadOnlyFolder) {
        for (const std::string& p : {disk.File(""), path, cache, cacheDir.Path()})
            ASSERT_EQ(::chown(p.c_str(), OrdinaryUid(), OrdinaryGid()), 0) << p;
    }
    disk.Fill();
    if (way == FullDiskWay::InPlaceInAReadOnlyFolder) {
        ASSERT_EQ(::chmod(disk.File("").c_str(), 0555), 0);
    }
    const ChildRun run = RunInChild(way == FullDiskWay::InPlaceInAReadOnlyFolder, [&] {
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        Notice error;
        return WriteFileAtomically(path, BIG_NEW, &error) ? std::string("saved")
                                                          : NoticeLine(error);
    });
    ::chmod(disk.File("").c_str(), 0755);
    if (!run.ran)
        GTEST_SKIP() << run.text;
    EXPECT_EQ(run.text, NoticeLine(SaveFailed(path, ENOSPC)));
    EXPECT_TRUE(ReadBytes(path) == BIG_OLD);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(disk.Entries(), names);
    EXPECT_TRUE(EntriesOf(cache + "/celvo").empty());
}

INSTANTIATE_TEST_SUITE_P(Save, SaveOnAFullDisk,
                         testing::Values(FullDiskWay::Rename, FullDiskWay::InPlaceForAHardLink,
                                         FullDiskWay::InPlaceInAReadOnlyFolder),
                         [](const auto& info) {
                             switch (info.param) {
                             case FullDiskWay::Rename:
                                 return std::string("Rename");
                             case FullDiskWay::InPlaceForAHardLink:
                                 return std::string("InPlaceForAHardLink");
                             default:
                                 return std::string("InPlaceInAReadOnlyFolder");
                             }
                         });

// A temporary left by a killed save goes with the next save in its folder; one a living save holds
// and files that only look alike stay.
TEST(SaveLeftovers, NextSaveRemovesOnlyTheTemporariesOfKilledSaves) {
    FaultScene scene;
    const std::string left = ".celvo-0123456789ab.tmp", held = ".celvo-ba9876543210.tmp";
    const std::vector<std::string> alike{".celvo-0123456789AB.tmp", ".celvo-notes.tmp",
                                         "celvo-0123456789ab.tmp"};
    for (const std::string& name : alike)
        WriteBytes(scene.File(name), OLD);
    WriteBytes(scene.File(left), OLD);
    WriteBytes(scene.File(held), OLD);
    const int holder = ::open(scene.File(held).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const ChildRun run = RunInChild(false, [&] {
        Notice error;
        return WriteFileAtomically(scene.File("a.nmg"), NEW, &error) ? std::string("saved")
                                                                     : NoticeText(error);
    });
    ::close(holder);
    EXPECT_EQ(run.text, "saved");
    std::vector<std::string> expected = alike;
    expected.push_back(held);
    expected.push_back("a.nmg");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(EntriesOf(scene.work), expected);
}

// What a save killed at a random moment leaves, round after round: the file is always one of the
// contents saved, and no temporary outlives the next save. In place (a hard-linked file) a kill
// part-way can leave the file damaged, but never without a whole copy in the cache.
struct KillCase {
    const char* name;
    std::size_t nameLength;
    bool hardLinked;
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveKilled : public testing::TestWithParam<KillCase> {};

TEST_P(SaveKilled, LeavesAWholeFileAndNoTemporary) {
    constexpr int ROUNDS = 200;
    const KillCase& c = GetParam();
    FaultScene scene;
    const std::string path = scene.File(std::string(c.nameLength - 4, 'k') + ".nmg");
    const std::vector<std::uint8_t> first = Pattern(150000, 5), second = Pattern(60000, 6);
    WriteBytes(path, OLD);
    std::vector<std::string> names{path.substr(scene.work.size() + 1)};
    if (c.hardLinked) {
        ASSERT_EQ(::link(path.c_str(), scene.File("second-name").c_str()), 0);
        names.push_back("second-name");
        std::sort(names.begin(), names.end());
    }
    auto whole = [&](const std::vector<std::uint8_t>& bytes) {
        return bytes == OLD || bytes == first || bytes == second;
    };
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay(0, 6000);
    int damaged = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                WriteFileAtomically(path, i % 2 == 0 ? first : second, nullptr);
        }
        ::usleep(useconds_t(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::vector<std::uint8_t> now = ReadBytes(path);
        if (!whole(now)) {
            ASSERT_TRUE(c.hardLinked)
                << "round " << round << ": a partial file of " << now.size() << " bytes";
            const std::vector<std::string> copies = scene.Copies();
            ASSERT_EQ(copies.size(), 1u) << "round " << round;
            const std::vector<std::uint8_t> kept = ReadBytes(scene.cache + "/celvo/" + copies[0]);
            ASSERT_TRUE(whole(kept)) << "round " << round << ": the copy is partial";
            WriteBytes(path, kept); // as the user would, from the copy the save left
            ++damaged;
        }
        for (const std::string& copy : scene.Copies())
            std::filesystem::remove(scene.cache + "/celvo/" + copy);
        if (c.hardLinked) {
            ASSERT_EQ(ReadBytes(scene.File("second-name")), ReadBytes(path));
        }
    }
    Notice error;
    ASSERT_TRUE(WriteFileAtomically(path, NEW, &error)) << NoticeText(error);
    EXPECT_EQ(EntriesOf(scene.work), names);
    EXPECT_TRUE(scene.Copies().empty());
    if (damaged > 0)
        std::cout << damaged << " of " << ROUNDS << " kills left the file in place part-written"
                  << " with its copy\n";
}

INSTANTIATE_TEST_SUITE_P(Save, SaveKilled,
                         testing::Values(KillCase{"ShortName", 8, false},
                                         KillCase{"NameOf255Bytes", 255, false},
                                         KillCase{"HardLinkedInPlace", 8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
