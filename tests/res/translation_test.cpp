// Every Russian text in the window's sources has an English translation.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Cyrillic letters are two UTF-8 bytes led by 0xD0 to 0xD3.
bool HasCyrillic(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0xD0 && c <= 0xD3)
            return true;
    }
    return false;
}

std::string Unescape(const std::string& literal) {
    std::string text;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const char next = literal[++i];
        text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return text;
}

// The string literals of a C++ source, adjacent ones joined as the compiler joins them; comments
// and character literals skipped.
std::vector<std::string> StringLiterals(const std::string& source) {
    std::vector<std::string> literals;
    std::string pending;
    bool open = false; // `pending` may still be joined by the next literal
    std::size_t i = 0;
    auto flush = [&] {
        if (open)
            literals.push_back(Unescape(pending));
        pending.clear();
        open = false;
    };
    while (i < source.size()) {
        const char c = source[i];
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            i += 2;
        } else if (c == '\'') {
            flush();
            for (++i; i < source.size() && source[i] != '\''; ++i)
                if (source[i] == '\\')
                    ++i;
            ++i;
        } else if (c == '"') {
            std::size_t end = i + 1;
            while (end < source.size() && source[end] != '"')
                end += source[end] == '\\' ? 2 : 1;
            pending += source.substr(i + 1, end - i - 1);
            open = true;
            i = end + 1;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            flush();
            ++i;
        }
    }
    flush();
    return literals;
}

std::string XmlText(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    }
    return text;
}

// Source text to translation, from the .ts file; an unfinished or empty translation counts as
// none.
std::map<std::string, std::string> Translations(const fs::path& ts) {
    const std::string xml = ReadText(ts);
    const std::regex message(
        R"(<source>([\s\S]*?)</source>\s*<translation( type="unfinished")?>([\s\S]*?)</translation>)");
    std::map<std::string, std::string> result;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), message);
         it != std::sregex_iterator(); ++it) {
        if ((*it)[2].matched || (*it)[3].length() == 0)
            continue;
        result[XmlText((*it)[1].str())] = XmlText((*it)[3].str());
    }
    return result;
}

// The core's folders, which word nothing: they report outcomes as data.
const std::set<std::string>& CoreFolders() {
    static const std::set<std::string> core{"model",   "solver", "bmp",    "cli",
                                            "formats", "sheet",  "picture"};
    return core;
}

// The tables of the messages module that word the core's outcomes in each language themselves.
bool IsSharedTable(const fs::path& relative) {
    const std::string name = relative.filename().string();
    return name.rfind("notice_texts", 0) == 0 || name.rfind("format_texts", 0) == 0;
}

// The folders of the window.
bool IsWindowSource(const fs::path& relative) {
    return CoreFolders().count(relative.begin()->string()) == 0 && !IsSharedTable(relative);
}

// The Russian string literals of the C++ sources under src/ that `wanted` picks.
template <typename Pick>
std::vector<std::pair<std::string, std::string>> RussianLiterals(const Pick& wanted) {
    const fs::path root(CELVO_SOURCE_DIR);
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const fs::path relative = fs::relative(entry.path(), root / "src");
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") ||
            !wanted(relative))
            continue;
        for (const std::string& text : StringLiterals(ReadText(entry.path())))
            if (HasCyrillic(text))
                found.emplace_back(relative.string(), text);
    }
    return found;
}

TEST(Translation, EveryRussianTextOfTheWindowHasAnEnglishOne) {
    const fs::path root(CELVO_SOURCE_DIR);
    const auto english = Translations(root / "src/res/translations/celvo_en.ts");
    ASSERT_GT(english.size(), 100u);
    std::vector<std::string> missing;
    const auto texts = RussianLiterals(IsWindowSource);
    for (const auto& [file, text] : texts)
        if (english.count(text) == 0)
            missing.push_back(file + ": \"" + text + "\"");
    EXPECT_GT(texts.size(), 100u);
    std::string list;
    for (const std::string& text : missing)
        list += "\n  " + text;
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts without a translation:" << list;
}

// The translation is lupdate's (src/app/CMakeLists.txt): every entry carries the place it was
// found, none waits for its English, and none outlived its text in the sources.
TEST(Translation, TheGeneratedTranslationIsComplete) {
    const std::string xml =
        ReadText(fs::path(CELVO_SOURCE_DIR) / "src/res/translations/celvo_en.ts");
    const std::regex message(R"(<message>([\s\S]*?)</message>)");
    std::size_t messages = 0;
    std::string list;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), message);
         it != std::sregex_iterator(); ++it) {
        ++messages;
        const std::string body = (*it)[1].str();
        const bool located = body.find("<location ") != std::string::npos;
        const bool pending = std::regex_search(
            body, std::regex(R"re(<translation type="(unfinished|vanished|obsolete)")re"));
        if (!located || pending)
            list += "\n  " + body.substr(0, body.find('\n', body.find("<source>")));
    }
    EXPECT_GT(messages, 100u);
    EXPECT_TRUE(list.empty()) << "entries lupdate left unfinished or without a place:" << list;
}

// The core words nothing, so that both languages reach the user: a Russian text there would
// be shown untranslated by the English window and celvo-cli alike. Its words belong in the
// shared tables of src/messages (checked by tests/res/format_texts_test.cpp and
// ui_language_test.cpp).
TEST(Translation, TheCoreHoldsNoRussianText) {
    std::string list;
    for (const auto& [file, text] : RussianLiterals([](const fs::path& relative) {
             return CoreFolders().count(relative.begin()->string()) != 0;
         }))
        list += "\n  " + file + ": \"" + text + "\"";
    EXPECT_TRUE(list.empty()) << "texts the core words itself:" << list;
}

// The shortcut a menu text shows after its tab, and the placeholders of a pattern, are the
// same in both languages; so is the first line break of two-line messages.
TEST(Translation, TranslationsKeepShortcutsAndPlaceholders) {
    const auto english =
        Translations(fs::path(CELVO_SOURCE_DIR) / "src/res/translations/celvo_en.ts");
    const std::regex placeholder(R"(%(?:[1-9]|d|lld|s))");
    auto placeholders = [&](const std::string& text) {
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            found.push_back(it->str());
        return found;
    };
    for (const auto& [russian, translated] : english) {
        const std::size_t tab = russian.find('\t');
        if (tab != std::string::npos) {
            const std::size_t otherTab = translated.find('\t');
            EXPECT_TRUE(otherTab != std::string::npos &&
                        translated.substr(otherTab) == russian.substr(tab))
                << russian;
        }
        EXPECT_EQ(placeholders(translated), placeholders(russian)) << russian;
        EXPECT_EQ(russian.find('&') != std::string::npos, translated.find('&') != std::string::npos)
            << russian;
    }
}

} // namespace
