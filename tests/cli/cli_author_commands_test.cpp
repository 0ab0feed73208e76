#include "cli_call.h"
#include "cli_fixtures.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "search_crosswords.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using namespace celvo;

namespace {

// The overlap solver settles two cells of it; complete line logic solves it.
const std::vector<std::string> COMPLETE_ONLY = {".12..", "11.1.", "1.1.2", "..2.1"};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(CliSolveComplete, SolvesWhereTheOverlapSolverStallsAndKeepsPlainSolveAsItWas) {
    TempDir dir;
    const std::string in = Saved(dir, *FromPicture(COMPLETE_ONLY, 3, true), "in.nmg");
    const CliResult complete =
        Call("solve", {in, "--complete", "--grid", "-o", dir.File("out.nmg")});
    EXPECT_EQ(complete.code, 0);
    EXPECT_EQ(complete.out, "Кроссворд решён!\nx12xx\n11x1x\n1x1x2\nxx2x1\n");
    CCrossword saved(dir.File("out.nmg"));
    EXPECT_EQ(GridText(saved), (std::vector<std::string>{"x12xx", "11x1x", "1x1x2", "xx2x1"}));

    const CliResult overlap = Call("solve", {in, "--grid"});
    EXPECT_EQ(overlap.out, "Больше кроссворд не изменяется.\nВведите дополнительные данные.\n"
                           ".....\n.1...\n.....\n.x...\n");
}

TEST(CliSolveComplete, ReportsAContradictionAndFaultyCluesLikeSolve) {
    TempDir dir;
    auto painted = FourByThreeCrossword();
    SetRowCells(*painted, 1, "1...");
    const CliResult run = Call("solve", {Saved(dir, *painted, "painted.nmg"), "--complete"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "Ошибка при решении кроссворда в строке 2.\n");
    const CliResult bad = Call("solve", {Saved(dir, *UnequalTotals(), "bad.nmg"), "--complete"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out, TOTALS_MESSAGE);
}

TEST(CliHint, PrintsTheLineTheCountAndTheGrid) {
    TempDir dir;
    auto cw = FromPicture({"11111", "1....", "1....", "1....", "1...."}, 2, true);
    const CliResult first = Call("hint", {Saved(dir, *cw, "a.nmg")});
    EXPECT_EQ(first.code, 0);
    EXPECT_EQ(first.out, "line=row 1\nsettled=5\n11111\n.....\n.....\n.....\n.....\n");
    SetRowCells(*cw, 0, "11111");
    const CliResult second = Call("hint", {Saved(dir, *cw, "b.nmg")});
    EXPECT_EQ(second.out, "line=column 1\nsettled=4\n11111\n1....\n1....\n1....\n1....\n");
}

TEST(CliHint, ContradictionFailsAndNoAdvanceSaysWhatSolveWould) {
    TempDir dir;
    auto painted = FourByThreeCrossword();
    SetRowCells(*painted, 1, "1...");
    const CliResult contradiction = Call("hint", {Saved(dir, *painted, "painted.nmg")});
    EXPECT_EQ(contradiction.code, 1);
    EXPECT_EQ(contradiction.out, "Ошибка при решении кроссворда в строке 2.\n");

    const CliResult stuck = Call("hint", {Saved(dir, *CheckerboardBlocks(1, 1), "stuck.nmg")});
    EXPECT_EQ(stuck.code, 0);
    EXPECT_EQ(stuck.out, "Больше кроссворд не изменяется.\nВведите дополнительные данные.\n");

    EXPECT_EQ(Call("hint", {Saved(dir, *UnequalTotals(), "bad.nmg")}).out, TOTALS_MESSAGE);
    EXPECT_EQ(Call("hint", {}).code, USAGE_ERROR);
    EXPECT_EQ(Call("hint", {"a", "--grid"}).code, USAGE_ERROR);
}

TEST(CliRate, PrintsTheTextOrOneJsonObject) {
    TempDir dir;
    const std::string easy = Saved(dir, *FourByThreeCrossword(), "easy.nmg");
    const CliResult text = Call("rate", {easy});
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.out, "Решение единственное.\n"
                        "Логика строк решает кроссворд с пустого поля.\n"
                        "Сложность: проходов логики строк 2, проб 0, узлов перебора 0.\n"
                        "Оценка: лёгкий.\n");
    const CliResult json = Call("rate", {"--json", easy});
    EXPECT_EQ(json.code, 0);
    EXPECT_EQ(json.out, "{\"solutions\": 1, \"line_solvable\": true, \"open_after_lines\": 0, "
                        "\"probe_solvable\": true, \"passes\": 2, \"probes\": 0, \"nodes\": 0, "
                        "\"difficulty\": \"easy\", \"differing\": []}\n");

    const CliResult bad = Call("rate", {Saved(dir, *UnequalTotals(), "bad.nmg")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out, TOTALS_MESSAGE);
    // With --json the fault is an object a script reads, and the words go to stderr.
    const CliResult badJson = Call("rate", {dir.File("bad.nmg"), "--json"});
    EXPECT_EQ(badJson.code, 1);
    EXPECT_EQ(badJson.out,
              "{\"fault\": \"totals differ\", \"colour\": 1, \"left\": 3, \"top\": 2}\n");
    EXPECT_EQ(badJson.err, "celvo-cli: " + std::string(TOTALS_MESSAGE));
    WriteBytes(dir.File("junk.nmg"), std::vector<std::uint8_t>(10, 0));
    EXPECT_EQ(Call("rate", {dir.File("junk.nmg")}).code, 1);
    EXPECT_EQ(Call("rate", {easy, "--grid"}).code, USAGE_ERROR);
    EXPECT_EQ(Call("rate", {easy, "--json", "--json"}).code, USAGE_ERROR);
}

TEST(CliRate, DifferingCellsAreWhereTheFirstTwoGridsOfCountDiffer) {
    TempDir dir;
    std::mt19937 rng(1905);
    int ambiguous = 0;
    for (int trial = 0; trial < 30; ++trial) {
        const int colors = 2 + trial % 3;
        const std::string file =
            Saved(dir, *FromPicture(RandomPicture(rng, 6, 7, colors, 50), colors, true), "r.nmg");
        const std::vector<std::string> count =
            Lines(Call("count", {file, "--max", "2", "--grid"}).out);
        // Two grids of six rows, each followed by an empty line, then the message and the count.
        if (count.back() != "solutions=2")
            continue;
        ++ambiguous;
        std::string expected = "[";
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 7; ++c) {
                if (count[r][c] != count[7 + r][c])
                    expected += (expected.size() > 1 ? ", [" : "[") + std::to_string(r + 1) + ", " +
                                std::to_string(c + 1) + "]";
            }
        }
        expected += "]";
        const std::string json = Call("rate", {file, "--json"}).out;
        EXPECT_NE(json.find("\"solutions\": 2,"), std::string::npos) << json;
        EXPECT_NE(json.find("\"differing\": " + expected + "}"), std::string::npos)
            << json << " expected " << expected;
    }
    EXPECT_GT(ambiguous, 5);
}

TEST(CliSuggest, ListsChangesOrSaysWhyNot) {
    TempDir dir;
    // "1." over ".1": either coloured cell moved or a third one added makes it unique.
    const CliResult two = Call("suggest", {Saved(dir, *FromPicture({"1.", ".1"}, 2), "two.nmg")});
    EXPECT_EQ(two.code, 0);
    EXPECT_EQ(two.out, "1 1 0\n1 2 1\n2 1 1\n2 2 0\n");
    const CliResult json =
        Call("suggest", {Saved(dir, *FromPicture({"1.", ".1"}, 2), "two.nmg"), "--json"});
    EXPECT_EQ(json.out, "{\"already_unique\": false, \"unique\": true, \"differing\": 0, "
                        "\"changes\": [[1, 1, 0], [1, 2, 1], [2, 1, 1], [2, 2, 0]]}\n");

    const CliResult unique = Call("suggest", {Saved(dir, *FromPicture({"11", "1."}, 2), "u.nmg")});
    EXPECT_EQ(unique.code, 0);
    EXPECT_EQ(unique.out, "Решение уже единственное: исправлять нечего.\n");
    const CliResult blank = Call("suggest", {Saved(dir, *FromPicture({"..", ".."}, 2), "b.nmg")});
    EXPECT_EQ(blank.code, 1);
    EXPECT_EQ(blank.out, "В клетках нет рисунка: предлагать нечего.\n");

    const CliResult none =
        Call("suggest", {Saved(dir, *FromPicture(CheckerboardBlocksPicture(1, 2), 2), "n.nmg")});
    EXPECT_EQ(none.code, 0);
    const auto lines = Lines(none.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Ни одно изменение одной клетки не делает решение единственным. Меньше "
                        "всего различий между двумя первыми решениями (4) оставляют эти:");
    EXPECT_EQ(Call("suggest", {}).code, USAGE_ERROR);
}
