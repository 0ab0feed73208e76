#include "model/text_grid.h"

namespace celvo {

namespace {
constexpr char COLOR_DIGITS[] = "0123456789abcdef";
}

char CellToChar(std::uint8_t cell) {
    if (cell == CELL_EMPTY)
        return '.';
    if (cell == CELL_CROSS)
        return 'x';
    return cell < MAX_COLORS ? COLOR_DIGITS[cell] : '?';
}

std::optional<std::uint8_t> CharToCell(char ch) {
    if (ch == '.')
        return CELL_EMPTY;
    if (ch == 'x')
        return CELL_CROSS;
    if (ch >= '1' && ch <= '9')
        return std::uint8_t(ch - '0');
    if (ch >= 'a' && ch <= 'f')
        return std::uint8_t(ch - 'a' + 10);
    return std::nullopt;
}

std::string FormatCells(const std::uint8_t* cells, std::size_t count) {
    std::string text(count, '.');
    for (std::size_t i = 0; i < count; ++i)
        text[i] = CellToChar(cells[i]);
    return text;
}

std::optional<std::vector<std::uint8_t>> ParseCells(const std::string& text) {
    std::vector<std::uint8_t> cells;
    cells.reserve(text.size());
    for (char ch : text) {
        const auto cell = CharToCell(ch);
        if (!cell)
            return std::nullopt;
        cells.push_back(*cell);
    }
    return cells;
}

} // namespace celvo
