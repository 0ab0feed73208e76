#include "cli/cli_common.h"
#include "cli/cli_json.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "messages/notice_texts.h"

#include <ostream>

namespace celvo {

int RunInfo(const CCliParsed& args, CliStreams io) {
    const std::string& path = args.Operand(0);
    Puzzle puzzle;
    if (!LoadPuzzleOrReport(path, nullptr, puzzle, io))
        return 1;
    const CCrossword& crossword = *puzzle.crossword;
    // A set: every puzzle it holds, by the number --puzzle takes. Standard input is read once,
    // so a set read from it is not listed.
    PuzzleListOutcome listed;
    if (puzzle.puzzlesInFile > 1 && path != STANDARD_STREAM) {
        listed = ListPuzzleFile(path, nullptr);
        if (listed.status != LoadStatus::Ok) {
            Complain(io, listed.fault.kind != FormatNoticeKind::None
                             ? FormatNoticeText(listed.fault, io.language)
                             : NoticeText(listed.notice, io.language));
            return 1;
        }
    }
    auto refusal = [&](const PuzzleEntry& entry) {
        return FormatNoticeText(entry.fault, io.language);
    };
    if (args.Has("--json")) {
        io.out << "{\"cols\": " << int(crossword.m_nCols)
               << ", \"rows\": " << int(crossword.m_nRows)
               << ", \"left\": " << int(crossword.m_nLeftDepth)
               << ", \"top\": " << int(crossword.m_nTopDepth)
               << ", \"colors\": " << int(crossword.m_nColors)
               << ", \"blank\": " << (crossword.m_bBlank ? "true" : "false");
        if (!listed.entries.empty()) {
            io.out << ", \"puzzles\": [";
            for (std::size_t i = 0; i < listed.entries.size(); ++i) {
                const PuzzleEntry& entry = listed.entries[i];
                io.out << (i ? ", " : "") << "{\"puzzle\": " << i + 1;
                if (entry.fault.kind == FormatNoticeKind::None)
                    io.out << ", \"cols\": " << entry.width << ", \"rows\": " << entry.height
                           << ", \"colors\": " << entry.colors;
                io.out << ", \"title\": " << JsonString(entry.info.title);
                if (entry.fault.kind != FormatNoticeKind::None)
                    io.out << ", \"refused\": true"; // the words are for people
                io.out << "}";
            }
            io.out << "]";
        }
        io.out << "}\n";
        return 0;
    }
    io.out << "cols=" << int(crossword.m_nCols) << " rows=" << int(crossword.m_nRows)
           << " left=" << int(crossword.m_nLeftDepth) << " top=" << int(crossword.m_nTopDepth)
           << " colors=" << int(crossword.m_nColors) << " blank=" << int(crossword.m_bBlank)
           << '\n';
    if (listed.entries.empty())
        return 0;
    io.out << "puzzles=" << listed.entries.size() << '\n';
    for (std::size_t i = 0; i < listed.entries.size(); ++i) {
        const PuzzleEntry& entry = listed.entries[i];
        io.out << "puzzle=" << i + 1;
        if (entry.fault.kind == FormatNoticeKind::None)
            io.out << " cols=" << entry.width << " rows=" << entry.height
                   << " colors=" << entry.colors;
        io.out << " title=" << JsonString(entry.info.title);
        if (entry.fault.kind != FormatNoticeKind::None)
            io.out << " refused: " << refusal(entry);
        io.out << '\n';
    }
    return 0;
}

} // namespace celvo
