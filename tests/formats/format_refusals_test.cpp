// Faulty files: each reader refuses them with the file's name, the line or XML element, and what
// is wrong.

#include "formats/puzzle_formats.h"
#include "notice_fixtures.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

// What a reader says of a faulty file "p.<key>": the kind, the line, the XML element and the
// details the kind names (their wording is tested with the messages).
struct Refusal {
    FormatNoticeKind kind;
    int line;
    std::string element;
    std::vector<std::string> values;
};

struct FaultyFile {
    const char* key;
    std::string text;
    Refusal refusal;
};

void PrintTo(const FaultyFile& f, std::ostream* out) {
    *out << f.key << ": " << FormatNoticeKindName(f.refusal.kind);
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

std::string XmlColours(int count) {
    std::string out = "<color name='white' char='.'>fff</color>";
    for (int i = 1; i < count; ++i)
        out += "<color name='c" + std::to_string(i) + "' char='" + char('a' + i) + "'>000</color>";
    return out;
}

const std::string XML_CLUES = "<clues type='columns'><line><count>1</count></line></clues>"
                              "<clues type='rows'><line><count>1</count></line></clues>";

std::vector<FaultyFile> FaultyFiles() {
    return {
        {"xml", "<puzzleset><puzzle>\n</puzzleset>", {FormatNoticeKind::XmlTagMismatch, 2, "", {}}},
        {"xml", "\n<nonogram/>", {FormatNoticeKind::XmlNotWebpbn, 2, "nonogram", {}}},
        {"xml", "<puzzleset/>", {FormatNoticeKind::XmlEmptySet, 1, "puzzleset", {}}},
        {"xml",
         "<puzzle type='triddler'/>",
         {FormatNoticeKind::NotGrid, 1, "puzzle", {"triddler"}}},
        {"xml",
         "<puzzle>\n<clues type='rows'><line><count>x</count></line></clues></puzzle>",
         {FormatNoticeKind::XmlBadRunLength, 2, "count", {"x"}}},
        {"xml",
         "<puzzle><clues type='rows'><line><count>128</count></line></clues></puzzle>",
         {FormatNoticeKind::RunTooLong, 1, "count", {"128", "127"}}},
        {"xml",
         "<puzzle><clues type='rows'><line><count color='red'>1</count></line></clues></puzzle>",
         {FormatNoticeKind::XmlColorUndefined, 1, "count", {"red"}}},
        {"xml",
         "<puzzle><clues type='rows'><line><count color='white'>1</count></line></clues></puzzle>",
         {FormatNoticeKind::XmlBackgroundRun, 1, "count", {"white"}}},
        {"xml",
         "<puzzle>" + XmlColours(17) + XML_CLUES + "</puzzle>",
         {FormatNoticeKind::XmlTooManyColors, 1, "color", {"17"}}},
        {"xml",
         "<puzzle><color name='paper'>fff</color>" + XML_CLUES + "</puzzle>",
         {FormatNoticeKind::XmlBackgroundUndefined, 1, "puzzle", {"white"}}},
        {"xml",
         "<puzzle><color name='white'>ffff</color></puzzle>",
         {FormatNoticeKind::XmlBadRgb, 1, "color", {"ffff"}}},
        {"xml",
         "<puzzle><clues type='columns'>" + Repeat("<line/>", 256) + "</clues></puzzle>",
         {FormatNoticeKind::TooManyLines, 1, "line", {}}},
        {"xml",
         "<puzzle><clues type='rows'><line/></clues></puzzle>",
         {FormatNoticeKind::XmlCluesOneSide, 1, "clues", {}}},
        {"xml",
         "<puzzle><title>t</title></puzzle>",
         {FormatNoticeKind::XmlNoCluesNorGoal, 1, "puzzle", {}}},
        {"xml",
         "<puzzle><solution><image>\n|X.|\n|X|\n</image></solution></puzzle>",
         {FormatNoticeKind::XmlImageRowLengths, 3, "", {}}},
        {"xml",
         "<puzzle><solution><image>\n|X?|\n</image></solution></puzzle>",
         {FormatNoticeKind::XmlImageBadChar, 2, "", {"?"}}},
        {"xml",
         "<puzzle>" + XML_CLUES + "<solution><image>|XX|</image></solution></puzzle>",
         {FormatNoticeKind::XmlImageSize, 1, "image", {"2", "1", "1", "1"}}},

        {"non", "height 2\nrows\n1\n1\n", {FormatNoticeKind::NonNoWidth, 4, "", {}}},
        {"non", "width 256\n", {FormatNoticeKind::SizeTooLarge, 1, "", {"256"}}},
        {"non",
         "width 2\nheight 2\nrows\n1\n",
         {FormatNoticeKind::NonFileEnded, 4, "", {"rows", "2", "1"}}},
        {"non", "width 1\nheight 1\nrows\n1,x\n", {FormatNoticeKind::NotARun, 4, "", {"x"}}},
        {"non", "width 2\nheight 1\nrows\n0,1\n", {FormatNoticeKind::NonZeroAmongRuns, 4, "", {}}},
        {"non",
         "width 1\nheight 1\nrows\n128\n",
         {FormatNoticeKind::RunTooLong, 4, "", {"128", "127"}}},
        {"non",
         "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal 1\n",
         {FormatNoticeKind::NonGoalCellCount, 8, "", {"1", "2"}}},
        {"non",
         "width 1\nheight 1\nrows\n1\ncolumns\n1\ngoal 2\n",
         {FormatNoticeKind::NonGoalBadChar, 7, "", {"2"}}},
        {"non",
         "width 1\nheight 1\ncolor a ff0000\n",
         {FormatNoticeKind::HexColorExpected, 3, "", {"ff0000"}}},
        {"non", "title \"\xff\"\n", {FormatNoticeKind::NotUtf8, 1, "", {}}},
        {"non",
         [] {
             std::string text = "width 1\nheight 1\nrows\n1\ncolumns\n1\n";
             for (char c = 'a'; c <= 'p'; ++c)
                 text += std::string("color ") + c + " #000000\n";
             return text;
         }(),
         {FormatNoticeKind::NonTooManyColors, 1, "", {}}},

        {"g", "#d\n   0:   #FFFFFF   white\n", {FormatNoticeKind::OlsakNoRows, 2, "", {}}},
        {"g", ": rows\n2z\n: columns\n1\n", {FormatNoticeKind::OlsakColorUndefined, 2, "", {"z"}}},
        {"g", ": rows\n3aa\n: columns\n1\n", {FormatNoticeKind::NotARun, 2, "", {"3aa"}}},
        {"g", "#d\n   a  #000000\n", {FormatNoticeKind::OlsakBadTableLine, 2, "", {}}},
        {"g",
         ": rows\n" + Repeat("1\n", 256) + ": columns\n1\n",
         {FormatNoticeKind::TooManyLines, 257, "", {}}},

        {"nin", "", {FormatNoticeKind::NinEmpty, 1, "", {}}},
        {"nin", "5\n", {FormatNoticeKind::NinSizeLine, 1, "", {}}},
        {"nin", "0 3\n", {FormatNoticeKind::NotASize, 1, "", {"0"}}},
        {"nin", "1 2\n1\n", {FormatNoticeKind::NinFileEnded, 3, "", {"2", "1", "1"}}},
        {"nin", "1 1\n1\n1\n1\n", {FormatNoticeKind::NinExtraLine, 4, "", {}}},
        {"nin", "1 1\n1 x\n", {FormatNoticeKind::NotARun, 2, "", {"x"}}},
    };
}

class FaultyFileRefused : public testing::TestWithParam<FaultyFile> {};

TEST_P(FaultyFileRefused, WithWhereAndWhat) {
    const FaultyFile& f = GetParam();
    const std::vector<std::uint8_t> bytes(f.text.begin(), f.text.end());
    Puzzle puzzle;
    FormatNotice error;
    std::vector<FormatNotice> notes;
    EXPECT_FALSE(
        FindFormatByKey(f.key)->Read(bytes, {std::string("p.") + f.key}, puzzle, error, notes));
    FormatNotice expected;
    expected.kind = f.refusal.kind;
    expected.file = std::string("p.") + f.key;
    expected.line = f.refusal.line;
    expected.element = f.refusal.element;
    expected.values = f.refusal.values;
    EXPECT_EQ(error, expected);
    EXPECT_EQ(puzzle.crossword, nullptr) << "a refused file changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Readers, FaultyFileRefused, testing::ValuesIn(FaultyFiles()));

} // namespace
