#pragma once

#include "platform/app_options.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace celvo {

class ISettingsStore;

// "Настройки": the four display and editing options. OK stores them as "Options" (4 bytes, 0 or
// 1 each) and ends the dialog accepted; Cancel, Esc and the close box store nothing.
//
// "Закрашивать сразу" is always on while "Рисовать линиями, а не прямоугольниками" is: it shows
// checked and disabled, and comes back enabled (still checked) when lines are turned off.
class CSettingsDlg : public QDialog {
    Q_OBJECT

public:
    // The dialog starts from `options` (any non-zero byte is on). `store` must outlive the dialog.
    CSettingsDlg(const AppOptions& options, ISettingsStore& store, QWidget* parent = nullptr);

    // The options as the controls show them now.
    AppOptions Options() const;

    // Runs the dialog modally over `parent`. On OK: the accepted options, already stored; the
    // caller puts them into effect and redraws. nullopt when cancelled.
    static std::optional<AppOptions> Run(const AppOptions& current, ISettingsStore& store,
                                         QWidget* parent);

public slots:
    void accept() override;

private slots:
    void OnDrawLinesClicked();

private:
    ISettingsStore& m_store;
    QRadioButton* m_thinStrike;
    QRadioButton* m_thickStrike;
    QCheckBox* m_drawLines;
    QCheckBox* m_fillAtOnce;
    QCheckBox* m_fitWindow;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace celvo
