#include "cli_call.h"
#include "cli_fixtures.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace celvo;

namespace {

TEST(CliCheck, SaysOkForGoodCluesAndPrintsTheMessageOtherwise) {
    TempDir dir;
    const CliResult good = Call("check", {Saved(dir, *FourByThreeCrossword(), "good.nmg")});
    EXPECT_EQ(good.code, 0);
    EXPECT_EQ(good.out, "OK\n");

    const CliResult bad = Call("check", {Saved(dir, *UnequalTotals(), "bad.nmg")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out, TOTALS_MESSAGE);

    WriteBytes(dir.File("junk.nmg"), std::vector<std::uint8_t>(10, 0));
    const CliResult junk = Call("check", {dir.File("junk.nmg")});
    EXPECT_EQ(junk.code, 1);
    EXPECT_EQ(junk.err, "celvo-cli: Неверный формат файла\n");
    EXPECT_EQ(Call("check", {}).code, USAGE_ERROR);
}

TEST(CliSolve, PrintsTheOutcomeAndTheGridAndSavesIt) {
    TempDir dir;
    const std::string in = Saved(dir, *FourByThreeCrossword(), "in.nmg");
    const CliResult run = Call("solve", {in, "--grid", "-o", dir.File("out.nmg")});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "Кроссворд решён!\nxxx1\nxxxx\n11xx\n");
    CCrossword saved(dir.File("out.nmg"));
    ASSERT_EQ(saved.m_bInvalid, 0);
    EXPECT_EQ(GridText(saved), (std::vector<std::string>{"xxx1", "xxxx", "11xx"}));
    EXPECT_EQ(saved.m_rowClues[2][0], (ClueEntry{2, 1}));
}

TEST(CliSolve, FailedSaveSaysWhichFileAndWhyAndFails) {
    TempDir dir;
    const std::string out = dir.File("no/such/folder/out.nmg");
    const CliResult run = Call("solve", {Saved(dir, *FourByThreeCrossword(), "in.nmg"), "-o", out});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "Кроссворд решён!\n");
    EXPECT_EQ(run.err, "celvo-cli: Ошибка: Не удалось сохранить файл.\nФайл: " + out +
                           "\nПричина: " + std::strerror(ENOENT) + "\n");
}

// With an English system (LANG=en_*) the notices are English, the facts the same.
TEST(CliSolve, SpeaksEnglishWhereTheSystemDoes) {
    TempDir dir;
    const std::string in = Saved(dir, *FourByThreeCrossword(), "in.nmg");
    EXPECT_EQ(Call("solve", {in}, UiLanguage::English).out, "The crossword is solved!\n");
    auto painted = FourByThreeCrossword();
    SetRowCells(*painted, 1, "1...");
    EXPECT_EQ(Call("solve", {Saved(dir, *painted, "painted.nmg")}, UiLanguage::English).out,
              "Error while solving the crossword in row 2.\n");
    WriteBytes(dir.File("bad.nmg"), std::vector<std::uint8_t>(74, 0));
    EXPECT_EQ(Call("info", {dir.File("bad.nmg")}, UiLanguage::English).err,
              "celvo-cli: Wrong file format\n");
    const std::string out = dir.File("no/such/folder/out.nmg");
    EXPECT_EQ(Call("solve", {in, "-o", out}, UiLanguage::English).err,
              "celvo-cli: Error: The file could not be saved.\nFile: " + out +
                  "\nReason: " + std::strerror(ENOENT) + "\n");
}

TEST(CliSolve, StartsFromTheStoredCells) {
    TempDir dir;
    auto painted = FourByThreeCrossword();
    SetRowCells(*painted, 1, "1...");
    const CliResult contradiction = Call("solve", {Saved(dir, *painted, "painted.nmg")});
    EXPECT_EQ(contradiction.code, 0);
    EXPECT_EQ(contradiction.out, "Ошибка при решении кроссворда в строке 2.\n");

    auto stuck = MakeBlank(2, 2, 1, 1);
    for (int i = 0; i < 2; ++i) {
        SetRowClues(*stuck, i, {{1, 1}});
        SetColumnClues(*stuck, i, {{1, 1}});
    }
    const CliResult stuckRun = Call("solve", {Saved(dir, *stuck, "stuck.nmg"), "--grid"});
    EXPECT_EQ(stuckRun.code, 0);
    EXPECT_EQ(stuckRun.out,
              "Больше кроссворд не изменяется.\nВведите дополнительные данные.\n..\n..\n");
}

TEST(CliSolve, RefusesCluesThatFailTheCheck) {
    TempDir dir;
    const CliResult run =
        Call("solve", {Saved(dir, *UnequalTotals(), "bad.nmg"), "-o", dir.File("out.nmg")});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, TOTALS_MESSAGE);
    EXPECT_TRUE(dir.Entries() == std::vector<std::string>{"bad.nmg"});
    for (const CliArgs& args : {CliArgs{}, CliArgs{"a", "b"}, CliArgs{"a", "-o"}, CliArgs{"-x"}})
        EXPECT_EQ(Call("solve", args).code, USAGE_ERROR);
}

} // namespace
