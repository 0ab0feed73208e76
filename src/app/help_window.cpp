#include "app/help_window.h"

#include "messages/window_tr.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

namespace celvo {

CHelpWindow::CHelpWindow(const QString& page, QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Celvo::tr("Помощь по Celvo"));
    resize(760, 640);

    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    setCentralWidget(m_browser);

    QToolBar* bar = addToolBar(Celvo::tr("Помощь"));
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    QAction* back = bar->addAction(Celvo::tr("Назад"), m_browser, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    QAction* forward = bar->addAction(Celvo::tr("Вперёд"), m_browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    bar->addAction(Celvo::tr("Содержание"), m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    bar->addSeparator();

    bar->addWidget(new QLabel(Celvo::tr("Найти:") + u' ', bar));
    m_find = new QLineEdit(bar);
    m_find->setObjectName(QStringLiteral("helpFind"));
    m_find->setClearButtonEnabled(true);
    m_find->setMaximumWidth(240);
    bar->addWidget(m_find);
    QAction* next = bar->addAction(Celvo::tr("Далее"), this, [this] { FindNext(); });
    next->setShortcut(QKeySequence::FindNext);
    auto* previous = new QAction(this);
    previous->setShortcut(QKeySequence::FindPrevious);
    connect(previous, &QAction::triggered, this, [this] { FindNext(true); });
    addAction(previous);
    auto* focusFind = new QAction(this);
    focusFind->setShortcut(QKeySequence::Find);
    connect(focusFind, &QAction::triggered, this, [this] {
        m_find->setFocus();
        m_find->selectAll();
    });
    addAction(focusFind);
    connect(m_find, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    // A new text is looked for from the top.
    connect(m_find, &QLineEdit::textEdited, this, [this] {
        m_browser->moveCursor(QTextCursor::Start);
        FindNext();
    });

    m_browser->setSource(QUrl::fromLocalFile(page));
}

bool CHelpWindow::FindNext(bool backward) {
    const QString text = m_find->text();
    if (text.isEmpty()) {
        m_find->setStyleSheet(QString());
        return false;
    }
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = m_browser->find(text, flags);
    if (!found) {
        // Round again from the other end of the page.
        const QTextCursor kept = m_browser->textCursor();
        m_browser->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
        found = m_browser->find(text, flags);
        if (!found)
            m_browser->setTextCursor(kept);
    }
    m_find->setStyleSheet(found ? QString() : QStringLiteral("QLineEdit { background: #fdd; }"));
    return found;
}

} // namespace celvo
