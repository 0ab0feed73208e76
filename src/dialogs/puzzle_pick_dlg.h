#pragma once

#include "formats/puzzle_format.h"

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;

namespace celvo {

// The puzzles of a file that holds several, one a line with its title, size and colours (those
// that cannot be opened greyed, saying why): "Открыть" (the default button) or a double click
// opens the chosen one, "Отмена" (also Esc) none.
class CPuzzlePickDlg : public QDialog {
    Q_OBJECT

public:
    CPuzzlePickDlg(const QString& fileName, const std::vector<PuzzleEntry>& entries,
                   QWidget* parent = nullptr);

    // The puzzle chosen (from 0) when the dialog was accepted; -1 for none.
    int ChosenIndex() const;

    QListWidget* List() const { return m_list; }
    QPushButton* OpenButton() const { return m_open; }

private:
    QListWidget* m_list;
    QPushButton* m_open;
};

} // namespace celvo
