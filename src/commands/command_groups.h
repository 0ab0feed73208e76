#pragma once

#include "commands/author_commands.h"
#include "commands/exchange_commands.h"
#include "commands/file_commands.h"
#include "commands/print_commands.h"
#include "commands/search_commands.h"

namespace celvo {

// The window's command handlers, one object per group; the command table's rows reach them by
// Get<Group>().
struct CCommandGroups {
    CCommandGroups(CCelvoDoc& doc, IDocFrame& frame, AppState& app)
        : file(doc, frame, app), author(doc, frame, app), exchange(doc, frame, app),
          print(doc, frame, app), search(doc, frame, app) {}

    template <typename Group> Group& Get();

    CFileCommands file;
    CAuthorCommands author;
    CExchangeCommands exchange;
    CPrintCommands print;
    CSearchCommands search;
};

template <> inline CFileCommands& CCommandGroups::Get() {
    return file;
}
template <> inline CAuthorCommands& CCommandGroups::Get() {
    return author;
}
template <> inline CExchangeCommands& CCommandGroups::Get() {
    return exchange;
}
template <> inline CPrintCommands& CCommandGroups::Get() {
    return print;
}
template <> inline CSearchCommands& CCommandGroups::Get() {
    return search;
}

} // namespace celvo
