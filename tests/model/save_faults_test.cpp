// Saves that meet a fault on the way: a system call that fails, a full disk, a kill. Whatever
// happens, the old file is either untouched or completely replaced.

#include "child_process.h"
#include "model/atomic_file.h"
#include "model/file_calls.h"
#include "model/journal_rollback.h"
#include "notice_fixtures.h"
#include "save_fault_scene.h"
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

TEST(SaveOrder, ReplacementIsSyncedBeforeItsRenameAndTheFolderAfter) {
    FaultScene scene;
    const std::string path = scene.File("a.nmg");
    WriteBytes(path, OLD);
    CRecordingCalls calls;
    Notice error;
    ASSERT_TRUE(WriteFileAtomically(path, NEW, &error, calls)) << NoticeLine(error);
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
    ASSERT_TRUE(WriteFileAtomically(path, NEW, &error, calls)) << NoticeLine(error);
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
    ASSERT_TRUE(WriteFileAtomically(path, NEW, &error, calls)) << NoticeLine(error);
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
    // The save failed part-way and could not put the old content back at once: its journal
    // stays, named, for the next open to roll back.
    bool journalKept;
    bool copyFailed = false; // the journal could not be made, so nothing was written
    int times = 1 << 30;
    // The file is left torn for the open to roll back; else the put-back got as far as the
    // content, and the open only removes the journal.
    bool tornUntilOpened = false;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// The fsyncs of a save in place: the journal's content, its header, the cache folder, the file.
constexpr int TARGET_FSYNC = 3;

const FaultCase FAULT_CASES[] = {
    {"RenameFails", false, "rename", 0, SIZE_MAX, EIO, false},
    {"NamingTheNewFileFails", false, "link", 0, SIZE_MAX, EIO, false},
    {"SyncOfTheNewFileFails", false, "fsync", 0, SIZE_MAX, EIO, false},
    {"WriteOfTheNewFileFails", false, "write", 0, SIZE_MAX, ENOSPC, false},
    {"NoSpaceToReserve", true, "fallocate", 0, SIZE_MAX, ENOSPC, false},
    {"JournalCannotBeCreated", true, "open", 0, SIZE_MAX, EACCES, false, true},
    {"JournalCannotBeSynced", true, "fsync", 0, SIZE_MAX, EIO, false, true},
    {"JournalHeaderCannotBeSynced", true, "fsync", 1, SIZE_MAX, EIO, false, true},
    {"WriteInPlaceFailsPartWay", true, "", 0, 1000, EIO, true, false, 1 << 30, true},
    {"TruncateFails", true, "ftruncate", 0, SIZE_MAX, EIO, true},
    {"SyncAfterWritingInPlaceFails", true, "fsync", TARGET_FSYNC, SIZE_MAX, EIO, true},
    // The old content goes back at once when the system lets it.
    {"SyncAfterWritingInPlaceFailsOnce", true, "fsync", TARGET_FSYNC, SIZE_MAX, EIO, false, false,
     1},
};

class SaveFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SaveFault, KeepsTheOldFileOrItsJournalForTheNextOpen) {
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
    calls.times = c.times;
    calls.err = c.err;
    calls.pwriteBudget = c.pwriteBudget;
    Notice error;
    ASSERT_FALSE(WriteFileAtomically(path, NEW, &error, calls));
    const std::vector<std::string> names = c.hardLinked ? std::vector<std::string>{"a.nmg", "b.nmg"}
                                                        : std::vector<std::string>{"a.nmg"};
    EXPECT_EQ(EntriesOf(scene.work), names);
    if (!c.journalKept) {
        EXPECT_EQ(error, c.copyFailed ? SaveFailed(path, c.err, FileCause::CacheCopyFailed,
                                                   scene.cache + "/celvo")
                                      : SaveFailed(path, c.err));
        EXPECT_EQ(ReadBytes(path), OLD);
        EXPECT_TRUE(scene.Copies().empty());
        return;
    }
    const std::vector<std::string> journals = scene.Copies();
    ASSERT_EQ(journals.size(), 1u);
    const std::string journal = scene.cache + "/celvo/" + journals[0];
    EXPECT_EQ(error, SaveFailed(path, c.err, FileCause::System, "", journal));
    // Opening the file by its other name finds the journal all the same.
    Notice told;
    EXPECT_EQ(RollBackInterruptedSave(scene.File("b.nmg"), &told),
              c.tornUntilOpened ? JournalOutcome::RolledBack : JournalOutcome::Removed);
    EXPECT_EQ(told, c.tornUntilOpened ? RolledBack(scene.File("b.nmg")) : Notice());
    EXPECT_EQ(ReadBytes(path), OLD);
    EXPECT_TRUE(scene.Copies().empty());
}

