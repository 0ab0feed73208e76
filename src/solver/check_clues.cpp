#include "crossword.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int LARGEST_NUMBER = 99;

// Texts and rules that differ between the row lists and the column lists.
struct ListSide {
    const char* gapPrefix;
    const char* gapPosition;
    const char* numberPrefix;
    const char* numberPosition;
    const char* colorPrefix;
    const char* colorPosition;
    const char* sumPrefix;
    const char* sumPosition;
    bool checksEmptySlotColor; // column lists reject a bad colour byte even in an empty slot
};

const ListSide ROW_SIDE{
    "Ошибка: Разрыв в числах.\nПоложение: числа слева, ",
    "строка %d, столбец %d.",
    "Ошибка: Слишком большое число.\nПоложение: числа слева, ",
    "строка %d, столбец %d, число %d.",
    "Ошибка: Неверный цвет.\nПоложение: числа слева, ",
    "строка %d, столбец %d, цвет %d",
    "Ошибка: Слишком большая сумма чисел.\nПоложение:  числа слева, ",
    "строка %d, минимальная длина строки %d",
    false,
};

const ListSide COLUMN_SIDE{
    "Ошибка: Разрыв в числах.\nПоложение: числа сверху, ",
    "столбец %d, строка %d.",
    "Ошибка: Слишком большое число.\nПоложение: числа сверху, ",
    "столбец %d, строка %d, число %d.",
    "Ошибка: Неверный цвет.\nПоложение: числа сверху, ",
    "столбец %d, строка %d, цвет %d",
    "Ошибка: Слишком большая сумма чисел.\nПоложение: числа сверху, ",
    "столбец %d, минимальная длина столбца %d",
    true,
};

template <typename... Args>
std::string Message(const char* prefix, const char* positionFormat, Args... args) {
    char position[160];
    std::snprintf(position, sizeof position, positionFormat, args...);
    return std::string(prefix) + position;
}

// Checks one list (`line` counted from 0); adds its numbers to `totals`. The message of the first
// fault, or an empty string.
std::string CheckList(ClueEntry* slots, int depth, int line, int lineLength, int colorCount,
                      const ListSide& side, std::vector<std::int32_t>& totals) {
    for (int j = 0; j < depth; ++j) {
        if (slots[j].count == CLUE_CROSSED)
            slots[j].count = 0;
    }
    // A filled slot followed by an empty one towards the grid is a hole, also when the slot next
    // to the grid is empty: the line solver reads the runs from the grid side.
    for (int k = depth - 2; k >= 0; --k) {
        if (slots[k].count != 0 && slots[k + 1].count == 0)
            return Message(side.gapPrefix, side.gapPosition, line + 1, k + 1);
    }
    std::int32_t minimalLength = 0;
    for (int j = 0; j < depth; ++j) {
        const int n = slots[j].Length();
        const int color = slots[j].color;
        if (n > LARGEST_NUMBER)
            return Message(side.numberPrefix, side.numberPosition, line + 1, j + 1, n);
        const bool badColor =
            (n != 0 && color < 1) || ((n != 0 || side.checksEmptySlotColor) && color >= colorCount);
        if (badColor)
            return Message(side.colorPrefix, side.colorPosition, line + 1, j + 1, color);
        if (n != 0) {
            totals[color] += n;
            minimalLength += n;
            if (j + 1 < depth && slots[j + 1].color == slots[j].color)
                ++minimalLength;
        }
    }
    if (minimalLength > lineLength)
        return Message(side.sumPrefix, side.sumPosition, line + 1, int(minimalLength));
    return {};
}

} // namespace

bool CCrossword::CheckClues(bool closeProgress, ISolverMessageSink& sink) {
    std::vector<std::int32_t> rowTotal(m_nColors, 0), columnTotal(m_nColors, 0);
    auto fail = [&](const std::string& message) {
        sink.ShowSolverMessage(message, closeProgress);
        return false;
    };
    for (int r = 0; r < m_nRows; ++r) {
        const std::string message =
            CheckList(m_rowClues[r], m_nLeftDepth, r, m_nCols, m_nColors, ROW_SIDE, rowTotal);
        if (!message.empty())
            return fail(message);
    }
    for (int c = 0; c < m_nCols; ++c) {
        const std::string message =
            CheckList(m_colClues[c], m_nTopDepth, c, m_nRows, m_nColors, COLUMN_SIDE, columnTotal);
        if (!message.empty())
            return fail(message);
    }
    for (int i = 0; i < m_nColors; ++i) {
        if (rowTotal[i] != columnTotal[i])
            return fail(Message("Ошибка: Различные суммы чисел для цвета №",
                                "%d.\n Значения: слева - %d, сверху - %d", i, int(rowTotal[i]),
                                int(columnTotal[i])));
    }
    return true;
}
