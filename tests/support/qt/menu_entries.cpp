#include "menu_entries.h"

#include "app/commands.h"
#include "view/main_frame.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <utility>

namespace celvo {

namespace {

// The commands that are no family of recent files or colours.
constexpr std::pair<CommandId, const char*> COMMAND_NAMES[] = {
    {CommandId::FileNew, "FileNew"},
    {CommandId::FileOpen, "FileOpen"},
    {CommandId::FileSave, "FileSave"},
    {CommandId::FileSaveAs, "FileSaveAs"},
    {CommandId::FileImport, "FileImport"},
    {CommandId::FileExport, "FileExport"},
    {CommandId::AppExit, "AppExit"},
    {CommandId::FileImportImage, "FileImportImage"},
    {CommandId::FilePrint, "FilePrint"},
    {CommandId::FileExportPdf, "FileExportPdf"},
    {CommandId::EditStartEditing, "EditStartEditing"},
    {CommandId::EditFinishEditing, "EditFinishEditing"},
    {CommandId::EditCalcNumbers, "EditCalcNumbers"},
    {CommandId::EditClear, "EditClear"},
    {CommandId::EditChangeSize, "EditChangeSize"},
    {CommandId::EditPalette, "EditPalette"},
    {CommandId::EditSolve, "EditSolve"},
    {CommandId::EditFindAll, "EditFindAll"},
    {CommandId::EditSolveByLineLogic, "EditSolveByLineLogic"},
    {CommandId::EditHint, "EditHint"},
    {CommandId::EditCheckCrossword, "EditCheckCrossword"},
    {CommandId::EditSuggestFixes, "EditSuggestFixes"},
    {CommandId::ViewSettings, "ViewSettings"},
    {CommandId::ViewToolbar, "ViewToolbar"},
    {CommandId::ViewStatusBar, "ViewStatusBar"},
    {CommandId::Help, "Help"},
    {CommandId::AppAbout, "AppAbout"},
    {CommandId::EditUndo, "EditUndo"},
    {CommandId::EditRedo, "EditRedo"},
    {CommandId::ViewZoomIn, "ViewZoomIn"},
    {CommandId::ViewZoomOut, "ViewZoomOut"},
    {CommandId::ViewZoomReset, "ViewZoomReset"},
    {CommandId::ViewPinClues, "ViewPinClues"},
    {CommandId::ViewLanguage, "ViewLanguage"},
    {CommandId::LanguageRussian, "LanguageRussian"},
    {CommandId::LanguageEnglish, "LanguageEnglish"},
    {CommandId::LanguageSystem, "LanguageSystem"},
};

// The command whose action `action` is, if any.
std::optional<CommandId> CommandOf(const CMainFrame& frame, const QAction* action) {
    for (int id = 0; id < int(CommandId::Count); ++id)
        if (frame.Action(CommandId(id)) == action)
            return CommandId(id);
    return std::nullopt;
}

// The menu a bar item opens, known by its first command's row.
std::optional<MenuId> MenuOf(const CMainFrame& frame, const QMenu& menu) {
    for (const QAction* action : menu.actions()) {
        if (const auto id = CommandOf(frame, action))
            if (const Command* row = FindCommand(WindowCommands(), *id))
                return row->menu;
    }
    return std::nullopt;
}

QMenu* BarMenu(const CMainFrame& frame, MenuId id) {
    for (QAction* bar : frame.menuBar()->actions())
        if (bar->menu() && MenuOf(frame, *bar->menu()) == id)
            return bar->menu();
    return nullptr;
}

std::string EntryName(const MenuEntry& entry) {
    if (entry.separator)
        return "-";
    const std::string name = entry.id ? CommandName(*entry.id) : "(no command)";
    return entry.greyed ? "~" + name : name;
}

} // namespace

std::vector<MenuId> BarMenus(const CMainFrame& frame) {
    std::vector<MenuId> menus;
    for (const QAction* bar : frame.menuBar()->actions())
        menus.push_back(bar->menu() ? MenuOf(frame, *bar->menu()).value_or(MenuId::None)
                                    : MenuId::None);
    return menus;
}

std::vector<MenuEntry> MenuEntries(CMainFrame& frame, MenuId id, bool withStates) {
    QMenu* menu = BarMenu(frame, id);
    if (!menu)
        return {};
    emit menu->aboutToShow();
    std::vector<MenuEntry> entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            entries.push_back(SEPARATOR);
        else
            entries.push_back(
                {CommandOf(frame, action), false, withStates && !action->isEnabled()});
    }
    return entries;
}

std::vector<MenuEntry> LayoutEntries(MenuId menu, BarLayout layout) {
    std::vector<MenuEntry> entries;
    for (const Command* command : MenuItems(WindowCommands(), menu, layout))
        entries.push_back(command ? MenuItem(command->id) : SEPARATOR);
    return entries;
}

std::string CommandName(CommandId id) {
    if (IsRecentFileCommand(id))
        return "FileRecent" + std::to_string(int(id) - int(CommandId::FileRecent1) + 1);
    if (id >= CommandId::Color0 && id <= CommandId::Color15)
        return "Color" + std::to_string(int(id) - int(CommandId::Color0));
    for (const auto& [named, name] : COMMAND_NAMES)
        if (named == id)
            return name;
    return "command " + std::to_string(int(id));
}

std::string MenuName(MenuId menu) {
    switch (menu) {
    case MenuId::File:
        return "File";
    case MenuId::Edit:
        return "Edit";
    case MenuId::View:
        return "View";
    case MenuId::Help:
        return "Help";
    case MenuId::None:
        break;
    }
    return "(none)";
}

char* toString(const std::vector<MenuEntry>& entries) {
    std::string text;
    for (const MenuEntry& entry : entries)
        text += (text.empty() ? "" : ", ") + EntryName(entry);
    return QTest::toString(QString::fromStdString(text));
}

char* toString(const std::vector<MenuId>& menus) {
    std::string text;
    for (MenuId menu : menus)
        text += (text.empty() ? "" : ", ") + MenuName(menu);
    return QTest::toString(QString::fromStdString(text));
}

} // namespace celvo
