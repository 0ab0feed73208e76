#pragma once

#include "solver/fix_suggestions.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace celvo {

// The single-cell changes that make the solution unique (or, failing that, leave the fewest
// differences), one a line: "Применить" (the default button) or a double click applies the
// chosen one, "Закрыть" (also Esc) applies none.
class CFixListDlg : public QDialog {
    Q_OBJECT

public:
    CFixListDlg(const QString& summary, const std::vector<FixChange>& changes,
                QWidget* parent = nullptr);

    // The change chosen when the dialog was accepted; -1 for none.
    int ChosenIndex() const;

    QListWidget* List() const { return m_list; }
    QPushButton* ApplyButton() const { return m_apply; }
    QPushButton* CloseButton() const { return m_close; }

    // "Строка 3, столбец 5: цвет 2" or "...: фон", counted from 1.
    static QString ChangeText(const FixChange& change);

private:
    QListWidget* m_list;
    QPushButton* m_apply;
    QPushButton* m_close;
};

} // namespace celvo
