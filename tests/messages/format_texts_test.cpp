// The exchange formats' notices and the sheet's heading in both languages.

#include "messages/format_texts.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

bool HasCyrillic(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3)
            return true;
    return false;
}

// Every kind has its Russian text and an English one with no Russian left in it and every
// value in its place, wherever the notice stands.
TEST(FormatTexts, EveryNoticeHasAnEnglishTextWithoutRussian) {
    for (int kind = int(FormatNoticeKind::None) + 1; kind <= int(LAST_FORMAT_NOTICE_KIND); ++kind) {
        FormatNotice notice;
        notice.kind = FormatNoticeKind(kind);
        notice.values = {"v1", "v2", "v3", "v4"};
        const std::string russian = FormatNoticeText(notice);
        const std::string english = FormatNoticeText(notice, UiLanguage::English);
        EXPECT_TRUE(HasCyrillic(russian)) << kind << ": " << russian;
        EXPECT_FALSE(english.empty()) << kind;
        EXPECT_FALSE(HasCyrillic(english)) << kind << ": " << english;
        // The same values in both; none dropped by one language only.
        for (const char* value : {"v1", "v2", "v3", "v4"})
            EXPECT_EQ(russian.find(value) == std::string::npos,
                      english.find(value) == std::string::npos)
                << kind << ": " << russian << " / " << english;

        for (bool write : {false, true}) {
            notice.file = "p.xml";
            notice.line = 7;
            notice.element = write ? "" : "count";
            notice.write = write;
            notice.side = FormatSide::Column;
            notice.sideLine = 4;
            const std::string placed = FormatNoticeText(notice, UiLanguage::English);
            EXPECT_FALSE(HasCyrillic(placed)) << placed;
            EXPECT_NE(placed.find("p.xml"), std::string::npos) << placed;
            EXPECT_NE(placed.find("column 4: "), std::string::npos) << placed;
        }
    }
}

TEST(FormatTexts, EnglishNamesTheFileTheLineAndTheElement) {
    FormatNotice fault;
    fault.kind = FormatNoticeKind::NotARun;
    fault.file = "bad.g";
    fault.line = 2;
    fault.values = {"x1"};
    EXPECT_EQ(FormatNoticeText(fault), "Файл «bad.g», строка 2: «x1» не число блока");
    EXPECT_EQ(FormatNoticeText(fault, UiLanguage::English),
              "File “bad.g”, line 2: “x1” is no run's number");
    fault.kind = FormatNoticeKind::XmlColorUndefined;
    fault.element = "count";
    fault.values = {"red"};
    EXPECT_EQ(FormatNoticeText(fault, UiLanguage::English),
              "File “bad.g”, element <count> (line 2): the colour “red” is not defined");
    // A value is written as the file has it, never read as a pattern.
    fault.values = {"%2"};
    EXPECT_EQ(FormatNoticeText(fault), "Файл «bad.g», элемент <count> (строка 2): цвет «%2» не "
                                       "определён");

    FormatNotice several;
    several.kind = FormatNoticeKind::XmlSeveralPuzzles;
    several.values = {"21"};
    EXPECT_EQ(FormatNoticeText(several, UiLanguage::English),
              "The file holds 21 puzzles; the first is open.");
    several.values = {"5"};
    EXPECT_EQ(FormatNoticeText(several), "В файле 5 головоломок; открыта первая.");
    EXPECT_EQ(FormatNoticeText(several, UiLanguage::English),
              "The file holds 5 puzzles; the first is open.");
}

TEST(FormatTexts, LossesTitlesAndTheSolutionHeadingInBothLanguages) {
    const std::vector<FormatLoss> all = {FormatLoss::CrossedNumbers, FormatLoss::Details,
                                         FormatLoss::Picture, FormatLoss::SolvingCells};
    for (FormatLoss loss : all) {
        EXPECT_TRUE(HasCyrillic(FormatLossText(loss)));
        EXPECT_FALSE(HasCyrillic(FormatLossText(loss, UiLanguage::English)));
    }
    EXPECT_EQ(WrittenWithoutText("a.g", {FormatLoss::CrossedNumbers, FormatLoss::Details}),
              "Файл «a.g» записан без того, чего формат не хранит: зачёркнутые числа, название, "
              "автор и авторские права.");
    EXPECT_EQ(WrittenWithoutText("a.g", {FormatLoss::Picture}, UiLanguage::English),
              "The file “a.g” was written without what its format does not keep: the goal "
              "picture.");
    for (const char* key : {"nmg", "xml", "non", "g", "nin"}) {
        EXPECT_TRUE(HasCyrillic(FormatTitle(key))) << key;
        EXPECT_FALSE(HasCyrillic(FormatTitle(key, UiLanguage::English))) << key;
    }
    EXPECT_EQ(FormatTitle("non"), "Головоломки .non");
    EXPECT_EQ(SolutionHeading({}).title, "Решение");
    EXPECT_EQ(SolutionHeading({"Кот", "А", ""}).title, "Кот: решение");
    EXPECT_EQ(SolutionHeading({"Кот", "А", ""}).author, "А");
    EXPECT_EQ(SolutionHeading({}, UiLanguage::English).title, "Solution");
    EXPECT_EQ(SolutionHeading({"Cat", "", ""}, UiLanguage::English).title, "Cat: solution");
}

} // namespace