INSTANTIATE_TEST_SUITE_P(Save, SaveFault, testing::ValuesIn(FAULT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The journal is whole and synced, header last, before the file's first byte changes; the file is
// synced before the journal goes; the lock is taken before anything else.
TEST(SaveOrder, InPlaceSyncsTheJournalBeforeWritingAndTheFileBeforeRemovingIt) {
    FaultScene scene;
    const std::string path = scene.File("a.nmg");
    WriteBytes(path, OLD);
    ASSERT_EQ(::link(path.c_str(), scene.File("b.nmg").c_str()), 0);
    CRecordingCalls calls;
    Notice error;
    ASSERT_TRUE(WriteFileAtomically(path, NEW, &error, calls)) << NoticeLine(error);
    EXPECT_EQ(ReadBytes(scene.File("b.nmg")), NEW);
    const std::size_t written = calls.First("pwrite");
    ASSERT_LT(written, calls.log.size());
    const int target = calls.log[written].fd;
    std::size_t opened = calls.log.size();
    for (std::size_t i = 0; i < calls.log.size(); ++i)
        if (calls.log[i].op == "open" && calls.log[i].name.ends_with(".journal"))
            opened = i;
    ASSERT_LT(opened, calls.log.size()) << "no journal";
    const int journal = calls.log[opened].fd;
    const std::size_t contentSynced = calls.First("fsync", journal);
    const std::size_t headerWritten = calls.Last("write", journal);
    const std::size_t headerSynced = calls.Last("fsync", journal);
    const std::size_t removed = calls.First("unlink");
    EXPECT_LT(calls.First("flock", target), calls.First("fallocate"));
    EXPECT_LT(calls.First("fallocate"), opened);
    EXPECT_LT(contentSynced, headerWritten);
    EXPECT_LT(headerWritten, headerSynced);
    // The folder, so that the journal's name is there too.
    const bool folderSynced =
        std::any_of(calls.log.begin() + long(headerSynced), calls.log.begin() + long(written),
                    [&](const RecordedCall& c) {
                        return c.op == "fsync" && c.fd != journal && c.fd != target;
                    });
    EXPECT_TRUE(folderSynced);
    EXPECT_LT(headerSynced, written);
    EXPECT_LT(written, calls.First("ftruncate"));
    ASSERT_LT(removed, calls.log.size());
    EXPECT_TRUE(calls.log[removed].name.ends_with(".journal"));
    EXPECT_LT(calls.Last("fsync", target), removed);
    EXPECT_TRUE(scene.Copies().empty());
}

// A save that finds the file's lock taken waits, then gives up without touching the file.
TEST(SaveLock, SecondSaveInPlaceIsRefusedWhileAnotherHoldsTheFile) {
    FaultScene scene;
    const std::string path = scene.File("a.nmg");
    WriteBytes(path, OLD);
    ASSERT_EQ(::link(path.c_str(), scene.File("b.nmg").c_str()), 0);
    const int holder = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    CRecordingCalls calls;
    Notice error;
    EXPECT_FALSE(WriteFileAtomically(path, NEW, &error, calls));
    EXPECT_EQ(error, SaveFailed(path, EWOULDBLOCK, FileCause::SavedElsewhere));
    EXPECT_EQ(ReadBytes(path), OLD);
    EXPECT_TRUE(scene.Copies().empty());
    ::close(holder);
    EXPECT_TRUE(WriteFileAtomically(path, NEW, &error, calls)) << NoticeLine(error);
    EXPECT_EQ(ReadBytes(scene.File("b.nmg")), NEW);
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
                                                                     : NoticeLine(error);
    });
    ::close(holder);
    EXPECT_EQ(run.text, "saved");
    std::vector<std::string> expected = alike;
    expected.push_back(held);
    expected.push_back("a.nmg");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(EntriesOf(scene.work), expected);
}

// What a save killed at a random moment leaves, round after round: once the file is opened it is
// always one of the contents saved, and no temporary outlives the next save nor a journal the
// next open. In place (a hard-linked file) a kill part-way leaves the file torn until that open.
struct KillCase {
    const char* name;
    std::size_t nameLength;
    bool hardLinked;
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveKilled : public testing::TestWithParam<KillCase> {};

TEST_P(SaveKilled, LeavesAWholeFileOnceOpenedAndNoTemporary) {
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
    int rolledBack = 0;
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
        const JournalOutcome opened = RollBackInterruptedSave(path);
        ASSERT_TRUE(c.hardLinked || opened == JournalOutcome::None) << "round " << round;
        rolledBack += opened == JournalOutcome::RolledBack;
        const std::vector<std::uint8_t> now = ReadBytes(path);
        ASSERT_TRUE(whole(now)) << "round " << round << ": a partial file of " << now.size()
                                << " bytes";
        ASSERT_TRUE(scene.Copies().empty()) << "round " << round;
        if (c.hardLinked) {
            ASSERT_EQ(ReadBytes(scene.File("second-name")), now);
        }
    }
    Notice error;
    ASSERT_TRUE(WriteFileAtomically(path, NEW, &error)) << NoticeLine(error);
    EXPECT_EQ(EntriesOf(scene.work), names);
    EXPECT_TRUE(scene.Copies().empty());
    if (rolledBack > 0)
        std::cout << rolledBack << " of " << ROUNDS << " kills left the file part-written until"
                  << " it was opened\n";
}

INSTANTIATE_TEST_SUITE_P(Save, SaveKilled,
                         testing::Values(KillCase{"ShortName", 8, false},
                                         KillCase{"NameOf255Bytes", 255, false},
                                         KillCase{"HardLinkedInPlace", 8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
