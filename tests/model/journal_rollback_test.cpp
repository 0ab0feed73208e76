// The journal a save in place leaves when it is cut short, and what the next open (or the
// window's start) makes of it.

#include "child_process.h"
#include "model/atomic_file.h"
#include "model/journal_rollback.h"
#include "notice_fixtures.h"
#include "save_fault_scene.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <unistd.h>

using namespace celvo;

namespace {

// What a save in place of NEW over OLD leaves behind, made with a fault at the right call.
enum class Left {
    TornFile,          // killed after writing a part: the file is neither content
    FinishedFile,      // killed after syncing the file, before the journal went
    IncompleteJournal, // killed before the journal's header was synced: the file untouched
};

// A hard-linked "a.nmg" (other name "b.nmg") in `scene`, and the journal a save left, by `left`.
std::string LeaveJournal(const FaultScene& scene, Left left) {
    const std::string path = scene.File("a.nmg");
    WriteBytes(path, OLD);
    EXPECT_EQ(::link(path.c_str(), scene.File("b.nmg").c_str()), 0);
    CRecordingCalls calls;
    if (left == Left::FinishedFile)
        calls.failing = "unlink";
    else
        calls.pwriteBudget = 1000; // and no put-back either
    WriteFileAtomically(path, NEW, nullptr, calls);
    const std::vector<std::string> journals = scene.Copies();
    EXPECT_EQ(journals.size(), 1u);
    const std::string journal = journals.empty() ? "" : scene.cache + "/celvo/" + journals[0];
    if (left == Left::IncompleteJournal) {
        // The header is the last thing written: a save killed before it leaves none.
        const int fd = ::open(journal.c_str(), O_WRONLY | O_CLOEXEC);
        const std::vector<std::uint8_t> zeros(16, 0);
        EXPECT_EQ(::pwrite(fd, zeros.data(), zeros.size(), 0), 16);
        ::close(fd);
        WriteBytes(path, OLD);
    }
    return journal;
}

struct OpenCase {
    const char* name;
    Left left;
    JournalOutcome outcome;
    bool oldContent; // else the new
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

const OpenCase OPEN_CASES[] = {
    {"TornFileGetsItsOldContentBack", Left::TornFile, JournalOutcome::RolledBack, true},
    {"FinishedSaveKeepsItsNewContent", Left::FinishedFile, JournalOutcome::Removed, false},
    {"IncompleteJournalGoesAndTheFileStays", Left::IncompleteJournal, JournalOutcome::Removed,
     true},
};

class OpenAfterAKilledSave : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenAfterAKilledSave, LeavesAWholeFileAndNoJournal) {
    const OpenCase& c = GetParam();
    FaultScene scene;
    LeaveJournal(scene, c.left);
    Notice told;
    EXPECT_EQ(RollBackInterruptedSave(scene.File("a.nmg"), &told), c.outcome);
    EXPECT_EQ(told,
              c.outcome == JournalOutcome::RolledBack ? RolledBack(scene.File("a.nmg")) : Notice());
    EXPECT_EQ(ReadBytes(scene.File("b.nmg")), c.oldContent ? OLD : NEW);
    EXPECT_TRUE(scene.Copies().empty());
    // Settled once: the next open finds nothing to do.
    EXPECT_EQ(RollBackInterruptedSave(scene.File("a.nmg")), JournalOutcome::None);
}

INSTANTIATE_TEST_SUITE_P(Journal, OpenAfterAKilledSave, testing::ValuesIn(OPEN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The journal names the file by path and identity: once that path leads elsewhere the file is
// gone for it, and the journal stays as it is, whatever name the file is opened by.
TEST(Journal, OfAFileThatMovedAwayIsLeftAlone) {
    FaultScene scene;
    const std::string journal = LeaveJournal(scene, Left::TornFile);
    const std::vector<std::uint8_t> torn = ReadBytes(scene.File("a.nmg"));
    ASSERT_EQ(::rename(scene.File("a.nmg").c_str(), scene.File("c.nmg").c_str()), 0);
    EXPECT_EQ(RollBackInterruptedSave(scene.File("b.nmg")), JournalOutcome::None);
    EXPECT_EQ(RollBackInterruptedSaves(), std::vector<Notice>{});
    EXPECT_EQ(ReadBytes(scene.File("b.nmg")), torn);
    EXPECT_EQ(scene.Copies().size(), 1u);
}

TEST(Journal, OfAnotherUserIsLeftAlone) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give the journal to another user";
    FaultScene scene;
    const std::string journal = LeaveJournal(scene, Left::TornFile);
    const std::vector<std::uint8_t> torn = ReadBytes(scene.File("a.nmg"));
    ASSERT_EQ(::chown(journal.c_str(), OrdinaryUid(), OrdinaryGid()), 0);
    EXPECT_EQ(RollBackInterruptedSave(scene.File("a.nmg")), JournalOutcome::None);
    EXPECT_EQ(RollBackInterruptedSaves(), std::vector<Notice>{});
    EXPECT_EQ(ReadBytes(scene.File("a.nmg")), torn);
    EXPECT_EQ(scene.Copies().size(), 1u);
}

// At start-up every journal no living save holds is settled; one a living save holds (its lock
// taken) stays, and so does the file it is writing.
TEST(Journal, StartUpRollsBackWhatNoLivingSaveHolds) {
    FaultScene scene;
    const std::string journal = LeaveJournal(scene, Left::TornFile);
    const std::vector<std::uint8_t> torn = ReadBytes(scene.File("a.nmg"));
    const int held = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(RollBackInterruptedSaves(), std::vector<Notice>{});
    EXPECT_EQ(ReadBytes(scene.File("a.nmg")), torn);
    ::close(held);

    const std::vector<Notice> told = RollBackInterruptedSaves();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], RolledBack(scene.File("a.nmg")));
    EXPECT_EQ(ReadBytes(scene.File("a.nmg")), OLD);
    EXPECT_TRUE(scene.Copies().empty());
}

TEST(Journal, StartUpRemovesAnIncompleteJournal) {
    FaultScene scene;
    LeaveJournal(scene, Left::IncompleteJournal);
    EXPECT_EQ(RollBackInterruptedSaves(), std::vector<Notice>{});
    EXPECT_EQ(ReadBytes(scene.File("a.nmg")), OLD);
    EXPECT_TRUE(scene.Copies().empty());
}

// A save that finds the journal of a killed one puts the old content back before it journals
// the file's content as its own old one: the next rollback must never bring back a torn file.
TEST(Journal, NextSaveSettlesItBeforeWriting) {
    FaultScene scene;
    LeaveJournal(scene, Left::TornFile);
    CRecordingCalls calls;
    // The put-back of the old content goes through, then the new write stops part-way and cannot
    // be undone: the new journal stays.
    calls.pwriteBudget = OLD.size() + 1000;
    Notice error;
    ASSERT_FALSE(WriteFileAtomically(scene.File("a.nmg"), Pattern(7000, 9), &error, calls));
    EXPECT_EQ(RollBackInterruptedSave(scene.File("a.nmg")), JournalOutcome::RolledBack);
    EXPECT_EQ(ReadBytes(scene.File("a.nmg")), OLD);
}

} // namespace
