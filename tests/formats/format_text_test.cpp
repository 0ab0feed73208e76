#include "formats/format_text.h"
#include "messages/format_texts.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

TEST(FormatText, LinesKeepTheirNumbersAndRefuseWhatIsNoText) {
    std::vector<TextLine> lines;
    int bad = 0;
    const std::string text = "\xEF\xBB\xBFone\r\n\ntw\xC3\xB6";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    ASSERT_TRUE(SplitTextLines(bytes, lines, bad));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "one");
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].number, 3);
    for (const std::string& faulty :
         {std::string("a\nb\0c", 5), std::string("a\n\n\xC0\xAF"), std::string("\n\xED\xA0\x80"),
          std::string("\n\xF4\x90\x80\x80")}) {
        EXPECT_FALSE(
            SplitTextLines(std::vector<std::uint8_t>(faulty.begin(), faulty.end()), lines, bad))
            << faulty;
        EXPECT_GE(bad, 2);
    }
}

TEST(FormatText, NumbersAndColours) {
    int value = -1;
    EXPECT_EQ(ParseNumber("007", 127, value), NumberStatus::Ok);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(ParseNumber("128", 127, value), NumberStatus::TooLarge);
    EXPECT_EQ(ParseNumber("99999999999999999999", 127, value), NumberStatus::TooLarge);
    EXPECT_EQ(ParseNumber("-1", 127, value), NumberStatus::NotANumber);
    EXPECT_EQ(ParseNumber("", 127, value), NumberStatus::NotANumber);
    EXPECT_EQ(ParseHexColor("f80"), MakeRgb(255, 136, 0));
    EXPECT_EQ(ParseHexColor("#0A0b0C"), MakeRgb(10, 11, 12));
    EXPECT_EQ(ParseHexColor("12345"), std::nullopt);
    EXPECT_EQ(ParseHexColor("12345g"), std::nullopt);
    EXPECT_EQ(FormatHexColor(MakeRgb(10, 11, 12)), "0a0b0c");
}

TEST(FormatText, CountsTakeTheRussianNounForm) {
    EXPECT_EQ(CountedNoun(1, "головоломка", "головоломки", "головоломок"), "1 головоломка");
    EXPECT_EQ(CountedNoun(3, "головоломка", "головоломки", "головоломок"), "3 головоломки");
    EXPECT_EQ(CountedNoun(11, "головоломка", "головоломки", "головоломок"), "11 головоломок");
    EXPECT_EQ(CountedNoun(22, "головоломка", "головоломки", "головоломок"), "22 головоломки");
    EXPECT_EQ(CountedNoun(105, "головоломка", "головоломки", "головоломок"), "105 головоломок");
}

} // namespace
