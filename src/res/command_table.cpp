#include "res/command_table.h"

#include <QtGlobal>

namespace celvo {

std::string_view MenuTitle(MenuId menu) {
    switch (menu) {
    case MenuId::File:
        return QT_TRANSLATE_NOOP("Celvo", "&Файл");
    case MenuId::Edit:
        return QT_TRANSLATE_NOOP("Celvo", "&Правка");
    case MenuId::View:
        return QT_TRANSLATE_NOOP("Celvo", "&Вид");
    case MenuId::Help:
        return "&?";
    case MenuId::None:
        break;
    }
    return {};
}

std::vector<const Command*> MenuItems(std::span<const Command> table, MenuId menu,
                                      BarLayout layout) {
    std::vector<const Command*> items;
    const Command* previous = nullptr;
    for (const Command& command : table) {
        if (command.menu != menu || !(command.layouts & (1 << int(layout))))
            continue;
        if (previous && previous->group != command.group)
            items.push_back(nullptr);
        items.push_back(&command);
        previous = &command;
    }
    return items;
}

const Command* FindCommand(std::span<const Command> table, CommandId id) {
    for (const Command& command : table) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

std::vector<std::string> CommandTableFaults(std::span<const Command> table) {
    std::vector<std::string> faults;
    for (int i = 0; i < int(CommandId::Count); ++i) {
        int rows = 0;
        for (const Command& command : table) {
            if (int(command.id) != i)
                continue;
            ++rows;
            if (!command.handler)
                faults.push_back("command " + std::to_string(i) + " has no handler");
            if (!command.enabled)
                faults.push_back("command " + std::to_string(i) + " has no enabling rule");
        }
        if (rows != 1)
            faults.push_back("command " + std::to_string(i) + " has " + std::to_string(rows) +
                             " rows");
    }
    return faults;
}

} // namespace celvo
