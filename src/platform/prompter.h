#pragma once

#include "model/crossword_types.h"

#include <QString>

#include <optional>

class QDialog;

namespace celvo {

// Every modal question the window asks goes through here, so tests can answer with a script and
// check each text. The Qt implementation shows QMessageBox, QFileDialog and QColorDialog over the
// main window.

enum class PromptButtons { Ok, YesNo, YesNoCancel };
enum class PromptIcon { None, Information, Exclamation, Question, Error };
enum class PromptAnswer { Ok, Yes, No, Cancel };

class IPrompter {
public:
    virtual ~IPrompter() = default;

    // Texts use \n for line breaks, exactly as the program's messages are written.
    virtual PromptAnswer ShowMessage(const QString& text, PromptButtons buttons,
                                     PromptIcon icon) = 0;
    // filter in Qt's form, e.g. "Кроссворды (*.nmg);;Все файлы (*)". Empty result: cancelled.
    virtual QString GetOpenFileName(const QString& title, const QString& filter) = 0;
    virtual QString GetSaveFileName(const QString& title, const QString& filter,
                                    const QString& suggestedPath) = 0;
    // The same with a choice among several filters: `selectedFilter` comes in as the one shown
    // first and goes out as the one the user left chosen. A prompter that has no such choice
    // keeps it as it came.
    virtual QString GetSaveFileNameAndFilter(const QString& title, const QString& filter,
                                             const QString& suggestedPath,
                                             QString& selectedFilter) {
        static_cast<void>(selectedFilter);
        return GetSaveFileName(title, filter, suggestedPath);
    }
    // nullopt: cancelled.
    virtual std::optional<COLORREF> ChooseColor(COLORREF initial) = 0;
    // Web pages and mailto: links. False when nothing could open it.
    virtual bool OpenUrl(const QString& url) = 0;
    // Runs one of the program's own dialogs modally and returns its QDialog::DialogCode; tests
    // fill the dialog's controls and press its buttons instead.
    virtual int RunDialog(QDialog& dialog) = 0;
};

} // namespace celvo
