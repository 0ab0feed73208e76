#include "dialogs/solution_dlg.h"

#include "messages/window_tr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace celvo {

CSolutionDlg::CSolutionDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Celvo::tr("Решение"));

    auto* found = new QLabel(Celvo::tr("Получено очередное решение."), this);
    auto* question = new QLabel(Celvo::tr("Что с ним делать?"), this);
    found->setAlignment(Qt::AlignCenter);
    question->setAlignment(Qt::AlignCenter);

    auto* next = new QPushButton(Celvo::tr("Далее"), this);
    auto* save = new QPushButton(Celvo::tr("Сохранить"), this);
    auto* stop = new QPushButton(Celvo::tr("Стоп"), this);
    next->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(next);
    buttons->addWidget(save);
    buttons->addWidget(stop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(found);
    layout->addWidget(question);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    next->setFocus();
    connect(next, &QPushButton::clicked, this, &QDialog::accept);
    connect(save, &QPushButton::clicked, this, [this] { done(SAVE_RESULT); });
    connect(stop, &QPushButton::clicked, this, &QDialog::reject);
}

SolutionAnswer CSolutionDlg::AnswerFor(int result) {
    switch (result) {
    case QDialog::Accepted:
        return SolutionAnswer::Next;
    case SAVE_RESULT:
        return SolutionAnswer::Save;
    default:
        return SolutionAnswer::Stop;
    }
}

SolutionAnswer CSolutionDlg::Ask(QWidget* parent) {
    CSolutionDlg dialog(parent);
    return AnswerFor(dialog.exec());
}

} // namespace celvo
