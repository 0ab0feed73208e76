#include "widgets/dialog_buttons.h"

#include "messages/window_tr.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace celvo {

namespace {

QPushButton* MakeButton(const QString& text, bool isDefault, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setDefault(isDefault);
    button->setAutoDefault(isDefault);
    return button;
}

} // namespace

QPushButton* MakeOkButton(QWidget* parent) {
    return MakeButton(QStringLiteral("OK"), true, parent);
}

QPushButton* MakeCancelButton(QWidget* parent) {
    return MakeButton(Celvo::tr("Отмена"), false, parent);
}

QPushButton* MakeStoreDefaultButton(QWidget* parent) {
    return MakeButton(Celvo::tr("Сохранить"), false, parent);
}

StoreDefaultButtons AddStoreDefaultRow(QDialog& dialog, QBoxLayout& layout, QWidget* previous) {
    const StoreDefaultButtons buttons{MakeStoreDefaultButton(&dialog), MakeOkButton(&dialog),
                                      MakeCancelButton(&dialog)};
    auto* row = new QHBoxLayout;
    row->addWidget(buttons.save);
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    layout.addLayout(row);

    QWidget::setTabOrder(previous, buttons.save);
    QWidget::setTabOrder(buttons.save, buttons.ok);
    QWidget::setTabOrder(buttons.ok, buttons.cancel);
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace celvo
