#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QString>
#include <QTimer>

#include <functional>

namespace celvo {

// Finds the button of a window by its text, so a test checks the text and presses what the
// user presses. Null when there is none.
inline QAbstractButton* FindButton(const QWidget* window, const QString& text) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

inline bool HasLabel(const QWidget* window, const QString& text) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

// The widgets of `among` in the order Tab visits them, starting at `first`. The focus chain
// holds every widget (labels, a spin box's inner edit); only those of `among` are kept.
inline QList<QWidget*> TabOrderAmong(QWidget* first, const QList<QWidget*>& among) {
    QList<QWidget*> visited;
    QWidget* widget = first;
    do {
        if (among.contains(widget))
            visited << widget;
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return visited;
}

// Runs `act` on the modal dialog once it is up, from inside its own modal loop; call it just
// before the code that opens the dialog. A dialog that never comes leaves `act` unrun, and the
// test then fails on what it expected the dialog to do.
inline void WhenModalShows(std::function<void(QDialog*)> act, int triesLeft = 200) {
    QTimer::singleShot(5, [act = std::move(act), triesLeft]() mutable {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            act(dialog);
            return;
        }
        if (triesLeft > 0)
            WhenModalShows(std::move(act), triesLeft - 1);
    });
}

} // namespace celvo
