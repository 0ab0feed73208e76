#include "platform/qt_prompter.h"

#include "messages/window_messages.h"
#include "platform/qt_colors.h"
#include "platform/ui_text.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace celvo {

namespace {

QMessageBox::Icon ToQtIcon(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Exclamation:
        return QMessageBox::Warning;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

PromptAnswer QtPrompter::ShowMessage(const QString& text, PromptButtons buttons, PromptIcon icon) {
    QMessageBox box(ToQtIcon(icon), QStringLiteral("Celvo"), text, QMessageBox::NoButton, m_parent);
    switch (buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // The window's own words for the buttons, in its language, not those of Qt's translation.
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Yes, YES_BUTTON},
        {QMessageBox::No, NO_BUTTON},
        {QMessageBox::Cancel, CANCEL_BUTTON}};
    for (const auto& [button, label] : texts) {
        if (QAbstractButton* shown = box.button(button))
            shown->setText(UiText(label));
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Cancel:
        return PromptAnswer::Cancel;
    default:
        break;
    }
    // Closing a Yes/No box without a choice means No; a Yes/No/Cancel box means Cancel.
    if (buttons == PromptButtons::YesNo)
        return PromptAnswer::No;
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
}

QString QtPrompter::GetOpenFileName(const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(m_parent, title, QString(), filter);
}

QString QtPrompter::GetSaveFileName(const QString& title, const QString& filter,
                                    const QString& suggestedPath) {
    return QFileDialog::getSaveFileName(m_parent, title, suggestedPath, filter);
}

QString QtPrompter::GetSaveFileNameAndFilter(const QString& title, const QString& filter,
                                             const QString& suggestedPath,
                                             QString& selectedFilter) {
    return QFileDialog::getSaveFileName(m_parent, title, suggestedPath, filter, &selectedFilter);
}

std::optional<COLORREF> QtPrompter::ChooseColor(COLORREF initial) {
    // The colour dialog opens without a parent, in its full form.
    const QColor color = QColorDialog::getColor(ToQColor(initial), nullptr, QString(),
                                                QColorDialog::DontUseNativeDialog);
    if (!color.isValid())
        return std::nullopt;
    return ToColorRef(color);
}

bool QtPrompter::OpenUrl(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

int QtPrompter::RunDialog(QDialog& dialog) {
    return dialog.exec();
}

} // namespace celvo
