#include "dialogs/puzzle_pick_dlg.h"

#include "messages/format_texts.h"
#include "messages/window_messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace celvo {

CPuzzlePickDlg::CPuzzlePickDlg(const QString& fileName, const std::vector<PuzzleEntry>& entries,
                               QWidget* parent)
    : QDialog(parent) {
    const UiLanguage language = WindowLanguage();
    const PuzzlePickWords words = PuzzlePickTexts(fileName.toStdString(), entries.size(), language);
    setWindowTitle(QString::fromStdString(words.title));
    auto* question = new QLabel(QString::fromStdString(words.question), this);
    question->setWordWrap(true);
    m_list = new QListWidget(this);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(PuzzleEntryText(i + 1, entries[i], language)), m_list);
        if (entries[i].fault.kind != FormatNoticeKind::None)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        else if (m_list->currentRow() < 0)
            m_list->setCurrentItem(item);
    }
    m_open = new QPushButton(QString::fromStdString(words.open), this);
    auto* cancel = new QPushButton(QString::fromStdString(words.cancel), this);
    m_open->setDefault(true);
    cancel->setAutoDefault(false);
    m_open->setEnabled(m_list->currentRow() >= 0);
    connect(m_open, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int row) { m_open->setEnabled(row >= 0); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_open);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    m_list->setFocus();
}

int CPuzzlePickDlg::ChosenIndex() const {
    return result() == QDialog::Accepted ? m_list->currentRow() : -1;
}

} // namespace celvo
