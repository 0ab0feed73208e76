#include "cli_call.h"
#include "cli_fixtures.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "solver/first_solutions.h"
#include "solver/progress_check.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace celvo;

namespace {

const std::vector<std::string> UNIQUE = {"11111", "1...1", "1.2.1", "1...1", "11111"};

std::unique_ptr<CCrossword> Solving(const std::vector<std::string>& picture,
                                    const std::vector<std::string>& cells, int colors) {
    auto cw = FromPicture(picture, colors, true);
    for (std::size_t row = 0; row < cells.size(); ++row)
        SetRowCells(*cw, int(row), cells[row]);
    return cw;
}

} // namespace

TEST(CliCheckProgress, NamesTheWrongCellsInTextAndJsonAsTheCheckFindsThem) {
    TempDir dir;
    const auto cw = Solving(UNIQUE, {"1....", ".x1..", "2.2..", ".....", "...x."}, 3);
    const std::string file = Saved(dir, *cw);
    const CliResult text = Call("check-progress", {file});
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.out, "Неверных клеток: 3 (проверено клеток: 6).\n2 3\n3 1\n5 4\n");
    const CliResult json = Call("check-progress", {file, "--json"}, UiLanguage::English);
    EXPECT_EQ(json.code, 0);
    EXPECT_EQ(json.out,
              "{\"unique\": true, \"wrong\": [[2, 3], [3, 1], [5, 4]], \"checked\": 6}\n");
    // The same cells as the check itself marks.
    const ProgressCheck check = CheckProgress(*cw);
    ASSERT_EQ(check.wrong.size(), 3u);
    EXPECT_EQ(check.wrong[1], (ProgressCheck::Cell{2, 0}));
}

TEST(CliCheckProgress, SaysWhenAllIsRightWhenOnlyForcedCellsCountAndWhenCluesFail) {
    TempDir dir;
    const CliResult right =
        Call("check-progress", {Saved(dir, *Solving(UNIQUE, {"11..."}, 3), "right.nmg")},
             UiLanguage::English);
    EXPECT_EQ(right.out, "Everything is right so far (cells checked: 2).\n");
    const CliResult ambiguous = Call(
        "check-progress",
        {Saved(dir, *Solving({"11", "..", "1.", ".1"}, {"1.", "1x", "1.", "1."}, 2), "two.nmg"),
         "--json"});
    EXPECT_EQ(ambiguous.out, "{\"unique\": false, \"wrong\": [[2, 1]], \"checked\": 3}\n");
    const CliResult bad = Call("check-progress", {Saved(dir, *UnequalTotals(), "bad.nmg")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_NE(bad.err.find("celvo-cli: "), std::string::npos);
}

TEST(CliMakeUnique, WritesAUniquePictureOrNothingWhenTheLimitComesFirst) {
    TempDir dir;
    // Two independent ambiguous pairs: one change cannot settle both.
    auto picture = FromPicture({"1.....", ".1....", "......", "......", "....1.", ".....1"}, 2);
    const std::string in = Saved(dir, *picture, "in.nmg");
    const std::string out = dir.File("out.nmg");

    const CliResult limited = Call("make-unique", {in, "-o", out, "--max-changes", "1"});
    EXPECT_EQ(limited.code, 1);
    EXPECT_FALSE(std::filesystem::exists(out));

    const CliResult made = Call("make-unique", {in, "-o", out, "--json"});
    ASSERT_EQ(made.code, 0) << made.err;
    EXPECT_EQ(made.out.rfind("{\"unique\": true", 0), 0u) << made.out;
    CCrossword result(out);
    ASSERT_FALSE(result.m_bInvalid);
    EXPECT_EQ(FindFirstTwoSolutions(*FromPicture(GridText(result), 2, true)).count, 1);

    // Without -o the changes are only listed.
    const CliResult listed = Call("make-unique", {in}, UiLanguage::English);
    EXPECT_EQ(listed.code, 0);
    EXPECT_EQ(listed.out.rfind("The solution is now unique. Cells changed: ", 0), 0u) << listed.out;
    EXPECT_EQ(Call("make-unique", {in, "-o", out, "--max-changes", "0"}).code, USAGE_ERROR);
}
