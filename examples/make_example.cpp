// Turns a picture written as text into a crossword file with its clues and a blank grid.
//
// Input: lines starting with '#' are comments; one line "palette: RRGGBB RRGGBB ..." gives the
// background colour and then colours 1, 2, ...; every other line is one grid row in the text-grid
// alphabet ('.' background, '1'..'9' and 'a'..'f' colours).

#include "messages/notice_texts.h"
#include "model/crossword.h"
#include "model/crossword_file.h"
#include "model/text_grid.h"

#include <array>
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace celvo;

namespace {

// One colour word: exactly six hexadecimal digits, RRGGBB.
std::optional<COLORREF> ParseColorWord(const std::string& word) {
    unsigned rgb = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, rgb, 16);
    if (word.size() != 6 || error != std::errc() || stop != end)
        return std::nullopt;
    return MakeRgb(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb));
}

// False with the reason in `error` for a word that is no colour, or fewer than 2 or more than 16.
bool ParsePalette(const std::string& text, std::array<COLORREF, MAX_COLORS>& palette, int& count,
                  std::string& error) {
    std::istringstream in(text);
    std::string word;
    count = 0;
    while (in >> word) {
        const auto color = ParseColorWord(word);
        if (!color) {
            error = "bad palette word \"" + word + "\" (a colour is six hex digits, RRGGBB)";
            return false;
        }
        if (count == MAX_COLORS) {
            error = "a palette has at most 16 colours";
            return false;
        }
        palette[count++] = *color;
    }
    if (count < 2)
        error = "a palette needs the background and at least one colour";
    return count >= 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: celvo-make-example PICTURE.txt OUT.nmg\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    std::array<COLORREF, MAX_COLORS> palette{};
    int colors = 0;
    std::vector<std::vector<std::uint8_t>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line.rfind("palette:", 0) == 0) {
            std::string error;
            if (!ParsePalette(line.substr(8), palette, colors, error)) {
                std::cerr << "bad palette line: " << error << '\n';
                return 1;
            }
            continue;
        }
        auto cells = ParseCells(line);
        if (!cells || cells->empty() || (!rows.empty() && cells->size() != rows[0].size())) {
            std::cerr << "bad picture row: " << line << '\n';
            return 1;
        }
        rows.push_back(*cells);
    }
    if (colors == 0 || rows.empty() || rows.size() > 255 || rows[0].size() > 255) {
        std::cerr << "a picture needs a palette line and 1 to 255 rows of 1 to 255 cells\n";
        return 1;
    }

    CCrossword crossword(std::uint8_t(rows[0].size()), std::uint8_t(rows.size()), 0, 0,
                         std::uint8_t(colors), palette.data());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] != CELL_EMPTY && rows[r][c] >= colors) {
                std::cerr << "colour " << int(rows[r][c]) << " is not in the palette\n";
                return 1;
            }
            crossword.m_cells[r][c] = rows[r][c];
        }
    }
    crossword.CalcClues();
    std::fill(crossword.m_cells.Data().begin(), crossword.m_cells.Data().end(), CELL_EMPTY);
    Notice error;
    if (!WriteCrosswordFile(crossword, argv[2], &error)) {
        std::cerr << NoticeText(error) << '\n';
        return 1;
    }
    return 0;
}
