#pragma once

#include "messages/ui_language.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace celvo {

// The words celvo-cli says of its own (not a notice of the core), in each language. UTF-8, no
// line feed at the end.

// count, solve or hint on a file whose cells already give every clue: they start from that
// finished picture, so their answer says nothing about the clues.
std::string StartsFromFinishedCellsText(std::string_view command, const std::string& path,
                                        UiLanguage language);

// What ended a long command before its end.
enum class StopCause { TimeLimit, Interrupt, Terminate };

// Said after the answer of a command stopped early: that it is the answer so far.
std::string StoppedEarlyText(StopCause cause, UiLanguage language);

// The progress line of count: how many solutions it has found.
std::string SolutionsSoFarText(std::uint64_t solutions, UiLanguage language);

// A "-" operand when standard input cannot be read, or standard output not written.
std::string StandardInputUnreadableText(UiLanguage language);
std::string StandardOutputUnwritableText(UiLanguage language);

} // namespace celvo
