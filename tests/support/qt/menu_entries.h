#pragma once

#include "res/command_table.h"

#include <optional>
#include <string>
#include <vector>

namespace celvo {

class CMainFrame;

// The menus of the window as the command table names them, so a test says which commands a
// menu holds and leaves their texts to the table's own test.

// A menu item: its command, or a separator; greyed where the states are asked for.
struct MenuEntry {
    std::optional<CommandId> id; // none: a separator, or an item that is no command's
    bool separator = false;
    bool greyed = false;
    bool operator==(const MenuEntry&) const = default;
};

inline constexpr MenuEntry SEPARATOR{std::nullopt, true, false};
constexpr MenuEntry MenuItem(CommandId id) {
    return {id, false, false};
}
constexpr MenuEntry GreyedItem(CommandId id) {
    return {id, false, true};
}

// The menus of the bar in their order, each known by the table's row of its first command.
std::vector<MenuId> BarMenus(const CMainFrame& frame);
// The items of `menu` as they are when it opens; with `withStates` a greyed item is Greyed.
// Empty when the bar has no such menu.
std::vector<MenuEntry> MenuEntries(CMainFrame& frame, MenuId menu, bool withStates = false);
// The entries of the table's `menu` in `layout`, none greyed.
std::vector<MenuEntry> LayoutEntries(MenuId menu, BarLayout layout);

// "FileNew", "FileRecent3", "Color7": the id's name in the code.
std::string CommandName(CommandId id);
std::string MenuName(MenuId menu);

// For QCOMPARE's report.
char* toString(const std::vector<MenuEntry>& entries);
char* toString(const std::vector<MenuId>& menus);

} // namespace celvo
