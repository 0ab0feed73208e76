#pragma once

#include "platform/app_state.h"

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace celvo {

class CCrossword;
class NumberField;

// "Создание кроссворда": columns and rows (1..255) and the clue slots per row and per column
// (0..255, both zero or both not). After Accepted the four fields hold the values; they are in
// the order of the stored "DefSize" value and of the new-crossword constructor.
class CCrosswordParamsDlg : public QDialog {
    Q_OBJECT
public:
    // For New: filled from "DefSize", else 20, 20, 5, 5.
    explicit CCrosswordParamsDlg(AppState& app, QWidget* parent = nullptr);
    // For Change size: filled from the crossword.
    CCrosswordParamsDlg(AppState& app, const CCrossword& crossword, QWidget* parent = nullptr);

    std::uint8_t m_nCols = 0;
    std::uint8_t m_nRows = 0;
    std::uint8_t m_nLeftDepth = 0;
    std::uint8_t m_nTopDepth = 0;

    NumberField* RowsEdit() const { return m_rowsEdit; }
    NumberField* ColsEdit() const { return m_colsEdit; }
    NumberField* TopDepthEdit() const { return m_topDepthEdit; }
    NumberField* LeftDepthEdit() const { return m_leftDepthEdit; }
    QPushButton* SaveButton() const { return m_saveButton; }
    QPushButton* OkButton() const { return m_okButton; }

    // OK: the ranges, then the rule that both depths are zero or neither.
    void accept() override;

private:
    void BuildControls();
    // Takes the four edits into the fields, checking each range; false after the message.
    bool ExchangeAndCheck();
    void OnSaveDefault();

    AppState& m_app;
    NumberField* m_rowsEdit = nullptr;
    NumberField* m_colsEdit = nullptr;
    NumberField* m_topDepthEdit = nullptr;
    NumberField* m_leftDepthEdit = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

// Its message for exactly one depth of zero is DEPTH_RULE_MESSAGE (window_messages.h).

} // namespace celvo
