#include "command_table.h"

#include "command_ids.h"

#include <array>

namespace {

constexpr std::string_view EXPORT_PROMPT = "Создать BMP-файл по кроссворду";
constexpr std::string_view EXPORT_TIP = "Экспорт в BMP-файл";
constexpr std::string_view SAVE_PROMPT = "Сохранить текущий документ";
constexpr std::string_view SAVE_AS_PROMPT = "Сохранить текущий документ под новым именем";
constexpr std::string_view RECENT_PROMPT = "Открыть этот документ";

constexpr CommandInfo COMMANDS[] = {
    {ID_FILE_NEW, "Созд&ать\tCtrl+N", "Ctrl+N", "Создать новый документ", "Новый"},
    {ID_FILE_OPEN, "&Открыть...\tCtrl+O", "Ctrl+O", "Открыть существующий документ", "Открыть"},
    {ID_FILE_SAVE, "&Сохранить\tCtrl+S", "Ctrl+S", SAVE_PROMPT, "Сохранить"},
    {ID_FILE_SAVE_AS, "Сохранить &как...", "", SAVE_AS_PROMPT, "Сохранить как"},
    {ID_FILE_SAVE_OFF, "&Сохранить\tCtrl+S", "", SAVE_PROMPT, "Сохранить"},
    {ID_FILE_SAVE_AS_OFF, "Сохранить &как...", "", SAVE_AS_PROMPT, "Сохранить как"},
    {ID_FILE_IMPORT, "&Импорт...", "", "Создать кроссворд по BMP-файлу", "Импорт BMP-файла"},
    {ID_FILE_EXPORT, "&Экспорт...", "", EXPORT_PROMPT, EXPORT_TIP},
    {ID_FILE_EXPORT_OFF, "&Экспорт...", "", EXPORT_PROMPT, EXPORT_TIP},
    {ID_FILE_MRU_FIRST, "Повторно открыть файл", "", RECENT_PROMPT, ""},
    {ID_FILE_MRU_FIRST + 1, "", "", RECENT_PROMPT, ""},
    {ID_FILE_MRU_FIRST + 2, "", "", RECENT_PROMPT, ""},
    {ID_FILE_MRU_FIRST + 3, "", "", RECENT_PROMPT, ""},
    {ID_FILE_MRU_FIRST + 4, "", "", RECENT_PROMPT, ""},
    {ID_FILE_MRU_FIRST + 5, "", "", RECENT_PROMPT, ""},
    {ID_APP_EXIT, "В&ыход", "", "Выход из программы", "Завершить работу"},

    {ID_EDIT_START_EDITING, "&Начать редактирование", "",
     "Перейти в режим редактирования кроссворда", "Начать редактирование"},
    {ID_EDIT_FINISH_EDITING, "&Закончить редактирование", "", "Перейти в режим решения кроссворда",
     "Закончить редактирование"},
    {ID_EDIT_CALC_NUMBERS, "&Рассчитать числа", "", "Рассчитать числа по рисунку",
     "Просчитать числа"},
    {ID_EDIT_CLEAR, "&Очистить кроссворд\tCtrl+Del", "Ctrl+Del", "Очистить всё поле кроссворда",
     "Очистить кроссворд"},
    {ID_EDIT_CHANGE_SIZE, "&Изменить размеры...", "", "Изменить размеры кроссворда",
     "Изменить размеры"},
    {ID_EDIT_PALETTE, "Настроить &палитру...", "", "Изменить набор цветов кроссворда",
     "Настроить палитру"},
    {ID_EDIT_SOLVE, "&Решить кроссворд\tF5", "F5", "Решить кроссворд программно",
     "Решить кроссворд"},
    {ID_EDIT_FIND_ALL, "Найти &все решения\tCtrl+F5", "Ctrl+F5", "Найти все решения кроссворда",
     "Найти все решения"},

    {ID_VIEW_SETTINGS, "&Настройки...", "", "Дополнительные настройки программы",
     "Настройки программы"},
    {ID_VIEW_TOOLBAR, "Панель &инструментов", "", "Показать или спрятать панель инструментов",
     "Панель инструментов"},
    {ID_VIEW_STATUS_BAR, "Полоса &статуса", "", "Показать или спрятать строку состояния",
     "Строка состояния"},

    {ID_HELP, "&Помощь\tF1", "F1", "Помощь по программе", "Помощь"},
    {ID_APP_ABOUT, "&О программе...", "", "Показать информацию о программе, ее версии и авторах",
     "О программе"},

    {ID_COLOR_FIRST + 0, "", "Alt+0", "Цвет фона", "Alt+0"},
    {ID_COLOR_FIRST + 1, "", "Alt+1", "Цвет №1", "Alt+1"},
    {ID_COLOR_FIRST + 2, "", "Alt+2", "Цвет №2", "Alt+2"},
    {ID_COLOR_FIRST + 3, "", "Alt+3", "Цвет №3", "Alt+3"},
    {ID_COLOR_FIRST + 4, "", "Alt+4", "Цвет №4", "Alt+4"},
    {ID_COLOR_FIRST + 5, "", "Alt+5", "Цвет №5", "Alt+5"},
    {ID_COLOR_FIRST + 6, "", "Alt+6", "Цвет №6", "Alt+6"},
    {ID_COLOR_FIRST + 7, "", "Alt+7", "Цвет №7", "Alt+7"},
    {ID_COLOR_FIRST + 8, "", "Alt+8", "Цвет №8", "Alt+8"},
    {ID_COLOR_FIRST + 9, "", "Alt+9", "Цвет №9", "Alt+9"},
    {ID_COLOR_FIRST + 10, "", "Alt+A", "Цвет №10", "Alt+A"},
    {ID_COLOR_FIRST + 11, "", "Alt+B", "Цвет №11", "Alt+B"},
    {ID_COLOR_FIRST + 12, "", "Alt+C", "Цвет №12", "Alt+C"},
    {ID_COLOR_FIRST + 13, "", "Alt+D", "Цвет №13", "Alt+D"},
    {ID_COLOR_FIRST + 14, "", "Alt+E", "Цвет №14", "Alt+E"},
    {ID_COLOR_FIRST + 15, "", "Alt+F", "Цвет №15", "Alt+F"},
};

constexpr int S = ID_SEPARATOR;

constexpr int FILE_FULL[] = {ID_FILE_NEW,
                             ID_FILE_OPEN,
                             ID_FILE_SAVE,
                             ID_FILE_SAVE_AS,
                             S,
                             ID_FILE_IMPORT,
                             ID_FILE_EXPORT,
                             S,
                             ID_FILE_MRU_FIRST,
                             S,
                             ID_APP_EXIT};
constexpr int FILE_TRIMMED[] = {ID_FILE_NEW,
                                ID_FILE_OPEN,
                                ID_FILE_SAVE_OFF,
                                ID_FILE_SAVE_AS_OFF,
                                S,
                                ID_FILE_IMPORT,
                                ID_FILE_EXPORT_OFF,
                                S,
                                ID_FILE_MRU_FIRST,
                                S,
                                ID_APP_EXIT};
constexpr int EDIT_SOLVING[] = {
    ID_EDIT_START_EDITING, ID_EDIT_CLEAR,   ID_EDIT_CHANGE_SIZE, ID_EDIT_PALETTE, S,
    ID_EDIT_SOLVE,         ID_EDIT_FIND_ALL};
constexpr int EDIT_EDITOR[] = {ID_EDIT_FINISH_EDITING, ID_EDIT_CALC_NUMBERS, ID_EDIT_CLEAR,
                               ID_EDIT_CHANGE_SIZE, ID_EDIT_PALETTE};
constexpr int VIEW_FULL[] = {ID_VIEW_SETTINGS, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR};
constexpr int VIEW_TRIMMED[] = {ID_VIEW_SETTINGS, ID_VIEW_STATUS_BAR};
constexpr int HELP_MENU[] = {ID_HELP, ID_APP_ABOUT};

constexpr MenuLayout TRIMMED_BAR[] = {
    {"&Файл", FILE_TRIMMED}, {"&Вид", VIEW_TRIMMED}, {"&?", HELP_MENU}};
// The Edit menu starts in the solving layout; the document brings it into the one it needs.
constexpr MenuLayout FULL_BAR[] = {
    {"&Файл", FILE_FULL}, {"&Правка", EDIT_SOLVING}, {"&Вид", VIEW_FULL}, {"&?", HELP_MENU}};

} // namespace

std::span<const CommandInfo> AllCommands() {
    return COMMANDS;
}

const CommandInfo* FindCommand(int id) {
    for (const CommandInfo& command : COMMANDS) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

std::span<const MenuLayout> TrimmedMenuBar() {
    return TRIMMED_BAR;
}

std::span<const MenuLayout> FullMenuBar() {
    return FULL_BAR;
}

std::span<const int> EditMenuSolvingLayout() {
    return EDIT_SOLVING;
}

std::span<const int> EditMenuEditorLayout() {
    return EDIT_EDITOR;
}
