// The words of the author's check, one table a language: each difficulty, the rating of each
// kind of crossword, and what is said before the fix suggestions.

#include "messages/notice_texts_author.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace celvo;

namespace {

enum LineLogic { LINE_SOLVES, LINE_STALLS, LINE_CONTRADICTS };

PuzzleRating Rating(int solutions, LineLogic lines, int open, bool probeSolvable, int passes,
                    std::uint64_t probes, std::uint64_t nodes, Difficulty difficulty) {
    PuzzleRating rating;
    rating.solutions = solutions;
    rating.lineSolvable = lines == LINE_SOLVES;
    rating.lineContradiction = lines == LINE_CONTRADICTS;
    rating.openAfterLines = open;
    rating.probeSolvable = probeSolvable;
    rating.passes = passes;
    rating.probes = probes;
    rating.nodes = nodes;
    rating.difficulty = difficulty;
    return rating;
}

FixSuggestions Fixes(FixSuggestions::End end, bool unique, int differingAfter, int changes) {
    FixSuggestions fixes;
    fixes.end = end;
    fixes.unique = unique;
    fixes.differingAfter = differingAfter;
    fixes.changes.resize(std::size_t(changes));
    return fixes;
}

const std::vector<std::pair<Difficulty, std::string>> RUSSIAN_DIFFICULTIES = {
    {Difficulty::Easy, "лёгкий"},
    {Difficulty::Medium, "средний"},
    {Difficulty::Hard, "трудный"},
    {Difficulty::NeedsSearch, "требует перебора"},
    {Difficulty::Ambiguous, "неоднозначный"},
    {Difficulty::NoSolution, "нет решений"},
};

std::vector<std::pair<PuzzleRating, std::string>> RussianRatings() {
    return {
        {Rating(1, LINE_SOLVES, 0, true, 2, 0, 0, Difficulty::Easy),
         "Решение единственное.\nЛогика строк решает кроссворд с пустого поля.\nСложность: "
         "проходов логики строк 2, проб 0, узлов перебора 0.\nОценка: лёгкий."},
        {Rating(1, LINE_SOLVES, 0, true, 14, 0, 0, Difficulty::Medium),
         "Решение единственное.\nЛогика строк решает кроссворд с пустого поля.\nСложность: "
         "проходов логики строк 14, проб 0, узлов перебора 0.\nОценка: средний."},
        {Rating(1, LINE_STALLS, 19, true, 3, 40, 0, Difficulty::Hard),
         "Решение единственное.\nЛогика строк с пустого поля оставляет нерешёнными клеток: "
         "19.\nЛогика строк с пробами решает кроссворд.\nСложность: проходов логики строк 3, проб "
         "40, узлов перебора 0.\nОценка: трудный."},
        {Rating(1, LINE_STALLS, 60, false, 4, 200, 17, Difficulty::NeedsSearch),
         "Решение единственное.\nЛогика строк с пустого поля оставляет нерешёнными клеток: "
         "60.\nЛогика строк с пробами кроссворд не решает: нужен перебор.\nСложность: проходов "
         "логики строк 4, проб 200, узлов перебора 17.\nОценка: требует перебора."},
        {Rating(2, LINE_STALLS, 8, false, 1, 0, 5, Difficulty::Ambiguous),
         "Решений по меньшей мере два.\nЛогика строк с пустого поля оставляет нерешёнными клеток: "
         "8.\nС пробами кроссворд тоже не решается: решений больше одного.\nСложность: проходов "
         "логики строк 1, проб 0, узлов перебора 5.\nОценка: неоднозначный."},
        {Rating(0, LINE_CONTRADICTS, 0, false, 2, 0, 0, Difficulty::NoSolution),
         "Решений нет.\nЛогика строк с пустого поля приходит к противоречию.\nСложность: проходов "
         "логики строк 2, проб 0, узлов перебора 0.\nОценка: нет решений."},
        {Rating(0, LINE_STALLS, 16, false, 1, 0, 3, Difficulty::NoSolution),
         "Решений нет.\nЛогика строк с пустого поля оставляет нерешёнными клеток: 16.\nС пробами "
         "кроссворд тоже не решается: решений нет.\nСложность: проходов логики строк 1, проб 0, "
         "узлов перебора 3.\nОценка: нет решений."},
    };
}

std::vector<std::pair<FixSuggestions, std::string>> RussianFixSummaries() {
    return {
        {Fixes(FixSuggestions::End::AlreadyUnique, false, 0, 0),
         "Решение уже единственное: исправлять нечего."},
        {Fixes(FixSuggestions::End::NoPicture, false, 0, 0),
         "В клетках нет рисунка: предлагать нечего."},
        {Fixes(FixSuggestions::End::Suggested, true, 0, 3),
         "Решение станет единственным после любого из этих изменений одной клетки:"},
        {Fixes(FixSuggestions::End::Suggested, false, 0, 0),
         "Ни одно изменение одной клетки не делает решение единственным."},
        {Fixes(FixSuggestions::End::Suggested, false, 4, 2),
         "Ни одно изменение одной клетки не делает решение единственным. Меньше всего различий "
         "между двумя первыми решениями (4) оставляют эти:"},
    };
}

const std::vector<std::pair<Difficulty, std::string>> ENGLISH_DIFFICULTIES = {
    {Difficulty::Easy, "easy"},           {Difficulty::Medium, "medium"},
    {Difficulty::Hard, "hard"},           {Difficulty::NeedsSearch, "needs guessing"},
    {Difficulty::Ambiguous, "ambiguous"}, {Difficulty::NoSolution, "no solution"},
};

std::vector<std::pair<PuzzleRating, std::string>> EnglishRatings() {
    return {
        {Rating(1, LINE_SOLVES, 0, true, 2, 0, 0, Difficulty::Easy),
         "Exactly one solution.\nLine logic solves the crossword from a blank grid.\nDifficulty: "
         "line logic passes 2, probes 0, search nodes 0.\nRating: easy."},
        {Rating(1, LINE_SOLVES, 0, true, 14, 0, 0, Difficulty::Medium),
         "Exactly one solution.\nLine logic solves the crossword from a blank grid.\nDifficulty: "
         "line logic passes 14, probes 0, search nodes 0.\nRating: medium."},
        {Rating(1, LINE_STALLS, 19, true, 3, 40, 0, Difficulty::Hard),
         "Exactly one solution.\nLine logic from a blank grid leaves cells open: 19.\nLine logic "
         "with probing solves the crossword.\nDifficulty: line logic passes 3, probes 40, search "
         "nodes 0.\nRating: hard."},
        {Rating(1, LINE_STALLS, 60, false, 4, 200, 17, Difficulty::NeedsSearch),
         "Exactly one solution.\nLine logic from a blank grid leaves cells open: 60.\nLine logic "
         "with probing does not solve the crossword: it needs guessing.\nDifficulty: line logic "
         "passes 4, probes 200, search nodes 17.\nRating: needs guessing."},
        {Rating(2, LINE_STALLS, 8, false, 1, 0, 5, Difficulty::Ambiguous),
         "At least two solutions.\nLine logic from a blank grid leaves cells open: 8.\nProbing "
         "does not solve it either: there is more than one solution.\nDifficulty: line logic "
         "passes 1, probes 0, search nodes 5.\nRating: ambiguous."},
        {Rating(0, LINE_CONTRADICTS, 0, false, 2, 0, 0, Difficulty::NoSolution),
         "No solution.\nLine logic from a blank grid meets a contradiction.\nDifficulty: line "
         "logic passes 2, probes 0, search nodes 0.\nRating: no solution."},
        {Rating(0, LINE_STALLS, 16, false, 1, 0, 3, Difficulty::NoSolution),
         "No solution.\nLine logic from a blank grid leaves cells open: 16.\nProbing does not "
         "solve it either: there is no solution.\nDifficulty: line logic passes 1, probes 0, "
         "search nodes 3.\nRating: no solution."},
    };
}

std::vector<std::pair<FixSuggestions, std::string>> EnglishFixSummaries() {
    return {
        {Fixes(FixSuggestions::End::AlreadyUnique, false, 0, 0),
         "The solution is unique already: nothing to fix."},
        {Fixes(FixSuggestions::End::NoPicture, false, 0, 0),
         "The cells hold no picture: nothing to suggest."},
        {Fixes(FixSuggestions::End::Suggested, true, 0, 3),
         "Any of these single-cell changes makes the solution unique:"},
        {Fixes(FixSuggestions::End::Suggested, false, 0, 0),
         "No single-cell change makes the solution unique."},
        {Fixes(FixSuggestions::End::Suggested, false, 4, 2),
         "No single-cell change makes the solution unique. These leave the fewest differences "
         "between the first two solutions (4):"},
    };
}

TEST(AuthorWords, RussianTable) {
    for (const auto& [difficulty, word] : RUSSIAN_DIFFICULTIES)
        EXPECT_EQ(DifficultyWord(difficulty), word);
    for (const auto& [rating, text] : RussianRatings())
        EXPECT_EQ(RatingText(rating), text);
    for (const auto& [fixes, text] : RussianFixSummaries())
        EXPECT_EQ(FixSummaryText(fixes), text);
}

TEST(AuthorWords, EnglishTable) {
    for (const auto& [difficulty, word] : ENGLISH_DIFFICULTIES)
        EXPECT_EQ(DifficultyWord(difficulty, UiLanguage::English), word);
    for (const auto& [rating, text] : EnglishRatings())
        EXPECT_EQ(RatingText(rating, UiLanguage::English), text);
    for (const auto& [fixes, text] : EnglishFixSummaries())
        EXPECT_EQ(FixSummaryText(fixes, UiLanguage::English), text);
}

// A fix summary for faulty clues is the clue check's own text; nothing is said for a stop.
TEST(AuthorWords, AFaultsSummaryIsTheFaultsTextAndAStopSaysNothing) {
    FixSuggestions fixes = Fixes(FixSuggestions::End::ClueFault, false, 0, 0);
    fixes.clueFault.kind = NoticeKind::ClueTotalsDiffer;
    fixes.clueFault.number = 1;
    fixes.clueFault.left = 3;
    fixes.clueFault.top = 2;
    EXPECT_EQ(FixSummaryText(fixes),
              "Ошибка: Различные суммы чисел для цвета №1.\n Значения: слева - 3, сверху - 2");
    EXPECT_EQ(FixSummaryText(Fixes(FixSuggestions::End::Stopped, false, 0, 0)), "");
}

} // namespace
