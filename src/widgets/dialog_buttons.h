#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

namespace celvo {

// The push buttons the program's dialogs share, with their texts and roles in one place. OK is the
// one default button (Enter presses it); the others never take Enter for themselves.
QPushButton* MakeOkButton(QWidget* parent);
QPushButton* MakeCancelButton(QWidget* parent);
// "Сохранить": stores the dialog's values as the default, the dialog stays open.
QPushButton* MakeStoreDefaultButton(QWidget* parent);

// The buttons of a dialog whose values can be stored as the default.
struct StoreDefaultButtons {
    QPushButton* save;
    QPushButton* ok;
    QPushButton* cancel;
};
// Adds their row to `layout`: "Сохранить" at the left, OK and Отмена at the right. OK accepts
// and Отмена rejects `dialog`; Tab goes on from `previous` through the three, so the dialog sets
// the order of its other controls first.
StoreDefaultButtons AddStoreDefaultRow(QDialog& dialog, QBoxLayout& layout, QWidget* previous);

} // namespace celvo
