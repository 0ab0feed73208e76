// The .g reader, one rule of the format a case: the file's text and the clues and colours it
// gives, or the exact refusal.

#include "crossword_builders.h"
#include "formats/format_text.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

struct GCase {
    const char* name;
    std::string text;
    // On success: the palette as #rrggbb words, background first, and the clues of each line
    // as "length:colour" words.
    std::vector<std::string> colors = {};
    std::vector<std::string> rows = {};
    std::vector<std::string> columns = {};
    // On refusal: what and where.
    FormatNoticeKind fault = FormatNoticeKind::None;
    int line = 0;
    std::vector<std::string> values = {};
};

std::ostream& operator<<(std::ostream& out, const GCase& c) {
    return out << c.name;
}

const std::vector<std::string> BLACK_ON_WHITE = {"ffffff", "000000"};

std::vector<GCase> Cases() {
    using Kind = FormatNoticeKind;
    return {
        {"TextBeforeTheFirstMarkedLineIsAComment",
         "A puzzle: 1 2 3\n  : not a section\n12\n: rows\n1\n: columns\n1\n",
         BLACK_ON_WHITE,
         {"1:1"},
         {"1:1"}},
        {"WithoutATableThePuzzleIsBlackOnWhite",
         ": rows\n2\n1 1\n: columns\n2\n1\n1\n",
         BLACK_ON_WHITE,
         {"2:1", "1:1 1:1"},
         {"2:1", "1:1", "1:1"}},
        {"AnyLineStartingWithHashDStartsTheTableAndOtherHashLinesAreComments",
         "#deklarace barev\n#  a comment\n   1:*  #0000FF\n: rows\n1\n: columns\n1\n",
         {"ffffff", "0000ff"},
         {"1:1"},
         {"1:1"}},
        {"ASecondTableIsRefused",
         "#d\n   1:*  #0000FF\n#D\n: rows\n1\n: columns\n1\n",
         {},
         {},
         {},
         Kind::OlsakTableMisplaced,
         3},
        {"ZeroDeclaresTheBackground",
         "#d\n0:   #FFFF00\n1:*  #000000\n: rows\n1\n: columns\n1\n",
         {"ffff00", "000000"},
         {"1:1"},
         {"1:1"}},
        {"OneIsTheDefaultColourWhereverTheTableListsIt",
         "#d\n   r:%  #FF0000\n   1:*  black\n: rows\n1 1r\n: columns\n1\n0\n1r\n",
         {"ffffff", "000000", "ff0000"},
         {"1:1 1:2"},
         {"1:1", "", "1:2"}},
        {"X11NamesInAnyCaseAndOfSeveralWords",
         "#d\n0: White\n1:* Light Blue  the sky\nb:B NavyBlue\n: rows\n1 1b\n: columns\n1\n1b\n",
         {"ffffff", "add8e6", "000080"},
         {"1:1 1:2"},
         {"1:1", "1:2"}},
        {"AnyInputCharacterAndThePrintingCharacterMayBeASpaceOrMissing",
         "#d\n@:   #FF0000\nж:Ж  #00FF00\n~:#0000FF\n: rows\n1@ 2ж 3~\n: columns\n1@\n1ж\n1ж\n"
         "1~\n1~\n1~\n",
         {"ffffff", "ff0000", "00ff00", "0000ff"},
         {"1:1 2:2 3:3"},
         {"1:1", "1:2", "1:2", "1:3", "1:3", "1:3"}},
        {"SectionLinesMayCarryTextAndAnEndLineEndsThePuzzle",
         "#d\n1:* #000000\n:radky:\n1\n: ---------\n1\n:konec\n5\nanything\n",
         BLACK_ON_WHITE,
         {"1:1"},
         {"1:1"}},
        {"EmptyLinesAndZeroAreLinesWithoutBlocksWhereverTheyStand",
         ": rows\n\n1\n\t\n0\n\n: columns\n\n1\n\n: end\n",
         BLACK_ON_WHITE,
         {"", "1:1", "", "", ""},
         {"", "1:1", ""}},
        {"EmptyLinesTheEditorLeftAtTheEndOfTheFileAreNoColumns",
         ": rows\n1\n: columns\n1\n\n\n",
         BLACK_ON_WHITE,
         {"1:1"},
         {"1:1"}},
        {"BlocksAreSeparatedByAnyWhiteSpace",
         ": rows\n  1 \t 2\t3  \n: columns\n1\n1\n1\n1\n1\n1\n",
         BLACK_ON_WHITE,
         {"1:1 2:1 3:1"},
         {"1:1", "1:1", "1:1", "1:1", "1:1", "1:1"}},
        {"ABlockWithoutItsCharacterNeedsTheDefaultColour",
         "#d\n   a:X  #000000\n: rows\n1a 2\n: columns\n1\n",
         {},
         {},
         {},
         Kind::OlsakNoDefaultColor,
         4,
         {"2"}},
        {"ACharacterNotInTheTableIsRefused",
         "#d\n1:* #000000\n: rows\n2z\n: columns\n1\n",
         {},
         {},
         {},
         Kind::OlsakColorUndefined,
         4,
         {"z"}},
        {"ADigitOtherThanZeroOrOneIsNoInputCharacter",
         "#d\n   1:*  #000000\n   2:y  nocolour\n",
         {},
         {},
         {},
         Kind::OlsakBadTableLine,
         3},
        {"AnUnknownColourNameIsRefusedWithItsLine",
         "#d\n1:*  #000000\nq:Q  purplish  a comment\n",
         {},
         {},
         {},
         Kind::OlsakUnknownColor,
         3,
         {"purplish"}},
        {"AColourDeclaredTwiceIsRefused",
         "#d\n1:* black\n1:# white\n",
         {},
         {},
         {},
         Kind::ColorTwice,
         3,
         {"1"}},
        {"SixteenColoursBesidesTheBackgroundAreRefusedAtTheSixteenth",
         [] {
             std::string text = "#d\n0: white\n";
             for (char c = 'a'; c <= 'p'; ++c)
                 text += std::string(1, c) + ":  #000000\n";
             return text;
         }(),
         {},
         {},
         {},
         Kind::OlsakTooManyColors,
         18},
        {"ATriddlerIsNoGrid",
         "A triddler\n#t\n: one\n1\n",
         {},
         {},
         {},
         Kind::NotGrid,
         2,
         {"triddler"}},
        {"TrianglesAreNoGrid",
         "#d\n1:* black\n/:/  white/black\n",
         {},
         {},
         {},
         Kind::NotGrid,
         3,
         {"triangles"}},
        {"GluedTrianglesAreNoGrid",
         "#d\n1:* black\nq:Q  black  <\n",
         {},
         {},
         {},
         Kind::NotGrid,
         3,
         {"triangles"}},
        {"MoreThan255RowsAreRefusedAtThe256th",
         [] {
             std::string text = ": rows\n";
             for (int i = 0; i < 256; ++i)
                 text += "\n";
             return text + ": columns\n1\n";
         }(),
         {},
         {},
         {},
         Kind::TooManyLines,
         257},
        {"NoColumnsIsRefused", "#d\n1:* black\n: rows\n1\n", {}, {}, {}, Kind::OlsakNoColumns, 4},
    };
}

