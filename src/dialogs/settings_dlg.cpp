#include "dialogs/settings_dlg.h"

#include "messages/window_tr.h"
#include "platform/stored_settings.h"
#include "widgets/dialog_buttons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace celvo {

CSettingsDlg::CSettingsDlg(const AppOptions& options, ISettingsStore& store, QWidget* parent)
    : QDialog(parent), m_store(store) {
    setWindowTitle(Celvo::tr("Настройки"));

    auto* strikeGroup = new QGroupBox(Celvo::tr("Зачёркивание чисел"), this);
    m_thinStrike = new QRadioButton(Celvo::tr("Тонкая линия"), strikeGroup);
    m_thickStrike = new QRadioButton(Celvo::tr("Толстая линия"), strikeGroup);
    auto* strikeLayout = new QVBoxLayout(strikeGroup);
    strikeLayout->addWidget(m_thinStrike);
    strikeLayout->addWidget(m_thickStrike);

    m_drawLines = new QCheckBox(Celvo::tr("Рисовать линиями, а не прямоугольниками"), this);
    m_fillAtOnce = new QCheckBox(Celvo::tr("Закрашивать сразу"), this);
    m_fitWindow = new QCheckBox(Celvo::tr("Менять размер окна при открытии файла"), this);

    m_ok = MakeOkButton(this);
    m_cancel = MakeCancelButton(this);

    auto* strokeLayout = new QVBoxLayout;
    strokeLayout->addWidget(m_drawLines);
    strokeLayout->addWidget(m_fillAtOnce);
    strokeLayout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(strikeGroup, 0, 0);
    layout->addLayout(strokeLayout, 0, 1);
    layout->addWidget(m_fitWindow, 1, 0, 1, 2);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The order of the controls as the keyboard visits them.
    setTabOrder(m_thinStrike, m_thickStrike);
    setTabOrder(m_thickStrike, m_drawLines);
    setTabOrder(m_drawLines, m_ok);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_fillAtOnce);
    setTabOrder(m_fillAtOnce, m_fitWindow);

    (options.thinStrike ? m_thinStrike : m_thickStrike)->setChecked(true);
    m_drawLines->setChecked(options.drawLines != 0);
    m_fillAtOnce->setChecked(options.drawLines != 0 || options.fillAtOnce != 0);
    m_fillAtOnce->setEnabled(options.drawLines == 0);
    m_fitWindow->setChecked(options.fitWindowOnOpen != 0);
    m_thinStrike->setFocus();

    connect(m_drawLines, &QCheckBox::clicked, this, &CSettingsDlg::OnDrawLinesClicked);
    connect(m_ok, &QPushButton::clicked, this, &CSettingsDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CSettingsDlg::reject);
}

AppOptions CSettingsDlg::Options() const {
    AppOptions options;
    options.thinStrike = m_thinStrike->isChecked() ? 1 : 0;
    options.drawLines = m_drawLines->isChecked() ? 1 : 0;
    options.fillAtOnce = m_fillAtOnce->isChecked() ? 1 : 0;
    options.fitWindowOnOpen = m_fitWindow->isChecked() ? 1 : 0;
    return options;
}

std::optional<AppOptions> CSettingsDlg::Run(const AppOptions& current, ISettingsStore& store,
                                            QWidget* parent) {
    CSettingsDlg dialog(current, store, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options();
}

void CSettingsDlg::accept() {
    WriteOptions(m_store, Options());
    QDialog::accept();
}

// Follows the state of "Закрашивать сразу" itself, not that of the lines box: a disabled box
// comes back enabled with its check mark kept, an enabled one is checked and locked.
void CSettingsDlg::OnDrawLinesClicked() {
    if (m_fillAtOnce->isEnabled()) {
        m_fillAtOnce->setEnabled(false);
        m_fillAtOnce->setChecked(true);
    } else {
        m_fillAtOnce->setEnabled(true);
    }
}

} // namespace celvo
