#include "cli/cli_common.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "messages/notice_texts.h"

#include <ostream>

namespace celvo {
namespace {

// A title as one quoted word of the listing.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text)
        out += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return out + "\"";
}

} // namespace

int RunInfo(const CCliParsed& args, CliStreams io) {
    const std::string& path = args.Operand(0);
    Puzzle puzzle;
    if (!LoadPuzzleOrReport(path, nullptr, puzzle, io))
        return 1;
    const CCrossword& crossword = *puzzle.crossword;
    io.out << "cols=" << int(crossword.m_nCols) << " rows=" << int(crossword.m_nRows)
           << " left=" << int(crossword.m_nLeftDepth) << " top=" << int(crossword.m_nTopDepth)
           << " colors=" << int(crossword.m_nColors) << " blank=" << int(crossword.m_bBlank)
           << '\n';
    // Standard input is read once: a set read from it is not listed.
    if (puzzle.puzzlesInFile < 2 || path == STANDARD_STREAM)
        return 0;
    // A set: every puzzle it holds, by the number --puzzle takes.
    const PuzzleListOutcome listed = ListPuzzleFile(path, nullptr);
    if (listed.status != LoadStatus::Ok) {
        Complain(io, listed.fault.kind != FormatNoticeKind::None
                         ? FormatNoticeText(listed.fault, io.language)
                         : NoticeText(listed.notice, io.language));
        return 1;
    }
    io.out << "puzzles=" << listed.entries.size() << '\n';
    for (std::size_t i = 0; i < listed.entries.size(); ++i) {
        const PuzzleEntry& entry = listed.entries[i];
        io.out << "puzzle=" << i + 1;
        if (entry.fault.kind == FormatNoticeKind::None)
            io.out << " cols=" << entry.width << " rows=" << entry.height
                   << " colors=" << entry.colors;
        io.out << " title=" << Quoted(entry.info.title);
        if (entry.fault.kind != FormatNoticeKind::None)
            io.out << " refused: " << FormatNoticeText(entry.fault, io.language);
        io.out << '\n';
    }
    return 0;
}

} // namespace celvo
