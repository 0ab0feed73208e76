#pragma once

#include "solver/search_handler.h"

#include <QDialog>

namespace celvo {

// Offers a solution that has just been placed in the grid: "Далее" (the default button, also
// Enter) goes on searching, "Сохранить" saves it, "Стоп" (also Esc and the close box) ends the
// search. The window asks again after a save, as the search engine does.
class CSolutionDlg : public QDialog {
    Q_OBJECT

public:
    // The result code of "Сохранить"; "Далее" ends Accepted, "Стоп" Rejected.
    static constexpr int SAVE_RESULT = 3;

    explicit CSolutionDlg(QWidget* parent = nullptr);

    // Maps a result of exec() onto the engine's answers.
    static SolutionAnswer AnswerFor(int result);

    // Runs the dialog modally over `parent` and returns the user's answer.
    static SolutionAnswer Ask(QWidget* parent);
};

} // namespace celvo
