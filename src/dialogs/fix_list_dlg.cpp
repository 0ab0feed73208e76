#include "dialogs/fix_list_dlg.h"

#include "messages/window_tr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace celvo {

CFixListDlg::CFixListDlg(const QString& summary, const std::vector<FixChange>& changes,
                         QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(Celvo::tr("Предложить исправления"));
    auto* text = new QLabel(summary, this);
    text->setWordWrap(true);
    m_list = new QListWidget(this);
    for (const FixChange& change : changes)
        m_list->addItem(ChangeText(change));
    if (!changes.empty())
        m_list->setCurrentRow(0);

    m_apply = new QPushButton(Celvo::tr("Применить"), this);
    m_close = new QPushButton(Celvo::tr("Закрыть"), this);
    m_apply->setDefault(true);
    m_close->setAutoDefault(false);
    m_apply->setEnabled(!changes.empty());
    connect(m_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    m_list->setFocus();
}

int CFixListDlg::ChosenIndex() const {
    return result() == QDialog::Accepted ? m_list->currentRow() : -1;
}

QString CFixListDlg::ChangeText(const FixChange& change) {
    const QString value =
        change.colour == 0 ? Celvo::tr("фон") : Celvo::tr("цвет %1").arg(change.colour);
    return Celvo::tr("Строка %1, столбец %2: %3")
        .arg(change.row + 1)
        .arg(change.column + 1)
        .arg(value);
}

} // namespace celvo
