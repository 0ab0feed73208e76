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
#include <QtGlobal>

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
    OpenHelp(app.MainFrame(), app.m_prompter);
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

constexpr std::string_view RECENT_PROMPT = QT_TRANSLATE_NOOP("Celvo", "Открыть этот документ");

using enum MenuId;

// Table order is menu order. The keys of Save As and Exit are shown by the menu from the
// shortcut column, so the items keep their texts. Columns: id, menu text, shortcut, prompt,
// tooltip, menu, bars, group, index, handler, enabled, checked.
constexpr Command COMMANDS[] = {
    {CommandId::FileNew, QT_TRANSLATE_NOOP("Celvo", "Созд&ать\tCtrl+N"), "Ctrl+N",
     QT_TRANSLATE_NOOP("Celvo", "Создать новый документ"), QT_TRANSLATE_NOOP("Celvo", "Новый"),
     File, IN_ALL, 0, 0, On<&CFileCommands::OnFileNew>, Always, nullptr},
    {CommandId::FileOpen, QT_TRANSLATE_NOOP("Celvo", "&Открыть...\tCtrl+O"), "Ctrl+O",
     QT_TRANSLATE_NOOP("Celvo", "Открыть существующий документ"),
     QT_TRANSLATE_NOOP("Celvo", "Открыть"), File, IN_ALL, 0, 0, On<&CFileCommands::OnFileOpen>,
     Always, nullptr},
    {CommandId::FileSave, QT_TRANSLATE_NOOP("Celvo", "&Сохранить\tCtrl+S"), "Ctrl+S",
     QT_TRANSLATE_NOOP("Celvo", "Сохранить текущий документ"),
     QT_TRANSLATE_NOOP("Celvo", "Сохранить"), File, IN_ALL, 0, 0, OnDoc<&CCelvoDoc::OnFileSave>,
     WithCrossword, nullptr},
    {CommandId::FileSaveAs, QT_TRANSLATE_NOOP("Celvo", "Сохранить &как..."), "Ctrl+Shift+S",
     QT_TRANSLATE_NOOP("Celvo", "Сохранить текущий документ под новым именем"),
     QT_TRANSLATE_NOOP("Celvo", "Сохранить как"), File, IN_ALL, 0, 0,
     OnDoc<&CCelvoDoc::OnFileSaveAs>, WithCrossword, nullptr},
    {CommandId::FileImport, QT_TRANSLATE_NOOP("Celvo", "&Импорт..."), "",
     QT_TRANSLATE_NOOP("Celvo", "Создать кроссворд по BMP-файлу"),
     QT_TRANSLATE_NOOP("Celvo", "Импорт BMP-файла"), File, IN_ALL, 1, 0,
     On<&CExchangeCommands::OnImportBmp>, Always, nullptr},
    {CommandId::FileImportImage, QT_TRANSLATE_NOOP("Celvo", "Импорт изо&бражения..."), "",
     QT_TRANSLATE_NOOP("Celvo",
                       "Создать кроссворд по любому рисунку: PNG, JPEG, GIF, BMP и другим"),
     QT_TRANSLATE_NOOP("Celvo", "Импорт изображения"), File, IN_ALL, 1, 0,
     On<&CExchangeCommands::OnImportImage>, Always, nullptr},
    {CommandId::FileExport, QT_TRANSLATE_NOOP("Celvo", "&Экспорт..."), "",
     QT_TRANSLATE_NOOP("Celvo", "Создать BMP-файл по кроссворду"),
     QT_TRANSLATE_NOOP("Celvo", "Экспорт в BMP-файл"), File, IN_ALL, 1, 0,
     On<&CExchangeCommands::OnExportBmp>, WithCrossword, nullptr},
    {CommandId::FilePrint, QT_TRANSLATE_NOOP("Celvo", "&Печать...\tCtrl+P"), "Ctrl+P",
     QT_TRANSLATE_NOOP("Celvo", "Напечатать кроссворд: числа и пустое поле"),
     QT_TRANSLATE_NOOP("Celvo", "Печать"), File, IN_ALL, 5, 0, On<&CPrintCommands::OnPrint>,
     WithCrossword, nullptr},
    {CommandId::FileExportPdf, QT_TRANSLATE_NOOP("Celvo", "Экспорт в P&DF..."), "",
     QT_TRANSLATE_NOOP("Celvo", "Сохранить кроссворд для печати в PDF-файл"),
     QT_TRANSLATE_NOOP("Celvo", "Экспорт в PDF"), File, IN_ALL, 5, 0,
     On<&CPrintCommands::OnExportPdf>, WithCrossword, nullptr},
    // The recent files: the first row's text stands alone, greyed, while the list is empty;
    // otherwise the frame names each entry after its file.
    {RecentFileCommand(0), QT_TRANSLATE_NOOP("Celvo", "Повторно открыть файл"), "", RECENT_PROMPT,
     "", File, IN_ALL, 2, 0, FileRecent, RecentFileListed, nullptr},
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
    {CommandId::AppExit, QT_TRANSLATE_NOOP("Celvo", "В&ыход"), "Ctrl+Q",
     QT_TRANSLATE_NOOP("Celvo", "Выход из программы"),
     QT_TRANSLATE_NOOP("Celvo", "Завершить работу"), File, IN_ALL, 3, 0, AppExit, Always, nullptr},

    // Prompts name the step ("Отменить: рисование") once there is one; see the frame.
    {CommandId::EditUndo, QT_TRANSLATE_NOOP("Celvo", "От&менить\tCtrl+Z"), "Ctrl+Z",
     QT_TRANSLATE_NOOP("Celvo", "Отменить последнее действие"),
     QT_TRANSLATE_NOOP("Celvo", "Отменить"), Edit, IN_CROSSWORD, 9, 0, Undo, UndoAvailable,
     nullptr},
    {CommandId::EditRedo, QT_TRANSLATE_NOOP("Celvo", "Пов&торить\tCtrl+Shift+Z"),
     "Ctrl+Shift+Z; Ctrl+Y", QT_TRANSLATE_NOOP("Celvo", "Повторить отменённое действие"),
     QT_TRANSLATE_NOOP("Celvo", "Повторить"), Edit, IN_CROSSWORD, 9, 0, Redo, RedoAvailable,
     nullptr},
    {CommandId::EditStartEditing, QT_TRANSLATE_NOOP("Celvo", "&Начать редактирование"), "",
     QT_TRANSLATE_NOOP("Celvo", "Перейти в режим редактирования кроссворда"),
     QT_TRANSLATE_NOOP("Celvo", "Начать редактирование"), Edit, IN_SOLVING, 0, 0,
     OnDoc<&CCelvoDoc::OnStartEditing>, Always, nullptr},
    {CommandId::EditFinishEditing, QT_TRANSLATE_NOOP("Celvo", "&Закончить редактирование"), "",
     QT_TRANSLATE_NOOP("Celvo", "Перейти в режим решения кроссворда"),
     QT_TRANSLATE_NOOP("Celvo", "Закончить редактирование"), Edit, IN_EDITOR, 0, 0,
     OnDoc<&CCelvoDoc::OnFinishEditing>, Always, nullptr},
    {CommandId::EditCalcNumbers, QT_TRANSLATE_NOOP("Celvo", "&Рассчитать числа"), "",
     QT_TRANSLATE_NOOP("Celvo", "Рассчитать числа по рисунку"),
     QT_TRANSLATE_NOOP("Celvo", "Просчитать числа"), Edit, IN_EDITOR, 0, 0,
     OnDoc<&CCelvoDoc::OnCalcNumbers>, Always, nullptr},
    {CommandId::EditClear, QT_TRANSLATE_NOOP("Celvo", "&Очистить кроссворд\tCtrl+Del"), "Ctrl+Del",
     QT_TRANSLATE_NOOP("Celvo", "Очистить всё поле кроссворда"),
     QT_TRANSLATE_NOOP("Celvo", "Очистить кроссворд"), Edit, IN_CROSSWORD, 0, 0,
     OnDoc<&CCelvoDoc::OnClearCrossword>, Always, nullptr},
    {CommandId::EditChangeSize, QT_TRANSLATE_NOOP("Celvo", "&Изменить размеры..."), "",
     QT_TRANSLATE_NOOP("Celvo", "Изменить размеры кроссворда"),
     QT_TRANSLATE_NOOP("Celvo", "Изменить размеры"), Edit, IN_CROSSWORD, 0, 0,
     On<&CAuthorCommands::OnChangeSize>, Always, nullptr},
    {CommandId::EditPalette, QT_TRANSLATE_NOOP("Celvo", "Настроить &палитру..."), "",
     QT_TRANSLATE_NOOP("Celvo", "Изменить набор цветов кроссворда"),
     QT_TRANSLATE_NOOP("Celvo", "Настроить палитру"), Edit, IN_CROSSWORD, 0, 0,
     On<&CAuthorCommands::OnPalette>, Always, nullptr},
    {CommandId::EditSolve, QT_TRANSLATE_NOOP("Celvo", "&Решить кроссворд\tF5"), "F5",
     QT_TRANSLATE_NOOP("Celvo", "Решить кроссворд программно"),
     QT_TRANSLATE_NOOP("Celvo", "Решить кроссворд"), Edit, IN_SOLVING, 1, 0,
     On<&CSearchCommands::OnSolve>, Always, nullptr},
    {CommandId::EditFindAll, QT_TRANSLATE_NOOP("Celvo", "Найти &все решения\tCtrl+F5"), "Ctrl+F5",
     QT_TRANSLATE_NOOP("Celvo", "Найти все решения кроссворда"),
     QT_TRANSLATE_NOOP("Celvo", "Найти все решения"), Edit, IN_SOLVING, 1, 0,
     On<&CSearchCommands::OnFindAllSolutions>, Always, nullptr},
    {CommandId::EditSolveByLineLogic, QT_TRANSLATE_NOOP("Celvo", "Решить &логикой строк\tShift+F5"),
     "Shift+F5", QT_TRANSLATE_NOOP("Celvo", "Решить кроссворд полной логикой строк"),
     QT_TRANSLATE_NOOP("Celvo", "Решить логикой строк"), Edit, IN_SOLVING, 2, 0,
     On<&CAuthorCommands::OnSolveByLineLogic>, Always, nullptr},
    {CommandId::EditHint, QT_TRANSLATE_NOOP("Celvo", "По&дсказка\tCtrl+H"), "Ctrl+H",
     QT_TRANSLATE_NOOP("Celvo",
                       "Решить одну строку или столбец, где логика находит больше всего клеток"),
     QT_TRANSLATE_NOOP("Celvo", "Подсказка"), Edit, IN_SOLVING, 2, 0, On<&CAuthorCommands::OnHint>,
     Always, nullptr},
    {CommandId::EditCheckCrossword, QT_TRANSLATE_NOOP("Celvo", "Провери&ть кроссворд...\tF6"), "F6",
     QT_TRANSLATE_NOOP("Celvo", "Проверить единственность решения и сложность кроссворда"),
     QT_TRANSLATE_NOOP("Celvo", "Проверить кроссворд"), Edit, IN_CROSSWORD, 2, 0,
     On<&CAuthorCommands::OnCheckCrossword>, Always, nullptr},
    {CommandId::EditSuggestFixes, QT_TRANSLATE_NOOP("Celvo", "Предложить и&справления"), "",
     QT_TRANSLATE_NOOP("Celvo", "Найти изменения одной клетки, после которых решение единственное"),
     QT_TRANSLATE_NOOP("Celvo", "Предложить исправления"), Edit, IN_EDITOR, 2, 0,
     On<&CAuthorCommands::OnSuggestFixes>, Always, nullptr},

    {CommandId::ViewSettings, QT_TRANSLATE_NOOP("Celvo", "&Настройки..."), "",
     QT_TRANSLATE_NOOP("Celvo", "Дополнительные настройки программы"),
     QT_TRANSLATE_NOOP("Celvo", "Настройки программы"), View, IN_ALL, 0, 0,
     OnApp<&CCelvoApp::OnSettings>, Always, nullptr},
    {CommandId::ViewToolbar, QT_TRANSLATE_NOOP("Celvo", "Панель &инструментов"), "",
     QT_TRANSLATE_NOOP("Celvo", "Показать или спрятать панель инструментов"),
     QT_TRANSLATE_NOOP("Celvo", "Панель инструментов"), View, IN_CROSSWORD, 0, 0, ToggleToolbar,
     Always, ToolbarShown},
    {CommandId::ViewStatusBar, QT_TRANSLATE_NOOP("Celvo", "Полоса &статуса"), "",
     QT_TRANSLATE_NOOP("Celvo", "Показать или спрятать строку состояния"),
     QT_TRANSLATE_NOOP("Celvo", "Строка состояния"), View, IN_ALL, 0, 0, ToggleStatusBar, Always,
     StatusBarShown},
    {CommandId::ViewZoomIn, QT_TRANSLATE_NOOP("Celvo", "&Крупнее\tCtrl++"),
     "Ctrl++; Ctrl+=", QT_TRANSLATE_NOOP("Celvo", "Показать клетки крупнее"),
     QT_TRANSLATE_NOOP("Celvo", "Крупнее"), View, IN_CROSSWORD, 1, 0, ZoomIn, CanZoomIn, nullptr},
    {CommandId::ViewZoomOut, QT_TRANSLATE_NOOP("Celvo", "&Мельче\tCtrl+-"), "Ctrl+-",
     QT_TRANSLATE_NOOP("Celvo", "Показать клетки мельче"), QT_TRANSLATE_NOOP("Celvo", "Мельче"),
     View, IN_CROSSWORD, 1, 0, ZoomOut, CanZoomOut, nullptr},
    {CommandId::ViewZoomReset, QT_TRANSLATE_NOOP("Celvo", "&Обычный размер\tCtrl+0"), "Ctrl+0",
     QT_TRANSLATE_NOOP("Celvo", "Показать клетки в обычном размере"),
     QT_TRANSLATE_NOOP("Celvo", "Обычный размер"), View, IN_CROSSWORD, 1, 0, ZoomReset, Always,
     nullptr},
    {CommandId::ViewPinClues, QT_TRANSLATE_NOOP("Celvo", "&Закреплять числа"), "",
     QT_TRANSLATE_NOOP("Celvo", "Оставлять числа на краях окна при прокрутке"),
     QT_TRANSLATE_NOOP("Celvo", "Закреплять числа"), View, IN_CROSSWORD, 1, 0, TogglePinClues,
     Always, CluesPinned},
    {CommandId::ViewLanguage, QT_TRANSLATE_NOOP("Celvo", "&Язык"), "",
     QT_TRANSLATE_NOOP("Celvo", "Язык окна"), QT_TRANSLATE_NOOP("Celvo", "Язык"), View, IN_ALL, 2,
     0, OpenSubmenu, Always, nullptr},

    {CommandId::Help, QT_TRANSLATE_NOOP("Celvo", "&Помощь\tF1"), "F1",
     QT_TRANSLATE_NOOP("Celvo", "Помощь по программе"), QT_TRANSLATE_NOOP("Celvo", "Помощь"),
     MenuId::Help, IN_ALL, 0, 0, ShowHelp, Always, nullptr},
    {CommandId::AppAbout, QT_TRANSLATE_NOOP("Celvo", "&О программе..."), "",
     QT_TRANSLATE_NOOP("Celvo", "Показать информацию о программе, ее версии и авторах"),
     QT_TRANSLATE_NOOP("Celvo", "О программе"), MenuId::Help, IN_ALL, 0, 0,
     OnApp<&CCelvoApp::OnAppAbout>, Always, nullptr},

    // The colour toolbar and its Alt keys: no menu.
    {ColorCommand(0), "", "Alt+0", QT_TRANSLATE_NOOP("Celvo", "Цвет фона"), "Alt+0", None, 0, 0, 0,
     PickColor, Always, ColorPicked},
    {ColorCommand(1), "", "Alt+1", QT_TRANSLATE_NOOP("Celvo", "Цвет №1"), "Alt+1", None, 0, 0, 1,
     PickColor, Always, ColorPicked},
    {ColorCommand(2), "", "Alt+2", QT_TRANSLATE_NOOP("Celvo", "Цвет №2"), "Alt+2", None, 0, 0, 2,
     PickColor, Always, ColorPicked},
    {ColorCommand(3), "", "Alt+3", QT_TRANSLATE_NOOP("Celvo", "Цвет №3"), "Alt+3", None, 0, 0, 3,
     PickColor, Always, ColorPicked},
    {ColorCommand(4), "", "Alt+4", QT_TRANSLATE_NOOP("Celvo", "Цвет №4"), "Alt+4", None, 0, 0, 4,
     PickColor, Always, ColorPicked},
    {ColorCommand(5), "", "Alt+5", QT_TRANSLATE_NOOP("Celvo", "Цвет №5"), "Alt+5", None, 0, 0, 5,
     PickColor, Always, ColorPicked},
    {ColorCommand(6), "", "Alt+6", QT_TRANSLATE_NOOP("Celvo", "Цвет №6"), "Alt+6", None, 0, 0, 6,
     PickColor, Always, ColorPicked},
    {ColorCommand(7), "", "Alt+7", QT_TRANSLATE_NOOP("Celvo", "Цвет №7"), "Alt+7", None, 0, 0, 7,
     PickColor, Always, ColorPicked},
    {ColorCommand(8), "", "Alt+8", QT_TRANSLATE_NOOP("Celvo", "Цвет №8"), "Alt+8", None, 0, 0, 8,
     PickColor, Always, ColorPicked},
    {ColorCommand(9), "", "Alt+9", QT_TRANSLATE_NOOP("Celvo", "Цвет №9"), "Alt+9", None, 0, 0, 9,
     PickColor, Always, ColorPicked},
    {ColorCommand(10), "", "Alt+A", QT_TRANSLATE_NOOP("Celvo", "Цвет №10"), "Alt+A", None, 0, 0, 10,
     PickColor, Always, ColorPicked},
    {ColorCommand(11), "", "Alt+B", QT_TRANSLATE_NOOP("Celvo", "Цвет №11"), "Alt+B", None, 0, 0, 11,
     PickColor, Always, ColorPicked},
    {ColorCommand(12), "", "Alt+C", QT_TRANSLATE_NOOP("Celvo", "Цвет №12"), "Alt+C", None, 0, 0, 12,
     PickColor, Always, ColorPicked},
    {ColorCommand(13), "", "Alt+D", QT_TRANSLATE_NOOP("Celvo", "Цвет №13"), "Alt+D", None, 0, 0, 13,
     PickColor, Always, ColorPicked},
    {ColorCommand(14), "", "Alt+E", QT_TRANSLATE_NOOP("Celvo", "Цвет №14"), "Alt+E", None, 0, 0, 14,
     PickColor, Always, ColorPicked},
    {ColorCommand(15), "", "Alt+F", QT_TRANSLATE_NOOP("Celvo", "Цвет №15"), "Alt+F", None, 0, 0, 15,
     PickColor, Always, ColorPicked},

    // The items of View > Language, in the submenu the frame gives that item.
    {CommandId::LanguageRussian, QT_TRANSLATE_NOOP("Celvo", "&Русский"), "",
     QT_TRANSLATE_NOOP("Celvo", "Окно на русском языке"), QT_TRANSLATE_NOOP("Celvo", "Русский"),
     None, 0, 0, int(LanguageChoice::Russian), PickLanguage, Always, LanguagePicked},
    {CommandId::LanguageEnglish, "&English", "", "The window in English", "English", None, 0, 0,
     int(LanguageChoice::English), PickLanguage, Always, LanguagePicked},
    {CommandId::LanguageSystem, QT_TRANSLATE_NOOP("Celvo", "&Как в системе"), "",
     QT_TRANSLATE_NOOP("Celvo", "Язык окна по настройкам системы"),
     QT_TRANSLATE_NOOP("Celvo", "Как в системе"), None, 0, 0, int(LanguageChoice::System),
     PickLanguage, Always, LanguagePicked},
};

} // namespace

std::span<const Command> WindowCommands() {
    return COMMANDS;
}

} // namespace celvo
