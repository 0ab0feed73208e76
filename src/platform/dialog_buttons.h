#pragma once

class QPushButton;
class QWidget;

// The push buttons the program's dialogs share, with their texts and roles in one place. OK is the
// one default button (Enter presses it); the others never take Enter for themselves.
QPushButton* MakeOkButton(QWidget* parent);
QPushButton* MakeCancelButton(QWidget* parent);
// "Сохранить": stores the dialog's values as the default, the dialog stays open.
QPushButton* MakeStoreDefaultButton(QWidget* parent);
