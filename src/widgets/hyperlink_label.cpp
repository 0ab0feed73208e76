#include "widgets/hyperlink_label.h"

#include "messages/window_tr.h"

#include "platform/prompter.h"

#include <QApplication>
#include <QMouseEvent>

namespace celvo {

CLinkLabel::CLinkLabel(const QString& text, IPrompter& prompter, QWidget* parent)
    : QLabel(text, parent), m_prompter(prompter), m_target(text) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // The same blue before and after a visit, and the parent's background behind the text.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(colours);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void CLinkLabel::SetTarget(const QString& target) {
    m_target = target;
    if (text().isEmpty())
        setText(target);
}

void CLinkLabel::Open() {
    if (m_prompter.OpenUrl(m_target))
        return;
    QApplication::beep();
    m_prompter.ShowMessage(
        Celvo::tr("Не удалось выполнить команду\nКод ошибки: %1.").arg(OPEN_FAILED_CODE),
        PromptButtons::Ok, PromptIcon::Exclamation);
}

void CLinkLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// A click is a press and a release of the left button over the link, as with a button.
void CLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Open();
}

} // namespace celvo
