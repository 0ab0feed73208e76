// The window's commands. Adding one is a row here and, when no object has it yet, its handler
// on the object the command belongs to: a group of src/commands for a command that asks the
// user through a dialog, the document for a plain change of it, the application or the view.

#include "app/commands.h"

#include "app/celvo_app.h"
#include "app/help.h"
#include "commands/command_groups.h"
#include "doc/celvo_doc.h"
#include "messages/ui_language.h"
#include "view/celvo_view.h"
#include "view/main_frame.h"

#include <QStatusBar>
#include <QToolBar>

namespace celvo {

namespace {

// --- handlers ---
// A command that is one method of a command group, of the document or of the application.
template <typename Method> struct MethodClass;
template <typename Class> struct MethodClass<void (Class::*)()> { using Type = Class; };
template <auto Method> void On(CCelvoApp& app, int) {
    using Group = typename MethodClass<decltype(Method)>::Type;
    (app.Commands().Get<Group>().*Method)();
}
template <void (CCelvoDoc::*Method)()> void OnDoc(CCelvoApp& app, int) {
    (app.Document().*Method)();
}
template <void (CCelvoApp::*Method)()> void OnApp(CCelvoApp& app, int) {
    (app.*Method)();
}

void FileRecent(CCelvoApp& app, int i) {
    app.Commands().file.OnOpenRecentFile(i);
}
void AppExit(CCelvoApp& app, int) {
    app.MainFrame().close();
}
void ToggleToolbar(CCelvoApp& app, int) {
    QToolBar* bar = app.MainFrame().ColorToolBar();
    bar->setVisible(bar->isHidden());
}
void ToggleStatusBar(CCelvoApp& app, int) {
    QStatusBar* bar = app.MainFrame().statusBar();
    bar->setVisible(bar->isHidden());
}
void ShowHelp(CCelvoApp& app, int) {
    OpenHelp(app.m_prompter);
}
void PickColor(CCelvoApp& app, int k) {
    app.OnSelectColor(k);
}
// A stroke being drawn is dropped first: the step taken back is the last one finished.
void Undo(CCelvoApp& app, int) {
    app.MainFrame().View()->DropStroke();
    app.Document().OnUndo();
}
void Redo(CCelvoApp& app, int) {
    app.MainFrame().View()->DropStroke();
    app.Document().OnRedo();
}
void ZoomIn(CCelvoApp& app, int) {
    app.MainFrame().View()->ZoomIn();
}
void ZoomOut(CCelvoApp& app, int) {
    app.MainFrame().View()->ZoomOut();
}
void ZoomReset(CCelvoApp& app, int) {
    app.MainFrame().View()->ZoomReset();
}
void TogglePinClues(CCelvoApp& app, int) {
    CCelvoView& view = *app.MainFrame().View();
    view.SetPinClues(!view.PinClues());
}
// Opening the submenu is all the item does.
void OpenSubmenu(CCelvoApp&, int) {}
void PickLanguage(CCelvoApp& app, int choice) {
    app.OnSelectLanguage(LanguageChoice(choice));
}

// --- enabling rules ---
bool Always(const CCelvoApp&, int) {
    return true;
}
// Greyed in the bare menu bar: there is no crossword to save or export yet.
bool WithCrossword(const CCelvoApp& app, int) {
    return app.m_bCrosswordReady;
}
bool RecentFileListed(const CCelvoApp& app, int i) {
    return i < app.m_settings.RecentFiles().size();
}
bool UndoAvailable(const CCelvoApp& app, int) {
    return app.Document().CanUndo();
}
bool RedoAvailable(const CCelvoApp& app, int) {
    return app.Document().CanRedo();
}
bool CanZoomIn(const CCelvoApp& app, int) {
    return app.MainFrame().View()->Zoom() < MAX_ZOOM;
}
bool CanZoomOut(const CCelvoApp& app, int) {
    return app.MainFrame().View()->Zoom() > MIN_ZOOM;
}

// --- checked states ---
bool ToolbarShown(const CCelvoApp& app, int) {
    return !app.MainFrame().ColorToolBar()->isHidden();
}
bool StatusBarShown(const CCelvoApp& app, int) {
    return !app.MainFrame().statusBar()->isHidden();
}
bool ColorPicked(const CCelvoApp& app, int k) {
    return app.m_curColor == k;
}
bool CluesPinned(const CCelvoApp& app, int) {
    return app.MainFrame().View()->PinClues();
}
bool LanguagePicked(const CCelvoApp& app, int choice) {
    return app.LanguageSetting() == LanguageChoice(choice);
}

constexpr std::string_view RECENT_PROMPT = "Открыть этот документ";

using enum MenuId;

// Table order is menu order. Columns: id, menu text, shortcut, prompt, tooltip, menu, bars,
// group, index, handler, enabled, checked.
constexpr Command COMMANDS[] = {
    {CommandId::FileNew, "Созд&ать\tCtrl+N", "Ctrl+N", "Создать новый документ", "Новый", File,
     IN_ALL, 0, 0, On<&CFileCommands::OnFileNew>, Always, nullptr},
    {CommandId::FileOpen, "&Открыть...\tCtrl+O", "Ctrl+O", "Открыть существующий документ",
     "Открыть", File, IN_ALL, 0, 0, On<&CFileCommands::OnFileOpen>, Always, nullptr},
    {CommandId::FileSave, "&Сохранить\tCtrl+S", "Ctrl+S", "Сохранить текущий документ", "Сохранить",
     File, IN_ALL, 0, 0, OnDoc<&CCelvoDoc::OnFileSave>, WithCrossword, nullptr},
    {CommandId::FileSaveAs, "Сохранить &как...", "", "Сохранить текущий документ под новым именем",
     "Сохранить как", File, IN_ALL, 0, 0, OnDoc<&CCelvoDoc::OnFileSaveAs>, WithCrossword, nullptr},
    {CommandId::FileImport, "&Импорт...", "", "Создать кроссворд по BMP-файлу", "Импорт BMP-файла",
     File, IN_ALL, 1, 0, On<&CExchangeCommands::OnImportBmp>, Always, nullptr},
    {CommandId::FileExport, "&Экспорт...", "", "Создать BMP-файл по кроссворду",
     "Экспорт в BMP-файл", File, IN_ALL, 1, 0, On<&CExchangeCommands::OnExportBmp>, WithCrossword,
     nullptr},
    // The recent files: the first row's text stands alone, greyed, while the list is empty;
    // otherwise the frame names each entry after its file.
    {RecentFileCommand(0), "Повторно открыть файл", "", RECENT_PROMPT, "", File, IN_ALL, 2, 0,
     FileRecent, RecentFileListed, nullptr},
    {RecentFileCommand(1), "", "", RECENT_PROMPT, "", File, IN_ALL, 2, 1, FileRecent,
     RecentFileListed, nullptr},
    {RecentFileCommand(2), "", "", RECENT_PROMPT, "", File, IN_ALL, 2, 2, FileRecent,
     RecentFileListed, nullptr},
    {RecentFileCommand(3), "", "", RECENT_PROMPT, "", File, IN_ALL, 2, 3, FileRecent,
     RecentFileListed, nullptr},
    {RecentFileCommand(4), "", "", RECENT_PROMPT, "", File, IN_ALL, 2, 4, FileRecent,
     RecentFileListed, nullptr},
    {RecentFileCommand(5), "", "", RECENT_PROMPT, "", File, IN_ALL, 2, 5, FileRecent,
     RecentFileListed, nullptr},
    {CommandId::AppExit, "В&ыход", "", "Выход из программы", "Завершить работу", File, IN_ALL, 3, 0,
     AppExit, Always, nullptr},
    {CommandId::FileImportImage, "Импорт изо&бражения...", "",
     "Создать кроссворд по любому рисунку: PNG, JPEG, GIF, BMP и другим", "Импорт изображения",
     File, IN_ALL, 4, 0, On<&CExchangeCommands::OnImportImage>, Always, nullptr},
    {CommandId::FilePrint, "&Печать...\tCtrl+P", "Ctrl+P",
     "Напечатать кроссворд: числа и пустое поле", "Печать", File, IN_ALL, 4, 0,
     On<&CPrintCommands::OnPrint>, WithCrossword, nullptr},
    {CommandId::FileExportPdf, "Экспорт в P&DF...", "", "Сохранить кроссворд для печати в PDF-файл",
     "Экспорт в PDF", File, IN_ALL, 4, 0, On<&CPrintCommands::OnExportPdf>, WithCrossword, nullptr},

    {CommandId::EditStartEditing, "&Начать редактирование", "",
     "Перейти в режим редактирования кроссворда", "Начать редактирование", Edit, IN_SOLVING, 0, 0,
     OnDoc<&CCelvoDoc::OnStartEditing>, Always, nullptr},
    {CommandId::EditFinishEditing, "&Закончить редактирование", "",
     "Перейти в режим решения кроссворда", "Закончить редактирование", Edit, IN_EDITOR, 0, 0,
     OnDoc<&CCelvoDoc::OnFinishEditing>, Always, nullptr},
    {CommandId::EditCalcNumbers, "&Рассчитать числа", "", "Рассчитать числа по рисунку",
     "Просчитать числа", Edit, IN_EDITOR, 0, 0, OnDoc<&CCelvoDoc::OnCalcNumbers>, Always, nullptr},
    {CommandId::EditClear, "&Очистить кроссворд\tCtrl+Del", "Ctrl+Del",
     "Очистить всё поле кроссворда", "Очистить кроссворд", Edit, IN_CROSSWORD, 0, 0,
     OnDoc<&CCelvoDoc::OnClearCrossword>, Always, nullptr},
    {CommandId::EditChangeSize, "&Изменить размеры...", "", "Изменить размеры кроссворда",
     "Изменить размеры", Edit, IN_CROSSWORD, 0, 0, On<&CAuthorCommands::OnChangeSize>, Always,
     nullptr},
    {CommandId::EditPalette, "Настроить &палитру...", "", "Изменить набор цветов кроссворда",
     "Настроить палитру", Edit, IN_CROSSWORD, 0, 0, On<&CAuthorCommands::OnPalette>, Always,
     nullptr},
    {CommandId::EditSolve, "&Решить кроссворд\tF5", "F5", "Решить кроссворд программно",
     "Решить кроссворд", Edit, IN_SOLVING, 1, 0, On<&CSearchCommands::OnSolve>, Always, nullptr},
    {CommandId::EditFindAll, "Найти &все решения\tCtrl+F5", "Ctrl+F5",
     "Найти все решения кроссворда", "Найти все решения", Edit, IN_SOLVING, 1, 0,
     On<&CSearchCommands::OnFindAllSolutions>, Always, nullptr},
    {CommandId::EditSolveByLineLogic, "Решить &логикой строк\tShift+F5", "Shift+F5",
     "Решить кроссворд полной логикой строк", "Решить логикой строк", Edit, IN_SOLVING, 2, 0,
     On<&CAuthorCommands::OnSolveByLineLogic>, Always, nullptr},
    {CommandId::EditHint, "По&дсказка\tCtrl+H", "Ctrl+H",
     "Решить одну строку или столбец, где логика находит больше всего клеток", "Подсказка", Edit,
     IN_SOLVING, 2, 0, On<&CAuthorCommands::OnHint>, Always, nullptr},
    {CommandId::EditCheckCrossword, "Провери&ть кроссворд...\tF6", "F6",
     "Проверить единственность решения и сложность кроссворда", "Проверить кроссворд", Edit,
     IN_CROSSWORD, 2, 0, On<&CAuthorCommands::OnCheckCrossword>, Always, nullptr},
    {CommandId::EditSuggestFixes, "Предложить и&справления", "",
     "Найти изменения одной клетки, после которых решение единственное", "Предложить исправления",
     Edit, IN_EDITOR, 2, 0, On<&CAuthorCommands::OnSuggestFixes>, Always, nullptr},
    // Prompts name the step ("Отменить: рисование") once there is one; see the frame.
    {CommandId::EditUndo, "От&менить\tCtrl+Z", "Ctrl+Z", "Отменить последнее действие", "Отменить",
     Edit, IN_CROSSWORD, 2, 0, Undo, UndoAvailable, nullptr},
    {CommandId::EditRedo, "Пов&торить\tCtrl+Shift+Z", "Ctrl+Shift+Z; Ctrl+Y",
     "Повторить отменённое действие", "Повторить", Edit, IN_CROSSWORD, 2, 0, Redo, RedoAvailable,
     nullptr},

    {CommandId::ViewSettings, "&Настройки...", "", "Дополнительные настройки программы",
     "Настройки программы", View, IN_ALL, 0, 0, OnApp<&CCelvoApp::OnSettings>, Always, nullptr},
    {CommandId::ViewToolbar, "Панель &инструментов", "",
     "Показать или спрятать панель инструментов", "Панель инструментов", View, IN_CROSSWORD, 0, 0,
     ToggleToolbar, Always, ToolbarShown},
    {CommandId::ViewStatusBar, "Полоса &статуса", "", "Показать или спрятать строку состояния",
     "Строка состояния", View, IN_ALL, 0, 0, ToggleStatusBar, Always, StatusBarShown},
    {CommandId::ViewZoomIn, "&Крупнее\tCtrl++", "Ctrl++; Ctrl+=", "Показать клетки крупнее",
     "Крупнее", View, IN_CROSSWORD, 1, 0, ZoomIn, CanZoomIn, nullptr},
    {CommandId::ViewZoomOut, "&Мельче\tCtrl+-", "Ctrl+-", "Показать клетки мельче", "Мельче", View,
     IN_CROSSWORD, 1, 0, ZoomOut, CanZoomOut, nullptr},
    {CommandId::ViewZoomReset, "&Обычный размер\tCtrl+0", "Ctrl+0",
     "Показать клетки в обычном размере", "Обычный размер", View, IN_CROSSWORD, 1, 0, ZoomReset,
     Always, nullptr},
    {CommandId::ViewPinClues, "&Закреплять числа", "",
     "Оставлять числа на краях окна при прокрутке", "Закреплять числа", View, IN_CROSSWORD, 1, 0,
     TogglePinClues, Always, CluesPinned},
    {CommandId::ViewLanguage, "&Язык", "", "Язык окна", "Язык", View, IN_ALL, 2, 0, OpenSubmenu,
     Always, nullptr},

    {CommandId::Help, "&Помощь\tF1", "F1", "Помощь по программе", "Помощь", MenuId::Help, IN_ALL, 0,
     0, ShowHelp, Always, nullptr},
    {CommandId::AppAbout, "&О программе...", "",
     "Показать информацию о программе, ее версии и авторах", "О программе", MenuId::Help, IN_ALL, 0,
     0, OnApp<&CCelvoApp::OnAppAbout>, Always, nullptr},

    // The colour toolbar and its Alt keys: no menu.
    {ColorCommand(0), "", "Alt+0", "Цвет фона", "Alt+0", None, 0, 0, 0, PickColor, Always,
     ColorPicked},
    {ColorCommand(1), "", "Alt+1", "Цвет №1", "Alt+1", None, 0, 0, 1, PickColor, Always,
     ColorPicked},
    {ColorCommand(2), "", "Alt+2", "Цвет №2", "Alt+2", None, 0, 0, 2, PickColor, Always,
     ColorPicked},
    {ColorCommand(3), "", "Alt+3", "Цвет №3", "Alt+3", None, 0, 0, 3, PickColor, Always,
     ColorPicked},
    {ColorCommand(4), "", "Alt+4", "Цвет №4", "Alt+4", None, 0, 0, 4, PickColor, Always,
     ColorPicked},
    {ColorCommand(5), "", "Alt+5", "Цвет №5", "Alt+5", None, 0, 0, 5, PickColor, Always,
     ColorPicked},
    {ColorCommand(6), "", "Alt+6", "Цвет №6", "Alt+6", None, 0, 0, 6, PickColor, Always,
     ColorPicked},
    {ColorCommand(7), "", "Alt+7", "Цвет №7", "Alt+7", None, 0, 0, 7, PickColor, Always,
     ColorPicked},
    {ColorCommand(8), "", "Alt+8", "Цвет №8", "Alt+8", None, 0, 0, 8, PickColor, Always,
     ColorPicked},
    {ColorCommand(9), "", "Alt+9", "Цвет №9", "Alt+9", None, 0, 0, 9, PickColor, Always,
     ColorPicked},
    {ColorCommand(10), "", "Alt+A", "Цвет №10", "Alt+A", None, 0, 0, 10, PickColor, Always,
     ColorPicked},
    {ColorCommand(11), "", "Alt+B", "Цвет №11", "Alt+B", None, 0, 0, 11, PickColor, Always,
     ColorPicked},
    {ColorCommand(12), "", "Alt+C", "Цвет №12", "Alt+C", None, 0, 0, 12, PickColor, Always,
     ColorPicked},
    {ColorCommand(13), "", "Alt+D", "Цвет №13", "Alt+D", None, 0, 0, 13, PickColor, Always,
     ColorPicked},
    {ColorCommand(14), "", "Alt+E", "Цвет №14", "Alt+E", None, 0, 0, 14, PickColor, Always,
     ColorPicked},
    {ColorCommand(15), "", "Alt+F", "Цвет №15", "Alt+F", None, 0, 0, 15, PickColor, Always,
     ColorPicked},

    // The items of View > Language, in the submenu the frame gives that item.
    {CommandId::LanguageRussian, "&Русский", "", "Окно на русском языке", "Русский", None, 0, 0,
     int(LanguageChoice::Russian), PickLanguage, Always, LanguagePicked},
    {CommandId::LanguageEnglish, "&English", "", "The window in English", "English", None, 0, 0,
     int(LanguageChoice::English), PickLanguage, Always, LanguagePicked},
    {CommandId::LanguageSystem, "&Как в системе", "", "Язык окна по настройкам системы",
     "Как в системе", None, 0, 0, int(LanguageChoice::System), PickLanguage, Always,
     LanguagePicked},
};

} // namespace

std::span<const Command> WindowCommands() {
    return COMMANDS;
}

} // namespace celvo
