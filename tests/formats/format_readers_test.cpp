// Files as other programs write them, read by each reader.

#include "crossword_builders.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "notice_fixtures.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

struct ReadOutcome {
    bool ok = false;
    Puzzle puzzle;
    std::string error; // the fault's text, for a failure's message
    std::vector<FormatNotice> notes;
};

// A note of a file read, which names no file.
FormatNotice Note(FormatNoticeKind kind, std::vector<std::string> values = {}) {
    FormatNotice note;
    note.kind = kind;
    note.values = std::move(values);
    return note;
}

ReadOutcome ReadText(const char* key, const std::string& text) {
    ReadOutcome outcome;
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    FormatNotice error;
    std::vector<FormatNotice> notes;
    outcome.ok =
        FindFormatByKey(key)->Read(bytes, {std::string("p.") + key}, outcome.puzzle, error, notes);
    outcome.error = FormatNoticeText(error);
    outcome.notes = notes;
    return outcome;
}

std::vector<std::string> RowClues(const CCrossword& cw) {
    return ClueWords(cw.m_rowClues, cw.m_nRows, cw.m_nLeftDepth);
}

std::vector<std::string> ColumnClues(const CCrossword& cw) {
    return ClueWords(cw.m_colClues, cw.m_nCols, cw.m_nTopDepth);
}

const char* const COLOUR_XML = R"(<?xml version="1.0"?>
<!DOCTYPE pbn SYSTEM "http://webpbn.com/pbn-0.3.dtd">
<puzzleset>
<puzzle type="grid" defaultcolor="red" backgroundcolor="white">
<source>webpbn.com</source>
<title>Flag</title>
<author>Someone</author>
<copyright>&copy; 2004</copyright>
<color name="red" char="r">f00</color>
<color name="white" char=".">ffffff</color>
<color name="blue" char="b">0000FF</color>
<clues type="columns">
<line><count>1</count><count color="blue">1</count></line>
<line><count>2</count></line>
<line/>
</clues>
<clues type="rows">
<line><count>2</count></line>
<line><count color="blue">1</count><count>1</count></line>
</clues>
<solution type="goal"><image>
|rr.|
|br.|
</image></solution>
</puzzle>
<puzzle type="grid"><clues type="rows"><line/></clues></puzzle>
</puzzleset>
)";

TEST(WebpbnXmlReader, ReadsColoursCluesGoalAndDetailsOfTheFirstPuzzle) {
    const ReadOutcome read = ReadText("xml", COLOUR_XML);
    ASSERT_TRUE(read.ok) << read.error;
    const CCrossword& cw = *read.puzzle.crossword;
    EXPECT_EQ(cw.m_nColors, 3);
    EXPECT_EQ(cw.m_colors[0], MakeRgb(255, 255, 255)); // the background comes first
    EXPECT_EQ(cw.m_colors[1], MakeRgb(255, 0, 0));
    EXPECT_EQ(cw.m_colors[2], MakeRgb(0, 0, 255));
    EXPECT_EQ(RowClues(cw), (std::vector<std::string>{"2:1", "1:2 1:1"}));
    EXPECT_EQ(ColumnClues(cw), (std::vector<std::string>{"1:1 1:2", "2:1", ""}));
    EXPECT_TRUE(read.puzzle.cellsArePicture);
    EXPECT_EQ(GridText(cw), (std::vector<std::string>{"11.", "21."}));
    EXPECT_EQ(read.puzzle.info.title, "Flag");
    EXPECT_EQ(read.puzzle.info.author, "Someone");
    EXPECT_EQ(read.puzzle.info.copyright, "© 2004");
    EXPECT_EQ(read.puzzle.info.kept.names, (std::vector<std::string>{"<source>", "<puzzle> × 1"}));
    EXPECT_EQ(read.notes,
              (std::vector<FormatNotice>{Note(FormatNoticeKind::XmlSeveralPuzzles, {"2"}),
                                         Note(FormatNoticeKind::XmlLeftOut, {"<source>"})}));
}

TEST(WebpbnXmlReader, APuzzleWithoutColoursIsBlackOnWhiteAndAGoalAloneGivesTheClues) {
    const ReadOutcome read = ReadText("xml", "<puzzle><solution><image>\n|X.X|\n|XX.|\n"
                                             "</image></solution></puzzle>");
    ASSERT_TRUE(read.ok) << read.error;
    const CCrossword& cw = *read.puzzle.crossword;
    EXPECT_EQ(cw.m_nColors, 2);
    EXPECT_EQ(cw.m_colors[1], MakeRgb(0, 0, 0));
    EXPECT_EQ(RowClues(cw), (std::vector<std::string>{"1:1 1:1", "2:1"}));
    EXPECT_EQ(ColumnClues(cw), (std::vector<std::string>{"2:1", "1:1", "1:1"}));
    EXPECT_TRUE(read.puzzle.cellsArePicture);
}

TEST(WebpbnXmlReader, TheDtdsHtmlEntitiesAreReadOnceAndEscapedTextStaysAsWritten) {
    const ReadOutcome read = ReadText("xml", "<puzzle><title>&copy;&#160;A &amp;copy; &amp;#7;"
                                             "</title><solution><image>|X|</image></solution>"
                                             "</puzzle>");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.puzzle.info.title, "©\u00a0A &copy; &#7;");
}

