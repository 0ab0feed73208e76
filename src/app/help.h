#pragma once

#include <QString>

class QWidget;

namespace celvo {

class CHelpWindow;
class IPrompter;

// The program's help: one HTML page in Russian and its English translation beside it, installed
// with the program's data and shown in the program's own help window.

// The help page to open: `<executableDir>/<CELVO_HELP_FROM_BIN>` (the installed copy, e.g.
// ../share/celvo/help/celvo.html), else `sourceCopy` (the page in the source tree, for a
// program run from its build tree). With `english`, the English page of the same folder
// (celvo_en.html) comes first. Empty when no file exists.
QString FindHelpFile(const QString& executableDir, const QString& sourceCopy, bool english = false);

// Opens the help window of `owner` on the page of the window's language found beside the running
// program, or brings the one open already to the front. A missing page is said through
// `prompter`; then there is no window (null).
CHelpWindow* OpenHelp(QWidget& owner, IPrompter& prompter);

} // namespace celvo
