#include "dialogs/check_result_dlg.h"

#include "messages/window_tr.h"
#include "widgets/dialog_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace celvo {

CCheckResultDlg::CCheckResultDlg(const QString& text, bool offerDifferences, bool offerFixes,
                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(Celvo::tr("Проверка кроссворда"));
    auto* report = new QLabel(text, this);
    report->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QHBoxLayout;
    if (offerDifferences) {
        m_differences = new QPushButton(Celvo::tr("Показать различия"), this);
        m_differences->setAutoDefault(false);
        buttons->addWidget(m_differences);
        connect(m_differences, &QPushButton::clicked, this,
                [this] { done(SHOW_DIFFERENCES_RESULT); });
    }
    if (offerFixes) {
        m_fixes = new QPushButton(Celvo::tr("Предложить исправления"), this);
        m_fixes->setAutoDefault(false);
        buttons->addWidget(m_fixes);
        connect(m_fixes, &QPushButton::clicked, this, [this] { done(SUGGEST_FIXES_RESULT); });
    }
    buttons->addStretch();
    m_ok = MakeOkButton(this);
    buttons->addWidget(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(report);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_ok->setFocus();
}

} // namespace celvo
