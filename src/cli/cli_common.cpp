#include "cli_common.h"

#include "text_grid.h"

#include <ostream>

const char* const WRONG_FORMAT_MESSAGE = "Неверный формат файла";

std::unique_ptr<CCrossword> LoadOrReport(const std::string& path, CliStreams io) {
    auto crossword = std::make_unique<CCrossword>(path);
    if (crossword->m_bInvalid) {
        io.err << WRONG_FORMAT_MESSAGE << '\n';
        return nullptr;
    }
    return crossword;
}

void PrintGrid(const CCrossword& crossword, std::ostream& out) {
    for (int r = 0; r < crossword.m_nRows; ++r)
        out << FormatCells(crossword.m_cells[r], crossword.m_nCols) << '\n';
}

void PrintingSink::ShowSolverMessage(const std::string& text, bool) {
    m_out << text << '\n';
}
