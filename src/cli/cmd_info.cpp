#include "cli/cli_common.h"

#include <ostream>

namespace celvo {

int RunInfo(const CCliParsed& args, CliStreams io) {
    const auto crossword = LoadPictureOrReport(args.Operand(0), io);
    if (!crossword)
        return 1;
    if (args.Has("--json")) {
        io.out << "{\"cols\": " << int(crossword->m_nCols)
               << ", \"rows\": " << int(crossword->m_nRows)
               << ", \"left\": " << int(crossword->m_nLeftDepth)
               << ", \"top\": " << int(crossword->m_nTopDepth)
               << ", \"colors\": " << int(crossword->m_nColors)
               << ", \"blank\": " << (crossword->m_bBlank ? "true" : "false") << "}\n";
        return 0;
    }
    io.out << "cols=" << int(crossword->m_nCols) << " rows=" << int(crossword->m_nRows)
           << " left=" << int(crossword->m_nLeftDepth) << " top=" << int(crossword->m_nTopDepth)
           << " colors=" << int(crossword->m_nColors) << " blank=" << int(crossword->m_bBlank)
           << '\n';
    return 0;
}

} // namespace celvo
