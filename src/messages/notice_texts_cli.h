#pragma once

#include "messages/ui_language.h"

#include <string>
#include <string_view>

namespace celvo {

// The words celvo-cli says of its own (not a notice of the core), in each language. UTF-8, no
// line feed at the end.

// count, solve or hint on a file whose cells already give every clue: they start from that
// finished picture, so their answer says nothing about the clues.
std::string StartsFromFinishedCellsText(std::string_view command, const std::string& path,
                                        UiLanguage language);

// A "-" operand when standard input cannot be read, or standard output not written.
std::string StandardInputUnreadableText(UiLanguage language);
std::string StandardOutputUnwritableText(UiLanguage language);

} // namespace celvo
