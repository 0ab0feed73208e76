#include "dialog_answers.h"

#include "dialogs/crossword_params_dlg.h"
#include "dialogs/palette_dlg.h"
#include "widgets/number_field.h"

#include <QPushButton>

namespace celvo {

void AnswerParams(ScriptedPrompter& prompter, int cols, int rows, int left, int top) {
    prompter.AnswerDialog([=](QDialog& dialog) {
        auto& params = dynamic_cast<CCrosswordParamsDlg&>(dialog);
        params.ColsEdit()->setValue(cols);
        params.RowsEdit()->setValue(rows);
        params.LeftDepthEdit()->setValue(left);
        params.TopDepthEdit()->setValue(top);
        params.OkButton()->click();
        return dialog.result();
    });
}

void AnswerPaletteCount(ScriptedPrompter& prompter, int count) {
    prompter.AnswerDialog([=](QDialog& dialog) {
        auto& palette = dynamic_cast<CPaletteDlg&>(dialog);
        palette.CountEdit()->setValue(count);
        palette.OkButton()->click();
        return dialog.result();
    });
}

} // namespace celvo
