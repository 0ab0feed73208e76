#pragma once

#include "platform/app_state.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>

class QPushButton;

namespace celvo {

class NumberField;

// "Настройка палитры" of a crossword or of a new one: the colour count (2..16) with its up-down
// control, one swatch button per colour (a colour dialog each), "Сохранить" for the default
// palette. After Accepted, m_count and m_colors hold the choice.
class CPaletteDlg : public QDialog {
    Q_OBJECT
public:
    // Filled from the default palette: "DefColors", else 2 colours, white and black.
    explicit CPaletteDlg(AppState& app, QWidget* parent = nullptr);
    // Filled from a crossword's palette; colours past the count start black.
    CPaletteDlg(AppState& app, std::uint8_t count, const COLORREF* colors,
                QWidget* parent = nullptr);

    std::uint8_t m_count = 2;
    std::array<COLORREF, MAX_COLORS> m_colors{};

    NumberField* CountEdit() const { return m_countEdit; }
    // Button of colour index 0..15 (0 the background).
    QPushButton* ColorButton(int index) const { return m_colorButtons[index]; }
    QPushButton* SaveButton() const { return m_saveButton; }
    QPushButton* OkButton() const { return m_okButton; }
    const QImage& Swatch(int index) const { return m_swatches[index]; }

    // OK: the count must be a number from 2 to 16, else the range message and the dialog stays.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void RebuildSwatch(int index);
    void OnShowWindow();
    void OnCountChange();
    void OnColorButton(int index);
    void OnSaveDefault();

    AppState& m_app;
    std::array<QImage, MAX_COLORS> m_swatches;
    NumberField* m_countEdit = nullptr;
    std::array<QPushButton*, MAX_COLORS> m_colorButtons{};
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace celvo
