// The .non reader on the variants other programs write.

#include "crossword_builders.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

bool Read(const std::string& text, Puzzle& puzzle, FormatNotice& error) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    std::vector<FormatNotice> notes;
    return NonFormat().Read(bytes, {"p.non"}, puzzle, error, notes);
}

const std::string CLUES = "width 3\nheight 2\nrows\n2\n1\ncolumns\n1\n2\n0\n";

TEST(NonReader, ABareGoalIsFollowedByThePictureOneLineARow) {
    Puzzle puzzle;
    FormatNotice error;
    ASSERT_TRUE(Read(CLUES + "goal\n110\n\n010\ntitle \"After\"\n", puzzle, error))
        << FormatNoticeText(error);
    EXPECT_TRUE(puzzle.cellsArePicture);
    EXPECT_EQ(GridText(*puzzle.crossword), (std::vector<std::string>{"11.", ".1."}));
    EXPECT_EQ(puzzle.info.title, "After");

    ASSERT_FALSE(Read(CLUES + "goal\n110\n", puzzle, error));
    EXPECT_EQ(error.kind, FormatNoticeKind::NonGoalCellCount);
    ASSERT_FALSE(Read("goal\n110\n" + CLUES, puzzle, error));
    EXPECT_EQ(error.kind, FormatNoticeKind::NonSizeBefore);
    EXPECT_EQ(error.line, 1);
}

TEST(NonReader, RulesBeyondTheSizeGivenAreRefusedNamingTheLine) {
    Puzzle puzzle;
    FormatNotice error;
    ASSERT_FALSE(Read("width 3\nheight 2\nrows\n2\n1\n\n1\ncolumns\n1\n2\n0\n", puzzle, error));
    EXPECT_EQ(error.kind, FormatNoticeKind::NonExtraClueLine);
    EXPECT_EQ(error.file, "p.non");
    EXPECT_EQ(error.line, 7);
    EXPECT_EQ(error.values, (std::vector<std::string>{"rows", "2"}));
    ASSERT_FALSE(Read("width 3\nheight 2\nrows\n2\n1\ncolumns\n1\n2\n0\n3,1\n", puzzle, error));
    EXPECT_EQ(error.kind, FormatNoticeKind::NonExtraClueLine);
    EXPECT_EQ(error.line, 10);
    EXPECT_EQ(error.values, (std::vector<std::string>{"columns", "3"}));
}

} // namespace
