#include "cli_call.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace celvo;

TEST(CliInfo, PrintsTheHeaderOfAValidFile) {
    TempDir dir;
    auto cw = FromPicture({"1.1", "22."}, 3);
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("a.nmg"), nullptr));
    const CliResult run = Call("info", {dir.File("a.nmg")});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "cols=3 rows=2 left=2 top=2 colors=3 blank=0\n");
}

TEST(CliInfo, RefusesAMalformedFile) {
    TempDir dir;
    WriteBytes(dir.File("bad.nmg"), std::vector<std::uint8_t>(74, 0));
    const CliResult run = Call("info", {dir.File("bad.nmg")});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "celvo-cli: Неверный формат файла\n");
    EXPECT_EQ(Call("info", {}).code, USAGE_ERROR);
}

TEST(CliCalc, WritesTheCluesOfThePicture) {
    TempDir dir;
    auto cw = MakeBlank(3, 2, 0, 0, 3);
    SetRowCells(*cw, 0, "1x1");
    SetRowCells(*cw, 1, "22.");
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("in.nmg"), nullptr));
    ASSERT_EQ(Call("calc", {dir.File("in.nmg"), dir.File("out.nmg")}).code, 0);
    CCrossword out(dir.File("out.nmg"));
    ASSERT_EQ(out.m_bInvalid, 0);
    EXPECT_EQ(out.m_nLeftDepth, 2);
    EXPECT_EQ(out.m_rowClues[1][1], (ClueEntry{2, 2}));
    EXPECT_EQ(RowText(out, 0), "1.1");
    EXPECT_EQ(Call("calc", {dir.File("in.nmg")}).code, USAGE_ERROR);
}
