// celvo-cli writes through the program's one save path: the cases that a command line meets.

#include "child_process.h"
#include "cli_call.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using namespace celvo;

namespace {

std::string Picture(const TempDir& dir) {
    auto cw = MakeBlank(3, 2, 0, 0, 3);
    SetRowCells(*cw, 0, "1x1");
    SetRowCells(*cw, 1, "22.");
    const std::string path = dir.File("in.nmg");
    EXPECT_TRUE(WriteCrosswordFile(*cw, path, nullptr));
    return path;
}

// Without the non-blocking open the command would wait for a reader for ever.
TEST(CliSave, OntoAFifoNobodyReadsFailsAtOnceWithTheReason) {
    TempDir dir;
    const std::string fifo = dir.File("fifo.nmg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const CliResult run = Call("calc", {Picture(dir), fifo});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err,
              "celvo-cli: Ошибка: Не удалось сохранить файл.\nФайл: " + fifo +
                  "\nПричина: Это именованный канал (FIFO), из которого никто не читает\n");
}

// The program as another user would run it (setpriv), over root's file that anyone may write in
// that user's own folder: the file stays root's, as a plain write would leave it.
TEST(CliSave, OverAFileOfAnotherOwnerKeepsItsOwner) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to run the program as another user";
    if (::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "setpriv is not installed";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    const std::string in = Picture(dir);
    const std::string work = dir.File("work");
    ASSERT_EQ(::mkdir(work.c_str(), 0755), 0);
    ASSERT_EQ(::chown(work.c_str(), OrdinaryUid(), OrdinaryGid()), 0);
    const std::string out = work + "/shared.nmg";
    WriteBytes(out, {'o', 'l', 'd'});
    ASSERT_EQ(::chmod(out.c_str(), 0666), 0);
    const std::string command = "XDG_CACHE_HOME=" + work +
                                "/cache setpriv --reuid=" + std::to_string(OrdinaryUid()) +
                                " --regid=" + std::to_string(OrdinaryGid()) + " --clear-groups " +
                                CELVO_CLI + " calc '" + in + "' '" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    CCrossword saved(out);
    EXPECT_EQ(saved.m_bInvalid, 0);
    EXPECT_EQ(saved.m_nLeftDepth, 2);
}

} // namespace
