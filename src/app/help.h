#pragma once

#include <QString>

namespace celvo {

class IPrompter;

// The program's help: one HTML page in Russian and its English translation beside it, installed
// with the program's data and opened in the user's browser.

// The help page to open: `<executableDir>/<CELVO_HELP_FROM_BIN>` (the installed copy, e.g.
// ../share/celvo/help/celvo.html), else `sourceCopy` (the page in the source tree, for a
// program run from its build tree). With `english`, the English page of the same folder
// (celvo_en.html) comes first. Empty when no file exists.
QString FindHelpFile(const QString& executableDir, const QString& sourceCopy, bool english = false);

// Opens the help page found beside the running program. A missing page or a browser that
// cannot be started is not reported: the command then does nothing.
void OpenHelp(IPrompter& prompter);

} // namespace celvo
