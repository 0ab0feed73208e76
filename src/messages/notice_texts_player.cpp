#include "messages/notice_texts_player.h"

#include "messages/notice_texts.h"

#include <set>

namespace celvo {

namespace {

const char* Say(UiLanguage language, const char* russian, const char* english) {
    return language == UiLanguage::English ? english : russian;
}

int ChangedCells(const MadeUnique& made) {
    std::set<std::pair<int, int>> cells;
    for (const FixChange& change : made.changes)
        cells.insert({change.row, change.column});
    return int(cells.size());
}

} // namespace

std::string ProgressCheckText(const ProgressCheck& check, UiLanguage language) {
    switch (check.end) {
    case ProgressCheck::End::ClueFault:
        return NoticeText(check.clueFault, language);
    case ProgressCheck::End::NoSolution:
        return Say(language, "У этих чисел нет решения: проверять не с чем.",
                   "These clues have no solution: there is nothing to check against.");
    case ProgressCheck::End::Stopped:
        return {};
    case ProgressCheck::End::Checked:
        break;
    }
    std::string text;
    if (!check.unique)
        text = Say(language,
                   "Решение не единственное, поэтому проверены только клетки, которые следуют "
                   "из чисел. ",
                   "The solution is not unique, so only the cells that the clues force were "
                   "checked. ");
    const std::string checked = std::to_string(check.checked);
    if (check.wrong.empty())
        return text +
               Say(language, "Пока всё верно (проверено клеток: ",
                   "Everything is right so far (cells checked: ") +
               checked + ").";
    return text + Say(language, "Неверных клеток: ", "Wrong cells: ") +
           std::to_string(check.wrong.size()) +
           Say(language, " (проверено клеток: ", " (cells checked: ") + checked + ").";
}

std::string MadeUniqueText(const MadeUnique& made, int maxChanges, UiLanguage language) {
    const std::string changed = std::to_string(ChangedCells(made));
    switch (made.end) {
    case MadeUnique::End::Unique:
        if (made.changes.empty())
            return Say(language, "Решение уже единственное: менять нечего.",
                       "The solution is unique already: nothing to change.");
        return Say(language, "Решение стало единственным. Изменено клеток: ",
                   "The solution is now unique. Cells changed: ") +
               changed + ".";
    case MadeUnique::End::LimitReached:
        return Say(language, "Решение всё ещё не единственное после изменений: ",
                   "The solution is still not unique after the most changes allowed: ") +
               std::to_string(maxChanges) +
               Say(language, " (различаются клеток: ", " (cells differing: ") +
               std::to_string(made.differingAfter) + ").";
    case MadeUnique::End::NoChange:
        return Say(language, "Ни одно изменение одной клетки больше не помогает.",
                   "No further single-cell change helps.");
    case MadeUnique::End::NoPicture:
        return Say(language, "В клетках нет рисунка: менять нечего.",
                   "The cells hold no picture: nothing to change.");
    case MadeUnique::End::ClueFault:
        return NoticeText(made.clueFault, language);
    case MadeUnique::End::Stopped:
        break;
    }
    return {};
}

} // namespace celvo
