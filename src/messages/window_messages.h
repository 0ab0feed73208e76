#pragma once

#include "formats/format_notice.h"
#include "messages/ui_language.h"
#include "model/notice.h"

#include <QString>

namespace celvo {

// The window's messages: the core's notices as its message boxes show them, and the texts of
// the window's own message boxes. A translation of the window changes this file's source and
// notice_texts.cpp, nothing else.

QString NoticeMessage(const Notice& notice);
// An exchange format's notice (a reader's fault, a note, a writer's refusal).
QString FormatNoticeMessage(const FormatNotice& notice);
// The language the window shows: English exactly when its English translation is loaded.
UiLanguage WindowLanguage();

// The save prompt for the crossword named `name`.
QString SaveChangesQuestion(const QString& name);
// Save over a file that another program changed since it was opened or saved here.
QString ChangedOnDiskQuestion(const QString& name);
// Finish editing on a crossword without clues.
QString MissingNumbersQuestion();
// Edit > Clear.
QString ClearQuestion();
// A number field left outside its range.
QString NumberRangeMessage(int lo, int hi);

// The parameters dialog with exactly one clue depth of zero. Kept exactly as users know it: the
// second line starts with 23 blanks (pinned by tests/dialogs/params_dlg_test.cpp).
inline constexpr const char* DEPTH_RULE_MESSAGE =
    QT_TRANSLATE_NOOP("Celvo", "Нельзя вводить одно количество чисел нулевым,\n"
                               "                       а другое ненулевым.");

// Printing and PDF export of the sheet: the question when a solution is known, and the failures.
inline constexpr const char* SHEET_SOLUTION_QUESTION =
    QT_TRANSLATE_NOOP("Celvo", "Напечатать решение на второй странице?");
inline constexpr const char* PRINT_FAILED_MESSAGE =
    QT_TRANSLATE_NOOP("Celvo", "Не удалось напечатать кроссворд.");
inline constexpr const char* PDF_FAILED_MESSAGE =
    QT_TRANSLATE_NOOP("Celvo", "Не удалось создать PDF-файл.");

// The buttons of the message boxes.
inline constexpr const char* YES_BUTTON = QT_TRANSLATE_NOOP("Celvo", "Да");
inline constexpr const char* NO_BUTTON = QT_TRANSLATE_NOOP("Celvo", "Нет");
inline constexpr const char* CANCEL_BUTTON = QT_TRANSLATE_NOOP("Celvo", "Отмена");

} // namespace celvo
