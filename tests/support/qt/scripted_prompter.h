#pragma once

#include "platform/prompter.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace celvo {

// Answers the window's questions from a script and records every one, so a test can check each
// text. An unscripted question fails the test (and is answered Cancel / empty) rather than hanging.
class ScriptedPrompter : public IPrompter {
public:
    struct Message {
        QString text;
        PromptButtons buttons;
        PromptIcon icon;
    };

    // Queue answers in the order the questions will come.
    void AnswerMessage(PromptAnswer answer) { m_messageAnswers.push_back(answer); }
    void AnswerOpenFile(const QString& path) { m_openAnswers.push_back(path); }
    // The name a save dialog returns and, where it offers a choice of filters, the filter the
    // user leaves chosen (empty: the one it came up with).
    void AnswerSaveFile(const QString& path, const QString& filter = {}) {
        m_saveAnswers.push_back({path, filter});
    }
    void AnswerColor(std::optional<COLORREF> color) { m_colorAnswers.push_back(color); }
    void SetOpenUrlResult(bool ok) { m_openUrlResult = ok; }
    // A dialog script fills the dialog's controls, presses its buttons and returns the result;
    // the dialog is shown (without a modal loop) before the script runs.
    using DialogScript = std::function<int(QDialog&)>;
    void AnswerDialog(DialogScript script) { m_dialogScripts.push_back(std::move(script)); }

    PromptAnswer ShowMessage(const QString& text, PromptButtons buttons, PromptIcon icon) override;
    QString GetOpenFileName(const QString& title, const QString& filter) override;
    QString GetSaveFileName(const QString& title, const QString& filter,
                            const QString& suggestedPath) override;
    QString GetSaveFileNameAndFilter(const QString& title, const QString& filter,
                                     const QString& suggestedPath,
                                     QString& selectedFilter) override;
    std::optional<COLORREF> ChooseColor(COLORREF initial) override;
    bool OpenUrl(const QString& url) override;
    int RunDialog(QDialog& dialog) override;

    std::vector<Message> messages;
    QStringList messageTexts() const;
    QStringList openFilters; // filter of each open dialog
    QStringList saveFilters; // filter of each save dialog
    QStringList saveSuggestions;
    QStringList saveSelectedFilters; // the filter each dialog with a choice came up with
    std::vector<COLORREF> colorInitials;
    QStringList openedUrls;
    QStringList dialogClasses; // class name of each dialog run
    // Questions that came without a scripted answer.
    int unscripted = 0;

private:
    std::deque<PromptAnswer> m_messageAnswers;
    std::deque<QString> m_openAnswers;
    std::deque<std::pair<QString, QString>> m_saveAnswers; // name, chosen filter
    // The save dialog's answer for GetSaveFileName and GetSaveFileNameAndFilter alike.
    std::optional<std::pair<QString, QString>> NextSaveAnswer(const QString& filter,
                                                              const QString& suggestedPath);
    std::deque<std::optional<COLORREF>> m_colorAnswers;
    std::deque<DialogScript> m_dialogScripts;
    bool m_openUrlResult = true;
};

} // namespace celvo
