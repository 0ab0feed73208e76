// What each writer writes, byte for byte, for one small colour crossword: round trips cannot see a
// writer that is wrong the same way in both directions.

#include "crossword_builders.h"
#include "formats/puzzle_formats.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

// Three colours, an empty row and an empty last column:
//   1 2 .
//   . . .
//   2 . .
std::unique_ptr<CCrossword> SmallColourCrossword() {
    auto crossword = FromPicture({"12.", "...", "2.."}, 3);
    crossword->m_colors[0] = MakeRgb(255, 255, 255);
    crossword->m_colors[1] = MakeRgb(0, 0, 0);
    crossword->m_colors[2] = MakeRgb(255, 0, 0);
    return crossword;
}

std::string Written(const IPuzzleFormat& format, const PuzzleInfo& info, CellMeaning cells) {
    auto crossword = SmallColourCrossword();
    const std::vector<std::uint8_t> bytes = format.Write(*crossword, info, cells);
    return std::string(bytes.begin(), bytes.end());
}

TEST(FormatWriters, OlsakWritesTheDefaultColourAsOneAndEmptyLinesForLinesWithoutBlocks) {
    EXPECT_EQ(Written(OlsakFormat(), {}, CellMeaning::Picture), "#d\n"
                                                                "   0:   #FFFFFF\n"
                                                                "   1:*  #000000\n"
                                                                "   a:A  #FF0000\n"
                                                                ": rows\n"
                                                                "1 1a\n"
                                                                "\n"
                                                                "1a\n"
                                                                ": columns\n"
                                                                "1 1a\n"
                                                                "1a\n"
                                                                "\n"
                                                                ": end\n");
}

TEST(FormatWriters, NonWritesColourLettersFromA) {
    EXPECT_EQ(Written(NonFormat(), {"Flag", "", ""}, CellMeaning::Picture), "title \"Flag\"\n"
                                                                            "width 3\n"
                                                                            "height 3\n"
                                                                            "color a #000000\n"
                                                                            "color b #ff0000\n"
                                                                            "\n"
                                                                            "rows\n"
                                                                            "1a,1b\n"
                                                                            "0\n"
                                                                            "1b\n"
                                                                            "\n"
                                                                            "columns\n"
                                                                            "1a,1b\n"
                                                                            "1b\n"
                                                                            "0\n"
                                                                            "\n"
                                                                            "goal \"ab0000b00\"\n");
}

TEST(FormatWriters, XmlWritesColoursCluesAndTheGoal) {
    EXPECT_EQ(Written(WebpbnXmlFormat(), {"Flag", "", ""}, CellMeaning::Picture),
              R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE pbn SYSTEM "https://webpbn.com/pbn-0.3.dtd">
<puzzleset>
 <puzzle type="grid" defaultcolor="black" backgroundcolor="white">
  <title>Flag</title>
  <color name="white" char=".">ffffff</color>
  <color name="black" char="1">000000</color>
  <color name="red" char="2">ff0000</color>
  <clues type="columns">
   <line>
    <count>1</count>
    <count color="red">1</count>
   </line>
   <line>
    <count color="red">1</count>
   </line>
   <line />
  </clues>
  <clues type="rows">
   <line>
    <count>1</count>
    <count color="red">1</count>
   </line>
   <line />
   <line>
    <count color="red">1</count>
   </line>
  </clues>
  <solution type="goal">
   <image>
|12.|
|...|
|2..|
</image>
  </solution>
 </puzzle>
</puzzleset>
)");
}

} // namespace
