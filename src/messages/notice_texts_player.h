#pragma once

#include "messages/ui_language.h"
#include "solver/make_unique.h"
#include "solver/progress_check.h"

#include <string>

namespace celvo {

// The words of the solver's comforts (the progress check, making a picture unique) in each
// language, shared by the window and celvo-cli. UTF-8, no line feed at the end.

// What the progress check found: how many marked cells are wrong, or that all are right so far,
// and, for a puzzle that is not unique, that only the forced cells were compared. The clue
// fault's text for ClueFault, empty for Stopped.
std::string ProgressCheckText(const ProgressCheck& check,
                              UiLanguage language = UiLanguage::Russian);

// What making the picture unique came to, with the number of cells changed.
std::string MadeUniqueText(const MadeUnique& made, int maxChanges,
                           UiLanguage language = UiLanguage::Russian);

} // namespace celvo
