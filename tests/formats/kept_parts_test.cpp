// Saving over a file in its own format writes back what Celvo read but does not use; another
// format names it among what it leaves out.

#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

Puzzle ReadOrFail(const IPuzzleFormat& format, const std::string& text, std::size_t index = 0) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    Puzzle puzzle;
    FormatNotice error;
    std::vector<FormatNotice> notes;
    EXPECT_TRUE(format.Read(bytes, {"f", index}, puzzle, error, notes)) << FormatNoticeText(error);
    return puzzle;
}

std::string Rewritten(const IPuzzleFormat& format, Puzzle& puzzle) {
    const auto bytes = format.Write(*puzzle.crossword, puzzle.info, CellMeaning::Picture);
    return std::string(bytes.begin(), bytes.end());
}

TEST(KeptParts, AnXmlFileKeepsItsOtherPuzzlesElementsAndAttributesInPlace) {
    const std::string text =
        "<puzzleset><puzzle><title>One</title><solution><image>|X|</image></solution></puzzle>"
        "<puzzle type='grid' id='77' lang='en'><source>webpbn.com</source><id>#9</id>"
        "<title>Two</title><author>A</author><authorid>5</authorid><description>A <b>cup"
        "</b></description><solution><image>|X.|</image></solution><note>Hard.</note></puzzle>"
        "<puzzle><title>Three</title><solution><image>|.X|</image></solution></puzzle>"
        "</puzzleset>";
    Puzzle puzzle = ReadOrFail(WebpbnXmlFormat(), text, 1);
    EXPECT_EQ(puzzle.info.kept.names,
              (std::vector<std::string>{"<source>", "<id>", "<authorid>", "<description>", "<note>",
                                        "id=\"77\"", "lang=\"en\"", "<puzzle> × 2"}));
    const std::string written = Rewritten(WebpbnXmlFormat(), puzzle);
    for (const char* part : {"<title>One</title>", "<title>Three</title>", "<id>#9</id>",
                             "<source>webpbn.com</source>", "<authorid>5</authorid>", "<b>cup</b>",
                             "<note>Hard.</note>", "id=\"77\"", "lang=\"en\""})
        EXPECT_NE(written.find(part), std::string::npos) << part << " in\n" << written;
    // In place: the puzzles in their order, each element where the file had it.
    EXPECT_LT(written.find("One"), written.find("Two"));
    EXPECT_LT(written.find("Two"), written.find("Three"));
    EXPECT_LT(written.find("<source>"), written.find("<title>Two"));
    EXPECT_LT(written.find("<author>A"), written.find("<authorid>"));
    EXPECT_LT(written.find("<solution"), written.find("<note>"));
    // Read back, the same puzzle with the same parts kept.
    Puzzle again = ReadOrFail(WebpbnXmlFormat(), written, 1);
    EXPECT_EQ(again.info, puzzle.info);
    EXPECT_EQ(again.crossword->m_cells, puzzle.crossword->m_cells);

    // Saved in another format, the parts are named among what is left out.
    const WritePlan plan = NonFormat().Plan(*puzzle.crossword, puzzle.info, CellMeaning::Picture);
    EXPECT_EQ(FormatLossList(plan.dropped, UiLanguage::Russian, puzzle.info.kept.names),
              "части файла, которыми Celvo не пользуется (<source>, <id>, <authorid>, "
              "<description>, <note>, id=\"77\", lang=\"en\", <puzzle> × 2)");
    EXPECT_TRUE(WebpbnXmlFormat()
                    .Plan(*puzzle.crossword, puzzle.info, CellMeaning::Picture)
                    .dropped.empty());
}

TEST(KeptParts, ASolutionNotOpenedIsNamedAsLostEvenInTheFilesOwnFormat) {
    Puzzle puzzle =
        ReadOrFail(WebpbnXmlFormat(), "<puzzle><solution type='saved'><image>|?|</image></solution>"
                                      "<solution><image>|X|</image></solution></puzzle>");
    const WritePlan plan =
        WebpbnXmlFormat().Plan(*puzzle.crossword, puzzle.info, CellMeaning::Picture);
    EXPECT_EQ(plan.dropped, std::vector<FormatLoss>{FormatLoss::FileParts});
    EXPECT_EQ(FormatLossList(plan.dropped, UiLanguage::English,
                             LostPartNames(puzzle.info, WebpbnXmlFormat())),
              "the parts of the file Celvo does not use (<solution type=\"saved\">)");
}

TEST(KeptParts, ANonFileKeepsItsOtherPropertyLines) {
    Puzzle puzzle = ReadOrFail(NonFormat(), "catalogue \"ex 1\"\nlicense CC-BY-4.0\nwidth 1\n"
                                            "height 1\nrows\n1\ncolumns\n1\n");
    const std::string written = Rewritten(NonFormat(), puzzle);
    EXPECT_EQ(written.substr(0, 37), "catalogue \"ex 1\"\nlicense CC-BY-4.0\nwi");
    EXPECT_EQ(ReadOrFail(NonFormat(), written).info, puzzle.info);
    const WritePlan plan = OlsakFormat().Plan(*puzzle.crossword, puzzle.info, CellMeaning::Picture);
    EXPECT_EQ(plan.dropped, std::vector<FormatLoss>{FormatLoss::FileParts});
    EXPECT_EQ(puzzle.info.kept.names, (std::vector<std::string>{"catalogue", "license"}));
}

} // namespace
