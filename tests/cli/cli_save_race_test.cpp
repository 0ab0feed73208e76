// celvo-cli saving a hard-linked 255 x 255 crossword in place while it is killed at random moments
// or while another celvo-cli saves the same file: once opened, the file is always one whole
// content saved, byte for byte, and no journal outlives that open.

#include "cli_call.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "model/journal_format.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace celvo;

namespace {

const std::string BUSY_REASON = "Причина: Этот файл сейчас сохраняет другая программа\n";

// Starts celvo-cli with `args`, its output thrown away and its errors into `errFd` (else thrown
// away too).
pid_t Start(const std::vector<std::string>& args, int errFd = -1) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(errFd >= 0 ? errFd : null, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(CELVO_CLI)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(CELVO_CLI, argv.data());
    const std::string why = std::string("cannot run celvo-cli: ") + std::strerror(errno) + "\n";
    static_cast<void>(::write(STDERR_FILENO, why.data(), why.size()));
    ::_exit(127);
}

int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string ReadAll(int fd) {
    std::string text;
    char block[4096];
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;)
        text.append(block, std::size_t(n));
    return text;
}

// Two 255 x 255 16-colour pictures to save, over a hard-linked crossword file that holds a third,
// and the saver's own cache folder for the journals.
struct SaveRace {
    SaveRace() {
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        std::mt19937 rng(25);
        for (const char* name : {"target.nmg", "calc-in.nmg", "convert-in.nmg"}) {
            auto cw = FromPicture(RandomPicture(rng, 255, 255, 16, 60), 16);
            EXPECT_TRUE(WriteCrosswordFile(*cw, dir.File(name), nullptr));
        }
        EXPECT_EQ(::link(target.c_str(), other.c_str()), 0);
        // What each command writes, from a run onto a file of its own.
        for (int i = 0; i < 2; ++i) {
            const std::string out = dir.File("expected" + std::to_string(i) + ".nmg");
            EXPECT_EQ(Wait(Start(Command(i, out))), 0);
            written[i] = ReadBytes(out);
        }
        EXPECT_NE(written[0], written[1]);
        EXPECT_NE(ReadBytes(target), written[0]);
    }
    ~SaveRace() { ::unsetenv("XDG_CACHE_HOME"); }
    // `calc` for 0, `convert` for 1, onto `out`.
    std::vector<std::string> Command(int which, const std::string& out) const {
        return which == 0 ? std::vector<std::string>{"calc", dir.File("calc-in.nmg"), out}
                          : std::vector<std::string>{"convert", dir.File("convert-in.nmg"), out};
    }
    // No journal, nor anything else, in the cache folder.
    bool CacheIsEmpty() const {
        std::error_code ignored;
        return std::filesystem::directory_iterator(cache + "/celvo", ignored) ==
               std::filesystem::directory_iterator();
    }

    TempDir dir;
    std::string cache = dir.File("cache");
    std::string target = dir.File("target.nmg");
    std::string other = dir.File("other-name.nmg");
    std::vector<std::uint8_t> written[2];
};

