#pragma once

#include "formats/format_notice.h"
#include "model/notice.h"

#include <ostream>
#include <string>

namespace celvo {

// The core's notices as tests expect them, lines and slots from 1 as the notice counts them.
constexpr bool ROW = true;
constexpr bool COLUMN = false;
// A clue check's fault of one list (ClueGap, ClueNumberTooLarge, ClueBadColor: the slot and the
// number or colour; ClueSumTooLarge: slot 0 and the least length).
Notice ClueFault(NoticeKind kind, bool isRow, int line, int slot, int number = 0);
Notice TotalsDiffer(int colour, int left, int top);
Notice Contradiction(bool isRow, int line);
// A notice that is its kind alone.
Notice Plain(NoticeKind kind);
// A file that could not be read, or saved: its path, the errno and, for a save, why where the
// errno alone would not say it, the cache folder of that reason and the copy of the old content.
Notice ReadFailed(const std::string& path, int error);
Notice SaveFailed(const std::string& path, int error, FileCause cause = FileCause::System,
                  const std::string& folder = "", const std::string& copy = "");
// The line that says a killed save of `path` was undone.
Notice RolledBack(const std::string& path);
// The notice in one line, as a child process hands it back.
std::string NoticeLine(const Notice& notice);

// Notices as GoogleTest prints them in a failure: the kind by name and every field set, so a
// test can compare whole notices and still say what differs.
void PrintTo(const Notice& notice, std::ostream* out);
void PrintTo(const FormatNotice& notice, std::ostream* out);

// A notice in short, for a list of events: the kind's name, and for a contradiction its line
// ("SolveContradiction row 1").
std::string NoticeEvent(const Notice& notice);

// The kinds by their names in the code ("ClueGap", "XmlNotWebpbn").
const char* NoticeKindName(NoticeKind kind);
const char* FormatNoticeKindName(FormatNoticeKind kind);

} // namespace celvo
