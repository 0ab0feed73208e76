#pragma once

#include <QObject>
#include <QString>

#include <string_view>

namespace celvo {

// The window's texts in the language it shows. The program's texts are Russian in the sources,
// each marked for lupdate in the one context "Celvo" (messages/window_tr.h); the English ones
// come from the translation that lupdate keeps (src/res/translations/celvo_en.ts, built into the
// program as a .qm file and loaded with QTranslator). Without a translation loaded every text is
// shown as written.

// `russian` (UTF-8), a text marked with QT_TRANSLATE_NOOP("Celvo", ...), in the window's
// language.
QString UiText(std::string_view russian);

// True when the English translation is loaded.
bool UiIsEnglish();

// Loads the English translation for the application; false when the translation is missing from
// the program. For Russian nothing is to be done.
bool InstallEnglishTexts(QObject& application);

} // namespace celvo
