#include "cli_call.h"
#include "crossword_builders.h"
#include "formats/puzzle_formats.h"
#include "model/crossword_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A goal whose clues have exactly one solution, the goal itself.
const char* const GOAL_XML = "<puzzleset><puzzle><title>L</title><solution><image>\n"
                             "|X..|\n|XX.|\n|XXX|\n</image></solution></puzzle>"
                             "<puzzle/></puzzleset>";

TEST(CliConvert, ConvertsByExtensionAndKeepsTheGoal) {
    TempDir dir;
    WriteText(dir.File("l.xml"), GOAL_XML);
    const CliResult toNon = Call("convert", {dir.File("l.xml"), dir.File("l.non")});
    EXPECT_EQ(toNon.code, 0) << toNon.err;
    EXPECT_EQ(toNon.err,
              "celvo-cli: В файле 2 головоломки; открыта первая.\ncelvo-cli: Файл «l.non» "
              "записан без того, чего формат не хранит: части файла, которыми Celvo "
              "не пользуется (<puzzle> × 1).\n");
    const CliResult toNmg = Call("convert", {dir.File("l.non"), dir.File("l.nmg")});
    EXPECT_EQ(toNmg.code, 0);
    EXPECT_EQ(toNmg.err,
              "celvo-cli: Файл «l.nmg» записан без того, чего формат не хранит: название, автор "
              "и авторские права.\n");
    CCrossword nmg(dir.File("l.nmg"));
    ASSERT_EQ(nmg.m_bInvalid, 0);
    EXPECT_EQ(GridText(nmg), (std::vector<std::string>{"1..", "11.", "111"}));
}

TEST(CliConvert, FormatsGivenByNameOverrideTheExtensions) {
    TempDir dir;
    WriteText(dir.File("in.txt"), "2 1\n1\n1\n0\n");
    const CliResult run =
        Call("convert", {dir.File("in.txt"), dir.File("out.txt"), "--from", "nin", "--to=g"});
    ASSERT_EQ(run.code, 0) << run.err;
    Puzzle puzzle;
    ASSERT_EQ(LoadPuzzleFile(dir.File("out.txt"), &OlsakFormat(), puzzle).status, LoadStatus::Ok);
    EXPECT_EQ(puzzle.crossword->m_nCols, 2);
}

TEST(CliConvert, RefusalsAndUsageErrors) {
    TempDir dir;
    auto cw = FourByThreeCrossword();
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("a.nmg"), nullptr));
    EXPECT_EQ(Call("convert", {dir.File("a.nmg"), dir.File("a.bmp")}).code, USAGE_ERROR);
    EXPECT_EQ(Call("convert", {dir.File("a.nmg"), dir.File("a.x"), "--to", "bmp"}).code,
              USAGE_ERROR);
    EXPECT_EQ(Call("convert", {dir.File("a.nmg"), dir.File("a.g"), "--from", "png"}).code,
              USAGE_ERROR);
    const CliResult nin = Call("convert", {dir.File("a.nmg"), dir.File("a.nin")});
    EXPECT_EQ(nin.code, 1);
    EXPECT_EQ(nin.err,
              "celvo-cli: Файл «a.nin» не записан: Celvo только читает формат .nin, записать в нём "
              "нельзя\n");
    WriteText(dir.File("bad.non"), "width 1\n");
    const CliResult bad = Call("convert", {dir.File("bad.non"), dir.File("b.nmg")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err, "celvo-cli: Файл «bad.non», строка 1: нет строки «height»\n");
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.nmg", "bad.non"}));
}

// With an English system the notes, faults, refusals and losses are English, the facts the same.
TEST(CliConvert, SpeaksEnglishWhereTheSystemDoes) {
    TempDir dir;
    const UiLanguage english = UiLanguage::English;
    WriteText(dir.File("l.xml"), GOAL_XML);
    EXPECT_EQ(Call("convert", {dir.File("l.xml"), dir.File("l.non")}, english).err,
              "celvo-cli: The file holds 2 puzzles; the first is open.\ncelvo-cli: The file "
              "“l.non” was written without what its format does not keep: the parts of the file "
              "Celvo does not use (<puzzle> × 1).\n");
    EXPECT_EQ(
        Call("convert", {dir.File("l.non"), dir.File("l.nmg")}, english).err,
        "celvo-cli: The file “l.nmg” was written without what its format does not keep: title, "
        "author and copyright.\n");
    const CliResult nin = Call("convert", {dir.File("l.nmg"), dir.File("l.nin")}, english);
    EXPECT_EQ(nin.code, 1);
    EXPECT_EQ(nin.err,
              "celvo-cli: File “l.nin” not written: Celvo only reads the format .nin and cannot "
              "write it\n");
    WriteText(dir.File("bad.non"), "width 1\n");
    const CliResult bad = Call("info", {dir.File("bad.non")}, english);
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err, "celvo-cli: File “bad.non”, line 1: no line “height”\n");
}

