#pragma once

#include <cstdint>

namespace celvo {

// The language of the window and of celvo-cli. Russian is the program's own; English comes from
// the translations. Plain C++, so the command line follows the same rule without Qt.
enum class UiLanguage : std::uint8_t { Russian, English };

// The user's choice in View > Language, stored as one byte beside the other settings.
enum class LanguageChoice : std::uint8_t { System = 0, Russian = 1, English = 2 };

// The language the system asks for, as gettext picks a translation: the locale is the first
// set of LC_ALL, LC_MESSAGES and LANG (null or empty for unset). Unset, C and POSIX (also
// C.UTF-8) give Russian, the program's own, and the GNU LANGUAGE list is then not read;
// otherwise the first entry of LANGUAGE (colon-separated) that is Russian ("ru", "ru_RU") or
// English ("en_GB") decides, and without one the locale: "ru..." Russian, every other language
// English.
UiLanguage SystemLanguage(const char* language, const char* lcAll, const char* lcMessages,
                          const char* lang);
// The same from this process's environment.
UiLanguage SystemLanguage();

// The language shown for `choice`.
UiLanguage ChosenLanguage(LanguageChoice choice);
// A stored byte as a choice; anything unknown is System.
LanguageChoice LanguageChoiceFromByte(int value);

} // namespace celvo
