#pragma once

#include "prompter.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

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
    void AnswerSaveFile(const QString& path) { m_saveAnswers.push_back(path); }
    void AnswerColor(std::optional<COLORREF> color) { m_colorAnswers.push_back(color); }
    void SetOpenUrlResult(bool ok) { m_openUrlResult = ok; }

    PromptAnswer ShowMessage(const QString& text, PromptButtons buttons, PromptIcon icon) override;
    QString GetOpenFileName(const QString& title, const QString& filter) override;
    QString GetSaveFileName(const QString& title, const QString& filter,
                            const QString& suggestedPath) override;
    std::optional<COLORREF> ChooseColor(COLORREF initial) override;
    bool OpenUrl(const QString& url) override;

    std::vector<Message> messages;
    QStringList messageTexts() const;
    QStringList openFilters; // filter of each open dialog
    QStringList saveFilters; // filter of each save dialog
    QStringList saveSuggestions;
    std::vector<COLORREF> colorInitials;
    QStringList openedUrls;
    // Questions that came without a scripted answer.
    int unscripted = 0;

private:
    std::deque<PromptAnswer> m_messageAnswers;
    std::deque<QString> m_openAnswers;
    std::deque<QString> m_saveAnswers;
    std::deque<std::optional<COLORREF>> m_colorAnswers;
    bool m_openUrlResult = true;
};
