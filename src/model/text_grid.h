#pragma once

#include "model/crossword_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace celvo {

// Cells written as text, one character a cell: '.' undetermined (or background in a picture),
// 'x' a cross, '1'..'9' and 'a'..'f' colours 1 to 15. Used by the command line and by tests.

char CellToChar(std::uint8_t cell);
// nullopt for a character outside the alphabet above.
std::optional<std::uint8_t> CharToCell(char ch);

std::string FormatCells(const std::uint8_t* cells, std::size_t count);
// nullopt when a character is outside the alphabet.
std::optional<std::vector<std::uint8_t>> ParseCells(const std::string& text);

} // namespace celvo
