// webpbn XML as real files hold it: sets of several puzzles, several solutions, any colour
// character.

#include "crossword_builders.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "notice_fixtures.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

// A reader's notice: the kind, the file named (empty for a note), the line and XML element, the
// details.
FormatNotice Said(FormatNoticeKind kind, const std::string& file, int line,
                  const std::string& element, std::vector<std::string> values) {
    FormatNotice notice;
    notice.kind = kind;
    notice.file = file;
    notice.line = line;
    notice.element = element;
    notice.values = std::move(values);
    return notice;
}

bool Read(const std::string& text, Puzzle& puzzle, FormatNotice& error,
          std::vector<FormatNotice>& notes, std::size_t index = 0) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return WebpbnXmlFormat().Read(bytes, {"set.xml", index}, puzzle, error, notes);
}

// Three puzzles: a 2 x 1 red one, one that is no grid, a 1 x 3 black one.
const std::string SET = R"(<?xml version="1.0"?>
<puzzleset>
<puzzle><title>First</title>
<color name="white" char=" ">fff</color><color name="red" char="r">f00</color>
<solution type="goal"><image>| r|</image></solution></puzzle>
<puzzle type="triddler"><title>Hexagon</title></puzzle>
<puzzle><title>Third</title><solution><image>
|X|
|.|
|X|
</image></solution></puzzle>
</puzzleset>
)";

TEST(WebpbnXmlSet, EachPuzzleOpensByItsNumberAndTheNoteSaysWhichIsOpen) {
    Puzzle puzzle;
    FormatNotice error;
    std::vector<FormatNotice> notes;
    ASSERT_TRUE(Read(SET, puzzle, error, notes, 2)) << FormatNoticeText(error);
    EXPECT_EQ(puzzle.info.title, "Third");
    EXPECT_EQ(puzzle.puzzlesInFile, 3u);
    EXPECT_EQ(GridText(*puzzle.crossword), (std::vector<std::string>{"1", ".", "1"}));
    EXPECT_EQ(notes, std::vector<FormatNotice>{
                         Said(FormatNoticeKind::XmlPuzzleOfSet, "", 0, "", {"3", "3"})});

    ASSERT_FALSE(Read(SET, puzzle, error, notes, 1));
    EXPECT_EQ(error, Said(FormatNoticeKind::NotGrid, "set.xml", 6, "puzzle", {"triddler"}));
    ASSERT_FALSE(Read(SET, puzzle, error, notes, 3));
    EXPECT_EQ(error, Said(FormatNoticeKind::PuzzleNotInSet, "set.xml", 0, "", {"4", "3"}));
}

TEST(WebpbnXmlSet, AListingNamesEveryPuzzleWithItsSizeAndColoursOrWhyItCannotOpen) {
    const std::vector<std::uint8_t> bytes(SET.begin(), SET.end());
    std::vector<PuzzleEntry> entries;
    FormatNotice error;
    ASSERT_TRUE(WebpbnXmlFormat().List(bytes, {"set.xml"}, entries, error));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].info.title, "First");
    EXPECT_EQ(std::vector<int>({entries[0].width, entries[0].height, entries[0].colors}),
              std::vector<int>({2, 1, 2}));
    EXPECT_EQ(entries[1].info.title, "Hexagon");
    EXPECT_EQ(entries[1].fault.kind, FormatNoticeKind::NotGrid);
    EXPECT_EQ(std::vector<int>({entries[2].width, entries[2].height, entries[2].colors}),
              std::vector<int>({1, 3, 2}));
    EXPECT_EQ(entries[2].fault.kind, FormatNoticeKind::None);
}

TEST(WebpbnXmlReader, ASpaceIsAColourCharacterLikeAnyOther) {
    Puzzle puzzle;
    FormatNotice error;
    std::vector<FormatNotice> notes;
    ASSERT_TRUE(Read(SET, puzzle, error, notes)) << FormatNoticeText(error);
    EXPECT_EQ(GridText(*puzzle.crossword), std::vector<std::string>{".1"});
    EXPECT_EQ(puzzle.crossword->m_colors[1], MakeRgb(255, 0, 0));

    ASSERT_TRUE(Read("<puzzle><color name='white' char='.'>fff</color><color name='ink' "
                     "char='█'>000</color><solution><image>|█.█|</image></solution></puzzle>",
                     puzzle, error, notes))
        << FormatNoticeText(error);
    EXPECT_EQ(GridText(*puzzle.crossword), std::vector<std::string>{"1.1"});
    EXPECT_FALSE(
        Read("<puzzle><color name='white' char='ab'>fff</color></puzzle>", puzzle, error, notes));
    EXPECT_EQ(error.kind, FormatNoticeKind::XmlBadColorChar);
}

TEST(WebpbnXmlReader, TheGoalIsTheSolutionOfTypeGoalWhereverItStands) {
    const std::string found = "<solution type='solution'><image>|X.|</image></solution>";
    const std::string goal = "<solution type='goal'><image>|.X|</image></solution>";
    const std::string plain = "<solution><image>|.X|</image></solution>";
    for (const std::string& solutions : {found + goal, goal + found, found + plain}) {
        Puzzle puzzle;
        FormatNotice error;
        std::vector<FormatNotice> notes;
        ASSERT_TRUE(Read("<puzzle>" + solutions + "</puzzle>", puzzle, error, notes))
            << FormatNoticeText(error);
        EXPECT_EQ(GridText(*puzzle.crossword), std::vector<std::string>{".1"}) << solutions;
    }
    // A solution found is taken when it is the only one.
    Puzzle puzzle;
    FormatNotice error;
    std::vector<FormatNotice> notes;
    ASSERT_TRUE(Read("<puzzle>" + found + "</puzzle>", puzzle, error, notes));
    EXPECT_EQ(GridText(*puzzle.crossword), std::vector<std::string>{"1."});
}

} // namespace