TEST(WebpbnXmlReader, ASavedStateBecomesTheSolvingGrid) {
    const ReadOutcome read =
        ReadText("xml", "<puzzleset><puzzle><clues type='columns'><line><count>1</count></line>"
                        "<line/><line/></clues><clues type='rows'><line><count>1</count></line>"
                        "</clues><solution type='saved'><image>|X?[X.]|</image></solution>"
                        "</puzzle></puzzleset>");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_FALSE(read.puzzle.cellsArePicture);
    EXPECT_EQ(GridText(*read.puzzle.crossword), std::vector<std::string>{"1.."});
    EXPECT_EQ(read.notes, std::vector<FormatNotice>{Note(FormatNoticeKind::XmlPartialCells)});

    const ReadOutcome crossed =
        ReadText("xml", "<puzzle><clues type='columns'><line/></clues><clues type='rows'><line/>"
                        "</clues><solution type='saved'><image>|.|</image></solution></puzzle>");
    ASSERT_TRUE(crossed.ok) << crossed.error;
    EXPECT_EQ(crossed.puzzle.crossword->m_cells[0][0], CELL_CROSS);
}

TEST(NonReader, ReadsTheClassicFormAndItsProperties) {
    const ReadOutcome read = ReadText("non", "catalogue \"ex 1\"\ntitle \"Caf&eacute; &amp; "
                                             "&#233;\"\nby Simon\nwidth 4\nheight 5\n\nrows\n4\n"
                                             "1,1\n1,1\n\n1,2\n3\n\ncolumns\n5\n1,1\n1,2\n4\n"
                                             "goal 11111001100110111110\n");
    ASSERT_TRUE(read.ok) << read.error;
    const CCrossword& cw = *read.puzzle.crossword;
    EXPECT_EQ(RowClues(cw),
              (std::vector<std::string>{"4:1", "1:1 1:1", "1:1 1:1", "1:1 2:1", "3:1"}));
    EXPECT_EQ(ColumnClues(cw), (std::vector<std::string>{"5:1", "1:1 1:1", "1:1 2:1", "4:1"}));
    EXPECT_EQ(read.puzzle.info.title, "Café & é");
    EXPECT_EQ(read.puzzle.info.author, "Simon");
    EXPECT_TRUE(read.puzzle.cellsArePicture);
    EXPECT_EQ(GridText(cw)[0], "1111");
    EXPECT_EQ(read.notes,
              std::vector<FormatNotice>{Note(FormatNoticeKind::NonLeftOut, {"catalogue"})});
}

TEST(NonReader, ReadsTheColourExtension) {
    const ReadOutcome read =
        ReadText("non", "width 3\nheight 1\ncolor b #0000ff\ncolor a #ff0000\nrows\n1a,2b\n"
                        "columns\n1a\n1b\n1b\ngoal \"abb\"\n");
    ASSERT_TRUE(read.ok) << read.error;
    const CCrossword& cw = *read.puzzle.crossword;
    EXPECT_EQ(cw.m_nColors, 3);
    EXPECT_EQ(cw.m_colors[1], MakeRgb(0, 0, 255)); // in the order of the colour lines
    EXPECT_EQ(RowClues(cw), std::vector<std::string>{"1:2 2:1"});
    EXPECT_EQ(GridText(cw), std::vector<std::string>{"211"});

    const ReadOutcome chosen = ReadText("non", "width 1\nheight 1\nrows\n1c\ncolumns\n1c\n");
    ASSERT_TRUE(chosen.ok) << chosen.error;
    EXPECT_EQ(chosen.notes,
              std::vector<FormatNotice>{Note(FormatNoticeKind::NonSpareColors, {"c"})});
}

TEST(OlsakReader, ReadsTheColourTableAndTaggedNumbers) {
    const ReadOutcome read = ReadText("g", "#d\n   0:   #FFFFFF   white\n   a:X  #000000   black\n"
                                           "   b:*  #FF0000   red\n\n: rows\n1a 2b\n0\n: columns\n"
                                           "1a\n1b\n1b\n\n");
    ASSERT_TRUE(read.ok) << read.error;
    const CCrossword& cw = *read.puzzle.crossword;
    EXPECT_EQ(cw.m_nCols, 3);
    EXPECT_EQ(cw.m_nRows, 2);
    EXPECT_EQ(cw.m_colors[2], MakeRgb(255, 0, 0));
    EXPECT_EQ(RowClues(cw), (std::vector<std::string>{"1:1 2:2", ""}));
    EXPECT_EQ(ColumnClues(cw), (std::vector<std::string>{"1:1", "1:2", "1:2"}));
    EXPECT_FALSE(read.puzzle.cellsArePicture);
}

TEST(NinReader, ReadsSizeRowsThenColumns) {
    const ReadOutcome read = ReadText("nin", "3 2\n1 1\n\n1\n0\n1\n");
    ASSERT_TRUE(read.ok) << read.error;
    const CCrossword& cw = *read.puzzle.crossword;
    EXPECT_EQ(cw.m_nCols, 3);
    EXPECT_EQ(cw.m_nRows, 2);
    EXPECT_EQ(RowClues(cw), (std::vector<std::string>{"1:1 1:1", ""}));
    EXPECT_EQ(ColumnClues(cw), (std::vector<std::string>{"1:1", "", "1:1"}));
    EXPECT_EQ(cw.m_colors[1], MakeRgb(0, 0, 0));
}

} // namespace
