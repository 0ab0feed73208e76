#pragma once

#include <QObject>
#include <QString>

#include <string_view>

class QWidget;

namespace celvo {

// The window's texts in the language it shows. The program's texts are Russian in the sources;
// the English ones come from the translation (src/res/translations/celvo_en.ts, built into the
// program as a .qm file and loaded with QTranslator). Without a translation loaded every text is
// shown as written.

// `russian` (UTF-8) in the window's language.
QString UiText(std::string_view russian);
// A text shown whole, also one composed from a pattern with values ("Кроссворд «%1» изменён.
// ..."): the pattern's translation with the same values. Unknown texts stay as they are.
QString UiShownText(const QString& text);

// True when the English translation is loaded.
bool UiIsEnglish();

// Put on the application: each window that is shown gets its widgets' texts (labels, buttons,
// group boxes, titles, message-box texts) in the window's language, so dialogs need no code of
// their own for it.
class CWidgetTextTranslator : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The texts of `window` and its children, once.
    static void TranslateWidgetTree(QWidget& window);
};

// Loads the English translation for the application and puts the widget translator on it; false
// when the translation is missing from the program. For Russian nothing is to be done.
bool InstallEnglishTexts(QObject& application);

} // namespace celvo
