#pragma once

#include "res/command_table.h"

#include <span>

namespace celvo {

// The window's command table: one row per command, with its texts, menus, handler and rules.
std::span<const Command> WindowCommands();

} // namespace celvo
