#pragma once

#include "platform/prompter.h"

#include <QPointer>
#include <QWidget>

namespace celvo {

// The desktop's own boxes: QMessageBox, QFileDialog, QColorDialog and QDesktopServices, shown
// over the main window once it exists. Message boxes carry the application title "Celvo".
class QtPrompter : public IPrompter {
public:
    void SetParentWindow(QWidget* parent) { m_parent = parent; }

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

private:
    QPointer<QWidget> m_parent;
};

} // namespace celvo
