#pragma once

#include <QDialog>

class QPushButton;

namespace celvo {

// What the author's check found, in plain Russian, with what can be done next: "Показать
// различия" (two solutions or more), "Предложить исправления" (the same, in the editor) and OK
// (the default button; also Esc and the close box).
class CCheckResultDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int SHOW_DIFFERENCES_RESULT = 3;
    static constexpr int SUGGEST_FIXES_RESULT = 4;

    CCheckResultDlg(const QString& text, bool offerDifferences, bool offerFixes,
                    QWidget* parent = nullptr);

    QPushButton* DifferencesButton() const { return m_differences; }
    QPushButton* FixesButton() const { return m_fixes; }
    QPushButton* OkButton() const { return m_ok; }

private:
    QPushButton* m_differences = nullptr;
    QPushButton* m_fixes = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace celvo
