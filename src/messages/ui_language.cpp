#include "messages/ui_language.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace celvo {

namespace {

// "ru", "ru_RU.UTF-8", "ru@..." and the like, for the two letters `code`.
bool IsLanguage(std::string_view name, std::string_view code) {
    return name.substr(0, 2) == code &&
           (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@');
}

bool IsCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

} // namespace

UiLanguage SystemLanguage(const char* language, const char* lcAll, const char* lcMessages,
                          const char* lang) {
    std::string_view locale;
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    if (locale.empty() || IsCLocale(locale))
        return UiLanguage::Russian;
    std::string_view list = language != nullptr ? language : "";
    while (!list.empty()) {
        const std::size_t colon = std::min(list.find(':'), list.size());
        const std::string_view entry = list.substr(0, colon);
        if (IsLanguage(entry, "ru"))
            return UiLanguage::Russian;
        if (IsLanguage(entry, "en"))
            return UiLanguage::English;
        list.remove_prefix(std::min(colon + 1, list.size()));
    }
    return IsLanguage(locale, "ru") ? UiLanguage::Russian : UiLanguage::English;
}

UiLanguage SystemLanguage() {
    return SystemLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                          std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

UiLanguage ChosenLanguage(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::Russian:
        return UiLanguage::Russian;
    case LanguageChoice::English:
        return UiLanguage::English;
    case LanguageChoice::System:
        break;
    }
    return SystemLanguage();
}

LanguageChoice LanguageChoiceFromByte(int value) {
    switch (value) {
    case 1:
        return LanguageChoice::Russian;
    case 2:
        return LanguageChoice::English;
    default:
        return LanguageChoice::System;
    }
}

} // namespace celvo
