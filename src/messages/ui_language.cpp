#include "messages/ui_language.h"

#include <cstdlib>
#include <string_view>

namespace celvo {

UiLanguage SystemLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0')
            continue;
        const std::string_view name(value);
        const bool english = name.substr(0, 2) == "en" && (name.size() == 2 || name[2] == '_' ||
                                                           name[2] == '.' || name[2] == '@');
        return english ? UiLanguage::English : UiLanguage::Russian;
    }
    return UiLanguage::Russian;
}

UiLanguage SystemLanguage() {
    return SystemLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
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
