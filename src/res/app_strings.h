#pragma once

#include <QtGlobal>

namespace celvo {

// Texts of the application that belong to no single command (UTF-8).
constexpr const char* APP_TITLE = "Celvo";
constexpr const char* IDLE_MESSAGE = QT_TRANSLATE_NOOP("Celvo", "Готов");
constexpr const char* UNTITLED_NAME = QT_TRANSLATE_NOOP("Celvo", "Безымянный");
constexpr const char* EDITOR_TITLE_SUFFIX = QT_TRANSLATE_NOOP("Celvo", " (Редактор)");
constexpr const char* MODIFIED_TITLE_SUFFIX = " *";
// The document template's filter name and extension.
constexpr const char* CROSSWORD_FILTER_NAME =
    QT_TRANSLATE_NOOP("Celvo", "Файлы кроссвордов (*.nmg)");
constexpr const char* CROSSWORD_EXTENSION = ".nmg";
constexpr const char* ALL_FILES_FILTER = QT_TRANSLATE_NOOP("Celvo", "Все файлы (*)");
constexpr const char* OPEN_DIALOG_TITLE = QT_TRANSLATE_NOOP("Celvo", "Открыть");
constexpr const char* SAVE_DIALOG_TITLE = QT_TRANSLATE_NOOP("Celvo", "Сохранить как");
// Caps Lock, Num Lock and Scroll Lock panes of the status bar.
constexpr const char* INDICATOR_CAPS = QT_TRANSLATE_NOOP("Celvo", "ВР");
constexpr const char* INDICATOR_NUM = QT_TRANSLATE_NOOP("Celvo", "ЦИФ");
constexpr const char* INDICATOR_SCRL = QT_TRANSLATE_NOOP("Celvo", "СКРЛ");

} // namespace celvo
