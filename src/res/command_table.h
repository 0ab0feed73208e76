#pragma once

#include <span>
#include <string_view>

// One row per command: the menu text with its "&" mnemonic and, after "\t", the shortcut it shows;
// the accelerator key; the status-bar prompt and the tooltip. Texts are UTF-8. Every action of the
// window is built once from this table, and the menus are laid out from the id lists below.
struct CommandInfo {
    int id;
    std::string_view menuText;    // empty for commands that appear in no menu
    std::string_view accelerator; // in QKeySequence's portable form; empty for none
    std::string_view prompt;      // status-bar text
    std::string_view tooltip;     // empty for none
};

std::span<const CommandInfo> AllCommands();
// The row of `id`, or null.
const CommandInfo* FindCommand(int id);

// Menu layouts, as lists of command ids (ID_SEPARATOR for a line). The recent-file entries
// replace ID_FILE_MRU_FIRST when there are any.
struct MenuLayout {
    std::string_view title;
    std::span<const int> items;
};

// The menu bar before the first crossword: File with Save, Save As and Export greyed, View
// without the toolbar item, no Edit menu.
std::span<const MenuLayout> TrimmedMenuBar();
// The full menu bar; its Edit menu (index 1) is laid out by the document.
std::span<const MenuLayout> FullMenuBar();
constexpr int EDIT_MENU_INDEX = 1;

std::span<const int> EditMenuSolvingLayout();
std::span<const int> EditMenuEditorLayout();
