#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace celvo {

class CCelvoApp;

// Every command of the window. Nothing stores or compares these values, so they carry no
// numbers of their own: a new command goes anywhere before Count.
enum class CommandId : std::uint8_t {
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FileImport,
    FileExport,
    FileRecent1, // FileRecent1 + i opens recent file i
    FileRecent6 = FileRecent1 + 5,
    AppExit,
    FileImportImage,
    FilePrint,
    FileExportPdf,
    EditStartEditing,
    EditFinishEditing,
    EditCalcNumbers,
    EditClear,
    EditChangeSize,
    EditPalette,
    EditSolve,
    EditFindAll,
    EditSolveByLineLogic,
    EditHint,
    EditCheckCrossword,
    EditSuggestFixes,
    ViewSettings,
    ViewToolbar,
    ViewStatusBar,
    Help,
    AppAbout,
    Color0, // Color0 + k picks colour k, k = 0..15
    Color15 = Color0 + 15,
    EditUndo,
    EditRedo,
    ViewZoomIn,
    ViewZoomOut,
    ViewZoomReset,
    ViewPinClues,
    ViewLanguage, // the submenu of the three below
    LanguageRussian,
    LanguageEnglish,
    LanguageSystem,
    Count
};

constexpr int RECENT_FILE_COMMANDS = 6;
constexpr int COLOR_COMMANDS = 16;

constexpr CommandId RecentFileCommand(int i) {
    return CommandId(int(CommandId::FileRecent1) + i);
}
constexpr CommandId ColorCommand(int k) {
    return CommandId(int(CommandId::Color0) + k);
}
constexpr bool IsRecentFileCommand(CommandId id) {
    return id >= CommandId::FileRecent1 && id <= CommandId::FileRecent6;
}

// The menus of the bar, in their order.
enum class MenuId : std::uint8_t { None, File, Edit, View, Help };
constexpr MenuId MENUS[] = {MenuId::File, MenuId::Edit, MenuId::View, MenuId::Help};
// The title with its "&" mnemonic.
std::string_view MenuTitle(MenuId menu);

// The menu bar as it stands: before the first crossword, or with a crossword in one of its two
// modes. A row lists the bars it appears in; a menu with no items in a bar is left out of it.
enum class BarLayout : std::uint8_t { Bare, Solving, Editor };
constexpr std::uint8_t IN_BARE = 1 << int(BarLayout::Bare);
constexpr std::uint8_t IN_SOLVING = 1 << int(BarLayout::Solving);
constexpr std::uint8_t IN_EDITOR = 1 << int(BarLayout::Editor);
constexpr std::uint8_t IN_CROSSWORD = IN_SOLVING | IN_EDITOR;
constexpr std::uint8_t IN_ALL = IN_BARE | IN_CROSSWORD;

// `index` is the row's own argument (the colour, the recent file), handed to its handler and
// rules so that a family of commands shares one function.
using CommandHandler = void (*)(CCelvoApp& app, int index);
using CommandRule = bool (*)(const CCelvoApp& app, int index);

// One row per command: all the window needs to build its action, lay out its menus and run it.
// Texts are UTF-8.
struct Command {
    CommandId id;
    std::string_view text;     // menu text with its "&" and, after "\t", the shortcut it shows
    std::string_view shortcut; // QKeySequence's portable form; empty for none
    std::string_view prompt;   // status-bar text
    std::string_view tooltip;  // empty for none
    MenuId menu;               // MenuId::None: toolbar or shortcut only
    std::uint8_t layouts;      // IN_... bits: the bars whose menu shows it
    std::uint8_t group;        // a separator goes between neighbours of different groups
    int index;
    CommandHandler handler;
    CommandRule enabled; // greyed when false; asked before a menu opens and after each change
    CommandRule checked; // null: not checkable
};

// The items of `menu` in `layout`, in table order; null stands for a separator.
std::vector<const Command*> MenuItems(std::span<const Command> table, MenuId menu,
                                      BarLayout layout);
const Command* FindCommand(std::span<const Command> table, CommandId id);
// What is wrong with a table: a command without a row or with two, a row without a handler or
// an enabling rule. Empty for a sound table.
std::vector<std::string> CommandTableFaults(std::span<const Command> table);

} // namespace celvo