// Waits until the save of `child` has begun its journal (true), or the child has ended.
bool AwaitJournal(pid_t child, const std::string& journal) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::access(journal.c_str(), F_OK) != 0) {
        siginfo_t info{};
        if (::waitid(P_PID, id_t(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == child)
            return false;
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
    }
    return true;
}

TEST(CliSaveInPlace, KilledAtAnyMomentLeavesTheOldOrTheNewContentOnceOpened) {
    constexpr int ROUNDS = 500;
    SaveRace race;
    struct stat st {};
    ASSERT_EQ(::stat(race.target.c_str(), &st), 0);
    const std::string journal = race.cache + "/celvo/" + JournalName(st.st_dev, st.st_ino);
    // Half the kills fall anywhere in a run, from its start to a little past its usual end; the
    // other half within a few milliseconds of the journal's appearance, where a save is at its
    // most fragile.
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(Wait(Start(race.Command(i % 2, race.target))), 0);
    const auto run = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::steady_clock::now() - began) /
                     4;
    std::mt19937 random(500);
    std::uniform_int_distribution<long> delay(0, run.count() * 6 / 5);
    std::uniform_int_distribution<long> delayInSave(0, 3000);
    int killed = 0, leftJournal = 0, rolledBack = 0;
    std::vector<std::uint8_t> before = ReadBytes(race.target);
    for (int round = 0; round < ROUNDS; ++round) {
        const int which = round % 2;
        const pid_t child = Start(race.Command(which, race.target));
        if (round % 4 < 2)
            ::usleep(useconds_t(delay(random)));
        else if (AwaitJournal(child, journal))
            ::usleep(useconds_t(delayInSave(random)));
        ::kill(child, SIGKILL);
        killed += Wait(child) == -SIGKILL;
        leftJournal += ::access(journal.c_str(), F_OK) == 0;
        const CliResult opened = Call("info", {race.target});
        ASSERT_EQ(opened.code, 0) << "round " << round << ": " << opened.err;
        rolledBack += opened.err.find("Сохранение файла было прервано") != std::string::npos;
        const std::vector<std::uint8_t> now = ReadBytes(race.target);
        ASSERT_TRUE(now == before || now == race.written[which])
            << "round " << round << ": " << now.size() << " bytes of neither content";
        ASSERT_EQ(ReadBytes(race.other), now) << "round " << round;
        ASSERT_TRUE(race.CacheIsEmpty()) << "round " << round;
        before = now;
    }
    std::cout << killed << " of " << ROUNDS << " runs killed, " << leftJournal
              << " leaving a journal, " << rolledBack << " rolled back at the next open\n";
}

TEST(CliSaveInPlace, TwoSavesAtOnceLeaveOneOfTheirContents) {
    constexpr int ROUNDS = 200;
    SaveRace race;
    int refused = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        int pipes[2][2];
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(::pipe2(pipes[i], O_CLOEXEC), 0);
        }
        for (int i = 0; i < 2; ++i)
            children[i] = Start(race.Command(i, race.target), pipes[i][1]);
        int codes[2];
        std::string errors[2];
        for (int i = 0; i < 2; ++i) {
            ::close(pipes[i][1]);
            errors[i] = ReadAll(pipes[i][0]);
            ::close(pipes[i][0]);
            codes[i] = Wait(children[i]);
        }
        const std::vector<std::uint8_t> now = ReadBytes(race.target);
        const int kept = now == race.written[0] ? 0 : now == race.written[1] ? 1 : -1;
        ASSERT_GE(kept, 0) << "round " << round << ": " << now.size() << " bytes of neither input";
        EXPECT_EQ(codes[kept], 0) << "round " << round << ": " << errors[kept];
        for (int i = 0; i < 2; ++i) {
            // A save is either done or refused because the other was saving.
            if (codes[i] != 0) {
                EXPECT_EQ(codes[i], 1) << "round " << round;
                EXPECT_TRUE(errors[i].ends_with(BUSY_REASON)) << "round " << round << errors[i];
                ++refused;
            } else {
                EXPECT_EQ(errors[i], "") << "round " << round;
            }
        }
        ASSERT_EQ(ReadBytes(race.other), now);
        ASSERT_TRUE(race.CacheIsEmpty()) << "round " << round;
    }
    std::cout << refused << " of " << 2 * ROUNDS << " saves refused\n";
}

// While another program holds the file, the save waits its few seconds and is refused, saying
// so, with the file as it was.
TEST(CliSaveInPlace, SaveIsRefusedWhileAnotherProgramKeepsSavingTheFile) {
    SaveRace race;
    const std::vector<std::uint8_t> before = ReadBytes(race.target);
    const int holder = ::open(race.target.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const CliResult run = Call("calc", {race.dir.File("calc-in.nmg"), race.target});
    ::close(holder);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "celvo-cli: Ошибка: Не удалось сохранить файл.\nФайл: " + race.target +
                           "\n" + BUSY_REASON);
    EXPECT_TRUE(ReadBytes(race.target) == before);
    EXPECT_TRUE(race.CacheIsEmpty());
}

} // namespace
