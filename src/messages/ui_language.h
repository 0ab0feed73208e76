#pragma once

#include <cstdint>

namespace celvo {

// The language of the window and of celvo-cli. Russian is the program's own; English comes from
// the translations. Plain C++, so the command line follows the same rule without Qt.
enum class UiLanguage : std::uint8_t { Russian, English };

// The user's choice in View > Language, stored as one byte beside the other settings.
enum class LanguageChoice : std::uint8_t { System = 0, Russian = 1, English = 2 };

// The language the system asks for, from the values of LC_ALL, LC_MESSAGES and LANG (null or
// empty for unset), the first set one deciding as POSIX has it: a name starting with "en"
// ("en_US.UTF-8", "en") gives English; Russian, the C and POSIX locales and every language
// without a translation give Russian.
UiLanguage SystemLanguage(const char* lcAll, const char* lcMessages, const char* lang);
// The same from this process's environment.
UiLanguage SystemLanguage();

// The language shown for `choice`.
UiLanguage ChosenLanguage(LanguageChoice choice);
// A stored byte as a choice; anything unknown is System.
LanguageChoice LanguageChoiceFromByte(int value);

} // namespace celvo
