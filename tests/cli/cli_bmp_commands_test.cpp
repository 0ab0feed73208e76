#include "bmp/bmp_export.h"
#include "bmp/bmp_import.h"
#include "bmp_builders.h"
#include "cli_call.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace celvo;

TEST(CliImportBmp, WritesTheCrosswordOfThePictureWithItsClues) {
    TempDir dir;
    WriteBytes(dir.File("in.bmp"), FourBitBmp({"4f4", "ff4"}, BmpTestPalette()));
    const CliResult run = Call("import-bmp", {dir.File("in.bmp"), dir.File("out.nmg")});
    EXPECT_EQ(run.code, 0) << run.err;
    CCrossword out(dir.File("out.nmg"));
    ASSERT_EQ(out.m_bInvalid, 0);
    EXPECT_EQ(out.m_nColors, 2);
    EXPECT_EQ(out.m_colors[0], BmpTestPalette()[15]);
    EXPECT_EQ(out.m_colors[1], BmpTestPalette()[4]);
    EXPECT_EQ(GridText(out), (std::vector<std::string>{"1.1", "..1"}));
    EXPECT_EQ(out.m_nLeftDepth, 2);
    EXPECT_EQ(out.m_rowClues[1][1], (ClueEntry{1, 1}));
}

TEST(CliImportBmp, AnAllBackgroundPictureTakesTheBuiltInPalette) {
    TempDir dir;
    WriteBytes(dir.File("in.bmp"), FourBitBmp({"ff"}, BmpTestPalette()));
    ASSERT_EQ(Call("import-bmp", {dir.File("in.bmp"), dir.File("out.nmg")}).code, 0);
    CCrossword out(dir.File("out.nmg"));
    ASSERT_EQ(out.m_bInvalid, 0);
    EXPECT_EQ(out.m_nColors, 2);
    EXPECT_EQ(out.m_colors, BuiltInDefaultPalette().colors);
    EXPECT_EQ(out.m_nLeftDepth, 0);
}

TEST(CliImportBmp, RefusesWithTheEditorsMessageAndWritesNothing) {
    TempDir dir;
    std::vector<std::uint8_t> onePlaneTooMany = FourBitBmp({"4f4"}, BmpTestPalette());
    PatchLe16(onePlaneTooMany, 26, 2);
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {EightBitBmp(3, 2), "Неверный формат файла!\n"},
        {onePlaneTooMany, "Неподходящий файл!\nВ изображении должна быть одна плоскость.\n"},
    };
    for (const auto& [file, message] : cases) {
        WriteBytes(dir.File("in.bmp"), file);
        const CliResult run = Call("import-bmp", {dir.File("in.bmp"), dir.File("out.nmg")});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "celvo-cli: " + message);
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.nmg")));
    }
}

TEST(CliImportBmp, AMissingFileIsAFileErrorNamingIt) {
    TempDir dir;
    const CliResult run = Call("import-bmp", {dir.File("none.bmp"), dir.File("out.nmg")});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(dir.File("none.bmp")), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.nmg")));
    EXPECT_EQ(Call("import-bmp", {dir.File("none.bmp")}).code, USAGE_ERROR);
}

TEST(CliExportBmp, WritesThePictureOfTheGrid) {
    TempDir dir;
    auto cw = FromPicture({"1.2", "x21"}, 3);
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("in.nmg"), nullptr));
    const CliResult run = Call("export-bmp", {dir.File("in.nmg"), dir.File("out.bmp")});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(ReadBytes(dir.File("out.bmp")), EncodeBmp(*cw));
}

TEST(CliExportBmp, ExportedPictureImportsBackToTheSameCells) {
    TempDir dir;
    auto cw = FromPicture({"12.3", "3.21", "..11"}, 4);
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("a.nmg"), nullptr));
    ASSERT_EQ(Call("export-bmp", {dir.File("a.nmg"), dir.File("a.bmp")}).code, 0);
    ASSERT_EQ(Call("import-bmp", {dir.File("a.bmp"), dir.File("b.nmg")}).code, 0);
    CCrossword back(dir.File("b.nmg"));
    ASSERT_EQ(back.m_bInvalid, 0);
    EXPECT_EQ(back.m_cells, cw->m_cells);
    EXPECT_EQ(back.m_rowClues, cw->m_rowClues);
    EXPECT_EQ(back.m_colClues, cw->m_colClues);
}

TEST(CliExportBmp, ARefusedCrosswordOrAFailedWriteExitsWithOne) {
    TempDir dir;
    WriteBytes(dir.File("bad.nmg"), std::vector<std::uint8_t>(74, 0));
    const CliResult bad = Call("export-bmp", {dir.File("bad.nmg"), dir.File("out.bmp")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err, "celvo-cli: Неверный формат файла\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.bmp")));

    auto cw = FromPicture({"1"}, 2);
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("in.nmg"), nullptr));
    const CliResult failed =
        Call("export-bmp", {dir.File("in.nmg"), dir.File("no-such-folder/out.bmp")});
    EXPECT_EQ(failed.code, 1);
    EXPECT_FALSE(failed.err.empty());
    EXPECT_EQ(Call("export-bmp", {dir.File("in.nmg")}).code, USAGE_ERROR);
}
