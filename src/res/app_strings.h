#pragma once

namespace celvo {

// Texts of the application that belong to no single command (UTF-8).
constexpr const char* APP_TITLE = "Celvo";
constexpr const char* IDLE_MESSAGE = "Готов";
constexpr const char* UNTITLED_NAME = "Безымянный";
constexpr const char* EDITOR_TITLE_SUFFIX = " (Редактор)";
constexpr const char* MODIFIED_TITLE_SUFFIX = " *";
// The document template's filter name and extension.
constexpr const char* CROSSWORD_FILTER_NAME = "Файлы кроссвордов (*.nmg)";
constexpr const char* CROSSWORD_EXTENSION = ".nmg";
constexpr const char* ALL_FILES_FILTER = "Все файлы (*)";
constexpr const char* OPEN_DIALOG_TITLE = "Открыть";
constexpr const char* SAVE_DIALOG_TITLE = "Сохранить как";
// Caps Lock, Num Lock and Scroll Lock panes of the status bar.
constexpr const char* INDICATOR_CAPS = "ВР";
constexpr const char* INDICATOR_NUM = "ЦИФ";
constexpr const char* INDICATOR_SCRL = "СКРЛ";

} // namespace celvo