TEST(CliConvert, AnNmgWithValidCluesIsWrittenAsASolvingState) {
    TempDir dir;
    auto cw = FourByThreeCrossword();
    cw->m_cells[0][0] = CELL_CROSS;
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("a.nmg"), nullptr));
    ASSERT_EQ(Call("convert", {dir.File("a.nmg"), dir.File("a.xml")}).code, 0);
    Puzzle puzzle;
    ASSERT_EQ(LoadPuzzleFile(dir.File("a.xml"), nullptr, puzzle).status, LoadStatus::Ok);
    EXPECT_FALSE(puzzle.cellsArePicture);
    EXPECT_EQ(puzzle.crossword->m_cells[0][0], CELL_CROSS);
}

TEST(CliCommands, EveryCommandReadsTheExchangeFormats) {
    TempDir dir;
    WriteText(dir.File("l.xml"), GOAL_XML);
    WriteText(dir.File("l.non"), "width 3\nheight 3\nrows\n1\n2\n3\ncolumns\n3\n2\n1\n");
    for (const char* file : {"l.xml", "l.non"}) {
        EXPECT_EQ(Call("check", {dir.File(file)}).out, "OK\n") << file;
        // The goal is no solving state: the search starts from a blank grid.
        const CliResult count = Call("count", {dir.File(file)});
        EXPECT_NE(count.out.find("solutions=1\n"), std::string::npos) << count.out;
        const CliResult solve = Call("solve", {dir.File(file), "--grid"});
        EXPECT_NE(solve.out.find("111\n"), std::string::npos) << solve.out;
    }
    EXPECT_EQ(Call("info", {dir.File("l.xml")}).out.substr(0, 44),
              "cols=3 rows=3 left=1 top=1 colors=2 blank=0\n");
    EXPECT_EQ(Call("info", {dir.File("l.non")}).out,
              "cols=3 rows=3 left=1 top=1 colors=2 blank=1\n");
    ASSERT_EQ(Call("export-bmp", {dir.File("l.xml"), dir.File("l.bmp")}).code, 0);
    ASSERT_EQ(Call("import-bmp", {dir.File("l.bmp"), dir.File("back.nmg")}).code, 0);
    CCrossword back(dir.File("back.nmg"));
    EXPECT_EQ(back.m_rowClues[2][0], (ClueEntry{3, 1})) << "export-bmp takes the goal picture";
}

TEST(CliPuzzleSet, InfoListsThePuzzlesAndEveryReadingCommandOpensTheOneNamed) {
    TempDir dir;
    WriteText(dir.File("set.xml"),
              "<puzzleset><puzzle><title>Wide</title><solution><image>|XX.|</image></solution>"
              "</puzzle><puzzle type='triddler'><title>Hex \"6\"</title></puzzle><puzzle>"
              "<solution><image>\n|X|\n|X|\n</image></solution></puzzle></puzzleset>");
    const CliResult info = Call("info", {dir.File("set.xml")});
    EXPECT_EQ(info.code, 0);
    EXPECT_EQ(info.out,
              "cols=3 rows=1 left=1 top=1 colors=2 blank=0\n"
              "puzzles=3\n"
              "puzzle=1 cols=3 rows=1 colors=2 title=\"Wide\"\n"
              "puzzle=2 title=\"Hex \\\"6\\\"\" refused: Файл «set.xml», элемент <puzzle> "
              "(строка 1): это триддлер (шестиугольная головоломка), а не "
              "головоломка-сетка: Celvo открывает только сетки\n"
              "puzzle=3 cols=1 rows=2 colors=2 title=\"\"\n");
    EXPECT_EQ(
        Call("info", {dir.File("set.xml"), "--json"}).out,
        "{\"cols\": 3, \"rows\": 1, \"left\": 1, \"top\": 1, \"colors\": 2, \"blank\": "
        "false, \"puzzles\": [{\"puzzle\": 1, \"cols\": 3, \"rows\": 1, \"colors\": 2, "
        "\"title\": \"Wide\"}, {\"puzzle\": 2, \"title\": \"Hex \\\"6\\\"\", \"refused\": "
        "true}, {\"puzzle\": 3, \"cols\": 1, \"rows\": 2, \"colors\": 2, \"title\": \"\"}]}\n");
    EXPECT_EQ(Call("info", {dir.File("set.xml"), "--puzzle", "3"}).out.substr(0, 44),
              "cols=1 rows=2 left=1 top=1 colors=2 blank=0\n");
    const CliResult solve = Call("solve", {"--puzzle=3", dir.File("set.xml"), "--grid"});
    EXPECT_EQ(solve.err, "celvo-cli: В файле 3 головоломки; открыта головоломка 3.\n");
    EXPECT_NE(solve.out.find("1\n1\n"), std::string::npos) << solve.out;
    const CliResult missing = Call("check", {dir.File("set.xml"), "--puzzle", "4"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err,
              "celvo-cli: Файл «set.xml»: головоломки 4 в файле нет: в нём 3 головоломки\n");
    WriteText(dir.File("one.non"), "width 1\nheight 1\nrows\n1\ncolumns\n1\n");
    EXPECT_EQ(Call("check", {dir.File("one.non"), "--puzzle", "2"}).err,
              "celvo-cli: Файл «one.non»: головоломки 2 в файле нет: в нём 1 головоломка\n");
    EXPECT_EQ(Call("check", {dir.File("one.non"), "--puzzle", "1"}).out, "OK\n");
    EXPECT_EQ(Call("check", {dir.File("one.non"), "--puzzle", "0"}).code, USAGE_ERROR);
}

} // namespace
