#pragma once

#include <QLabel>
#include <QString>

namespace celvo {

class IPrompter;

// A text that looks and acts like a web link: underlined, blue, with a hand cursor. A click
// opens its target (a web address or a "mailto:" link) through the prompter; when nothing can
// open it, a beep and the message "Не удалось выполнить команду\nКод ошибки: 31.".
class CLinkLabel : public QLabel {
    Q_OBJECT

public:
    // The code shown when a link cannot be opened: the desktop names no program for it (the
    // number Windows gives for a missing association, kept because users search for it).
    static constexpr int OPEN_FAILED_CODE = 31;

    // The target starts as the text; `prompter` must outlive the label.
    CLinkLabel(const QString& text, IPrompter& prompter, QWidget* parent = nullptr);

    // What a click opens; the text shown stays, unless it is empty, when the target is shown.
    void SetTarget(const QString& target);
    QString Target() const { return m_target; }

    // Opens the target; on failure beeps and shows the message. The About box stays open.
    void Open();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    IPrompter& m_prompter;
    QString m_target;
    bool m_pressed = false;
};

} // namespace celvo
