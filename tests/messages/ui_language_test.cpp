#include "messages/notice_texts.h"
#include "messages/ui_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace celvo;

namespace {

struct LanguageCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    UiLanguage expected;
    const char* language = nullptr; // LANGUAGE
};

TEST(UiLanguage, RussianLocalesAndCGiveRussianAndEveryOtherLanguageEnglish) {
    const LanguageCase cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", UiLanguage::English},
        {nullptr, nullptr, "en_GB", UiLanguage::English},
        {nullptr, nullptr, "en", UiLanguage::English},
        {nullptr, nullptr, "ru_RU.UTF-8", UiLanguage::Russian},
        {nullptr, nullptr, "ru_UA", UiLanguage::Russian},
        {nullptr, nullptr, "C", UiLanguage::Russian},
        {nullptr, nullptr, "C.UTF-8", UiLanguage::Russian},
        {nullptr, nullptr, "POSIX", UiLanguage::Russian},
        {nullptr, nullptr, "de_DE.UTF-8", UiLanguage::English}, // no Russian wanted
        {nullptr, nullptr, "uk_UA.UTF-8", UiLanguage::English},
        {nullptr, nullptr, "rus", UiLanguage::English},
        {nullptr, nullptr, nullptr, UiLanguage::Russian},
        {"", "", "", UiLanguage::Russian},
        // The first one set decides: LC_ALL, then LC_MESSAGES, then LANG.
        {"C", nullptr, "en_US.UTF-8", UiLanguage::Russian},
        {"", "en_US.UTF-8", "ru_RU.UTF-8", UiLanguage::English},
        {"ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", UiLanguage::Russian},
        // LANGUAGE comes first, its first Russian or English entry deciding, as gettext has it
        // (but not in the C locale or with none set).
        {nullptr, nullptr, "en_US.UTF-8", UiLanguage::Russian, "ru"},
        {nullptr, nullptr, "ru_RU.UTF-8", UiLanguage::English, "de:en_GB:ru"},
        {nullptr, nullptr, "de_DE.UTF-8", UiLanguage::Russian, "de:ru_RU"},
        {nullptr, nullptr, "ru_RU.UTF-8", UiLanguage::Russian, "de:fr"},
        {nullptr, nullptr, "en_US.UTF-8", UiLanguage::English, ""},
        {"C", nullptr, nullptr, UiLanguage::Russian, "en"},
        {nullptr, nullptr, nullptr, UiLanguage::Russian, "en"},
    };
    for (const LanguageCase& c : cases)
        EXPECT_EQ(SystemLanguage(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

// Sets the three locale variables (LANGUAGE unset) for one test and puts back what they were.
class LocaleEnvironment {
public:
    LocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
        for (int i = 0; i < 4; ++i) {
            const char* old = std::getenv(NAMES[i]);
            m_old[i] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Set(lcAll, lcMessages, lang);
    }
    ~LocaleEnvironment() {
        for (int i = 0; i < 4; ++i)
            SetOne(NAMES[i], m_old[i] ? m_old[i]->c_str() : nullptr);
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    void Set(const char* lcAll, const char* lcMessages, const char* lang) {
        SetOne(NAMES[0], lcAll);
        SetOne(NAMES[1], lcMessages);
        SetOne(NAMES[2], lang);
        SetOne(NAMES[3], nullptr);
    }

private:
    static void SetOne(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    static constexpr const char* NAMES[4] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::optional<std::string> m_old[4];
};

// The process's own environment is read in the same order: LC_ALL, LC_MESSAGES, LANG.
TEST(UiLanguage, TheEnvironmentIsReadWithLcMessagesBeforeLang) {
    const LanguageCase cases[] = {
        {nullptr, "en_US.UTF-8", "ru_RU.UTF-8", UiLanguage::English},
        {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", UiLanguage::Russian},
        {"en_GB.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", UiLanguage::English},
        {"ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", UiLanguage::Russian},
        {nullptr, nullptr, "en_US.UTF-8", UiLanguage::English},
        {"", "", "ru_RU.UTF-8", UiLanguage::Russian},
    };
    LocaleEnvironment environment(nullptr, nullptr, nullptr);
    for (const LanguageCase& c : cases) {
        environment.Set(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(SystemLanguage(), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
        EXPECT_EQ(ChosenLanguage(LanguageChoice::System), c.expected);
    }
}

TEST(UiLanguage, AChoiceOverridesTheSystemAndUnknownBytesMeanTheSystem) {
    EXPECT_EQ(ChosenLanguage(LanguageChoice::Russian), UiLanguage::Russian);
    EXPECT_EQ(ChosenLanguage(LanguageChoice::English), UiLanguage::English);
    EXPECT_EQ(LanguageChoiceFromByte(1), LanguageChoice::Russian);
    EXPECT_EQ(LanguageChoiceFromByte(2), LanguageChoice::English);
    EXPECT_EQ(LanguageChoiceFromByte(0), LanguageChoice::System);
    EXPECT_EQ(LanguageChoiceFromByte(7), LanguageChoice::System);
}

} // namespace

namespace {

// Every notice has its English text, with no Russian left in it, and its Russian one.
TEST(NoticeTexts, EveryNoticeHasAnEnglishTextWithoutRussian) {
    for (int kind = int(NoticeKind::None) + 1; kind <= int(NoticeKind::JpegTooManyScans); ++kind) {
        for (bool isRow : {false, true}) {
            Notice notice;
            notice.kind = NoticeKind(kind);
            notice.isRow = isRow;
            notice.line = 3;
            notice.slot = 2;
            notice.number = 7;
            notice.path = "/tmp/a.nmg";
            notice.error = 2;
            const std::string english = NoticeText(notice, UiLanguage::English);
            const std::string russian = NoticeText(notice);
            EXPECT_FALSE(english.empty()) << kind;
            EXPECT_NE(english, russian) << kind;
            for (unsigned char c : english)
                ASSERT_FALSE(c >= 0xD0 && c <= 0xD3) << kind << ": " << english;
        }
    }
}

} // namespace
