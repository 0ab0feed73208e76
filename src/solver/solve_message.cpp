#include "solve_message.h"

std::string SolveMessage(const SolveResult& result) {
    switch (result.code) {
    case SolveResult::CONTRADICTION:
        return std::string("Ошибка при решении кроссворда в ") +
               (result.isRow ? "строке" : "столбце") + " " + std::to_string(result.lineIndex + 1) +
               ".";
    case SolveResult::STUCK:
        return "Больше кроссворд не изменяется.\nВведите дополнительные данные.";
    case SolveResult::SOLVED:
        return "Кроссворд решён!";
    default:
        return {};
    }
}