class OlsakReaderRule : public testing::TestWithParam<GCase> {};

TEST_P(OlsakReaderRule, GivesTheCluesAndColoursOrTheExactRefusal) {
    const GCase& c = GetParam();
    const std::vector<std::uint8_t> bytes(c.text.begin(), c.text.end());
    Puzzle puzzle;
    FormatNotice error;
    std::vector<FormatNotice> notes;
    const bool ok = OlsakFormat().Read(bytes, {"p.g"}, puzzle, error, notes);
    if (c.fault != FormatNoticeKind::None) {
        ASSERT_FALSE(ok);
        EXPECT_EQ(error.kind, c.fault) << FormatNoticeText(error);
        EXPECT_EQ(error.line, c.line) << FormatNoticeText(error);
        EXPECT_EQ(error.values, c.values) << FormatNoticeText(error);
        EXPECT_EQ(puzzle.crossword, nullptr);
        return;
    }
    ASSERT_TRUE(ok) << FormatNoticeText(error);
    const CCrossword& cw = *puzzle.crossword;
    std::vector<std::string> colors;
    for (int i = 0; i < cw.m_nColors; ++i)
        colors.push_back(FormatHexColor(cw.m_colors[i]));
    EXPECT_EQ(colors, c.colors);
    EXPECT_EQ(ClueWords(cw.m_rowClues, cw.m_nRows, cw.m_nLeftDepth), c.rows);
    EXPECT_EQ(ClueWords(cw.m_colClues, cw.m_nCols, cw.m_nTopDepth), c.columns);
}

INSTANTIATE_TEST_SUITE_P(Rules, OlsakReaderRule, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OlsakReader, NotGridPuzzlesAreNamedInOneMessage) {
    FormatNotice triddler;
    triddler.kind = FormatNoticeKind::NotGrid;
    triddler.values = {"triddler"};
    EXPECT_EQ(FormatNoticeText(triddler),
              "это триддлер (шестиугольная головоломка), а не головоломка-сетка: Celvo открывает "
              "только сетки");
    triddler.values = {"triangles"};
    EXPECT_EQ(FormatNoticeText(triddler, UiLanguage::English),
              "this is a puzzle of triangles, not a grid puzzle: Celvo opens grids only");
}

} // namespace
