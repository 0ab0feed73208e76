#include "messages/notice_texts_author.h"

#include "messages/notice_texts.h"

namespace celvo {

namespace {

// The Russian text, or the English one.
const char* Say(UiLanguage language, const char* russian, const char* english) {
    return language == UiLanguage::English ? english : russian;
}

} // namespace

std::string DifficultyWord(Difficulty difficulty, UiLanguage language) {
    switch (difficulty) {
    case Difficulty::Easy:
        return Say(language, "лёгкий", "easy");
    case Difficulty::Medium:
        return Say(language, "средний", "medium");
    case Difficulty::Hard:
        return Say(language, "трудный", "hard");
    case Difficulty::NeedsSearch:
        return Say(language, "требует перебора", "needs guessing");
    case Difficulty::Ambiguous:
        return Say(language, "неоднозначный", "ambiguous");
    case Difficulty::NoSolution:
        break;
    }
    return Say(language, "нет решений", "no solution");
}

std::string RatingText(const PuzzleRating& rating, UiLanguage language) {
    const auto say = [language](const char* russian, const char* english) {
        return std::string(Say(language, russian, english));
    };
    std::string text = rating.solutions == 0 ? say("Решений нет.", "No solution.")
                       : rating.solutions == 1
                           ? say("Решение единственное.", "Exactly one solution.")
                           : say("Решений по меньшей мере два.", "At least two solutions.");
    text += '\n';
    if (rating.lineSolvable)
        text += say("Логика строк решает кроссворд с пустого поля.",
                    "Line logic solves the crossword from a blank grid.");
    else if (rating.lineContradiction)
        text += say("Логика строк с пустого поля приходит к противоречию.",
                    "Line logic from a blank grid meets a contradiction.");
    else
        text += say("Логика строк с пустого поля оставляет нерешёнными клеток: ",
                    "Line logic from a blank grid leaves cells open: ") +
                std::to_string(rating.openAfterLines) + ".";
    if (!rating.lineSolvable && !rating.lineContradiction) {
        text += '\n';
        text += rating.probeSolvable ? say("Логика строк с пробами решает кроссворд.",
                                           "Line logic with probing solves the crossword.")
                : rating.solutions == 1
                    ? say("Логика строк с пробами кроссворд не решает: нужен перебор.",
                          "Line logic with probing does not solve the crossword: it needs "
                          "guessing.")
                : rating.solutions == 0
                    ? say("С пробами кроссворд тоже не решается: решений нет.",
                          "Probing does not solve it either: there is no solution.")
                    : say("С пробами кроссворд тоже не решается: решений больше одного.",
                          "Probing does not solve it either: there is more than one solution.");
    }
    text += '\n' + say("Сложность: проходов логики строк ", "Difficulty: line logic passes ") +
            std::to_string(rating.passes) + say(", проб ", ", probes ") +
            std::to_string(rating.probes) + say(", узлов перебора ", ", search nodes ") +
            std::to_string(rating.nodes) + ".";
    text += '\n' + say("Оценка: ", "Rating: ") + DifficultyWord(rating.difficulty, language) + ".";
    return text;
}

std::string FixSummaryText(const FixSuggestions& fixes, UiLanguage language) {
    switch (fixes.end) {
    case FixSuggestions::End::AlreadyUnique:
        return Say(language, "Решение уже единственное: исправлять нечего.",
                   "The solution is unique already: nothing to fix.");
    case FixSuggestions::End::NoPicture:
        return Say(language, "В клетках нет рисунка: предлагать нечего.",
                   "The cells hold no picture: nothing to suggest.");
    case FixSuggestions::End::ClueFault:
        return NoticeText(fixes.clueFault, language);
    case FixSuggestions::End::Stopped:
        return {};
    case FixSuggestions::End::Suggested:
        break;
    }
    if (fixes.unique)
        return Say(language,
                   "Решение станет единственным после любого из этих изменений одной клетки:",
                   "Any of these single-cell changes makes the solution unique:");
    if (fixes.changes.empty())
        return Say(language, "Ни одно изменение одной клетки не делает решение единственным.",
                   "No single-cell change makes the solution unique.");
    return Say(language,
               "Ни одно изменение одной клетки не делает решение единственным. Меньше всего "
               "различий между двумя первыми решениями (",
               "No single-cell change makes the solution unique. These leave the fewest "
               "differences between the first two solutions (") +
           std::to_string(fixes.differingAfter) + Say(language, ") оставляют эти:", "):");
}

} // namespace celvo
