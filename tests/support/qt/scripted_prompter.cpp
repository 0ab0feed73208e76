#include "scripted_prompter.h"

#include <QDialog>

namespace celvo {

PromptAnswer ScriptedPrompter::ShowMessage(const QString& text, PromptButtons buttons,
                                           PromptIcon icon) {
    messages.push_back({text, buttons, icon});
    if (!m_messageAnswers.empty()) {
        const PromptAnswer answer = m_messageAnswers.front();
        m_messageAnswers.pop_front();
        return answer;
    }
    // A plain OK box needs no script; any question does.
    if (buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    ++unscripted;
    return buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Cancel;
}

QStringList ScriptedPrompter::messageTexts() const {
    QStringList texts;
    for (const Message& message : messages)
        texts << message.text;
    return texts;
}

QString ScriptedPrompter::GetOpenFileName(const QString&, const QString& filter) {
    openFilters << filter;
    if (m_openAnswers.empty()) {
        ++unscripted;
        return {};
    }
    QString path = m_openAnswers.front();
    m_openAnswers.pop_front();
    return path;
}

std::optional<std::pair<QString, QString>>
ScriptedPrompter::NextSaveAnswer(const QString& filter, const QString& suggestedPath) {
    saveFilters << filter;
    saveSuggestions << suggestedPath;
    if (m_saveAnswers.empty()) {
        ++unscripted;
        return std::nullopt;
    }
    auto answer = m_saveAnswers.front();
    m_saveAnswers.pop_front();
    return answer;
}

QString ScriptedPrompter::GetSaveFileName(const QString&, const QString& filter,
                                          const QString& suggestedPath) {
    const auto answer = NextSaveAnswer(filter, suggestedPath);
    return answer ? answer->first : QString();
}

QString ScriptedPrompter::GetSaveFileNameAndFilter(const QString&, const QString& filter,
                                                   const QString& suggestedPath,
                                                   QString& selectedFilter) {
    saveSelectedFilters << selectedFilter;
    const auto answer = NextSaveAnswer(filter, suggestedPath);
    if (!answer)
        return {};
    if (!answer->second.isEmpty())
        selectedFilter = answer->second;
    return answer->first;
}

std::optional<COLORREF> ScriptedPrompter::ChooseColor(COLORREF initial) {
    colorInitials.push_back(initial);
    if (m_colorAnswers.empty()) {
        ++unscripted;
        return std::nullopt;
    }
    std::optional<COLORREF> color = m_colorAnswers.front();
    m_colorAnswers.pop_front();
    return color;
}

bool ScriptedPrompter::OpenUrl(const QString& url) {
    openedUrls << url;
    return m_openUrlResult;
}

int ScriptedPrompter::RunDialog(QDialog& dialog) {
    // Named as the code names them, without the project's namespace.
    dialogClasses
        << QString::fromLatin1(dialog.metaObject()->className()).remove(QStringLiteral("celvo::"));
    if (m_dialogScripts.empty()) {
        ++unscripted;
        return QDialog::Rejected;
    }
    DialogScript script = std::move(m_dialogScripts.front());
    m_dialogScripts.pop_front();
    dialog.show();
    const int result = script(dialog);
    dialog.hide();
    return result;
}

} // namespace celvo
