#include "dialog_buttons.h"

#include <QPushButton>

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
    return MakeButton(QStringLiteral("Отмена"), false, parent);
}

QPushButton* MakeStoreDefaultButton(QWidget* parent) {
    return MakeButton(QStringLiteral("Сохранить"), false, parent);
}
