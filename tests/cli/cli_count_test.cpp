#include "cli_call.h"
#include "cli_fixtures.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "search_crosswords.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

CliResult Count(CCrossword& cw, CliArgs options = {}) {
    TempDir dir;
    options.insert(options.begin(), Saved(dir, cw));
    return Call("count", options);
}

} // namespace

TEST(CliCount, PrintsEachSolutionAsOfferedThenTheFinalMessageAndTheCount) {
    const auto cw = CheckerboardBlocks(1, 1);
    const CliResult grids = Count(*cw, {"--grid"});
    EXPECT_EQ(grids.code, 0);
    EXPECT_EQ(grids.out, "1x\nx1\n\nx1\n1x\n\nВсе решения найдены!\nsolutions=2\n");
    EXPECT_EQ(Count(*cw).out, "Все решения найдены!\nsolutions=2\n");
}

TEST(CliCount, MaxStopsAtThatSolutionWithoutAFinalMessage) {
    const CliResult run = Count(*CheckerboardBlocks(1, 2), {"--max", "3", "--grid"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "1xx1x\nx1xx1\n\nx1x1x\n1xxx1\n\n1xxx1\nx1x1x\n\nsolutions=3\n");
    EXPECT_EQ(Count(*CheckerboardBlocks(1, 2), {"--max", "4"}).out, "solutions=4\n");
    EXPECT_EQ(Count(*CheckerboardBlocks(1, 2), {"--max", "5"}).out,
              "Все решения найдены!\nsolutions=4\n");
}

// Only a failed clue check fails the command; a contradiction is an answer about the crossword.
TEST(CliCount, ReportsTheOutcomesOfTheFirstPropagation) {
    struct Case {
        std::unique_ptr<CCrossword> crossword;
        const char* out;
        int code;
    };
    Case cases[] = {
        {FromPicture({"11", "1."}, 2, true),
         "11\n1x\n\nЕдинственное решение найдено\nsolutions=1\n", 0},
        {FromPicture({"1.", ".1"}, 2, false),
         "1x\nx1\n\nЕдинственное решение найдено\nsolutions=1\n", 0},
        {FromPicture({"1.", "1."}, 2, true),
         "Ошибка при решении кроссворда в строке 1.\nsolutions=0\n", 0},
        {nullptr,
         "Ошибка: Различные суммы чисел для цвета №1.\n Значения: слева - 3, сверху - "
         "2\nsolutions=0\n",
         1},
    };
    // A user's wrong cell contradicts the first row; a wrong number breaks the totals.
    SetRowCells(*cases[2].crossword, 0, "xx");
    cases[3].crossword = CheckerboardBlocks(1, 1);
    SetRowClues(*cases[3].crossword, 0, {{2, 1}});
    for (const Case& c : cases) {
        const CliResult run = Count(*c.crossword, {"--grid"});
        EXPECT_EQ(run.code, c.code) << c.out;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(CliCount, CountsPastSixteenBits) {
    // 2^16 solutions, which a 16-bit count would read as none.
    EXPECT_EQ(Count(*CheckerboardBlocks(4, 4)).out, "Все решения найдены!\nsolutions=65536\n");
}

TEST(CliCount, RefusesBadArgumentsAndBadFiles) {
    TempDir dir;
    const std::string file = Saved(dir, *CheckerboardBlocks(1, 1));
    for (const CliArgs& args : std::vector<CliArgs>{{},
                                                    {"--grid"},
                                                    {file, "--max"},
                                                    {file, "--max", "0"},
                                                    {file, "--max", "x2"},
                                                    {file, "--max", "-1"},
                                                    {file, "--all"},
                                                    {file, file}})
        EXPECT_EQ(Call("count", args).code, USAGE_ERROR) << args.size();
    WriteBytes(dir.File("bad.nmg"), std::vector<std::uint8_t>(10, 0));
    const CliResult bad = Call("count", {dir.File("bad.nmg")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err, "celvo-cli: Неверный формат файла\n");
}

// --verbose speaks only when the search fell back from the satisfiability solver: here it did
// not, so the output is what it is without the option.
TEST(CliCount, VerboseChangesNothingWhereTheSearchKeptItsSolver) {
    const auto cw = CheckerboardBlocks(1, 2);
    const CliResult plain = Count(*cw, {"--max", "3"});
    const CliResult verbose = Count(*cw, {"--max", "3", "--verbose"});
    EXPECT_EQ(verbose.code, 0);
    EXPECT_EQ(verbose.out, plain.out);
    EXPECT_EQ(verbose.err, "");
    EXPECT_EQ(Call("count", {"--verbose", "--verbose", "x.nmg"}).code, USAGE_ERROR);
}
