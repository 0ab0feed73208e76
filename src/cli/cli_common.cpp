#include "cli/cli_common.h"

#include "cli/cli_json.h"
#include "formats/format_text.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "messages/notice_texts.h"
#include "messages/notice_texts_cli.h"
#include "model/atomic_file.h"
#include "model/journal_rollback.h"
#include "model/text_grid.h"
#include "sheet/sheet_solution.h"
#include "solver/check_clues.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>

namespace celvo {

namespace {

void ClearCells(CCrossword& crossword) {
    auto& cells = crossword.m_cells.Data();
    std::fill(cells.begin(), cells.end(), CELL_EMPTY);
    crossword.m_bBlank = 1;
}

bool AnyCellPainted(const CCrossword& crossword) {
    const auto& cells = crossword.m_cells.Data();
    return std::any_of(cells.begin(), cells.end(),
                       [](std::uint8_t cell) { return cell != CELL_EMPTY && cell != CELL_CROSS; });
}

// LoadPuzzleFile over standard input: in `format`, else as .nmg.
PuzzleLoadOutcome LoadPuzzleInput(const IPuzzleFormat* format, Puzzle& puzzle, CliStreams io) {
    PuzzleLoadOutcome outcome;
    outcome.format = format ? format : &NmgFormat();
    std::vector<std::uint8_t> bytes;
    if (!ReadInputOrReport(MAX_PUZZLE_FILE_BYTES, bytes, io)) {
        outcome.status = LoadStatus::FileError;
        return outcome;
    }
    const ReadContext context{std::string(STANDARD_STREAM), io.puzzleIndex};
    outcome.status = LoadStatus::BadFormat;
    if (bytes.size() > MAX_PUZZLE_FILE_BYTES) {
        outcome.fault = FileFault(context, Fault(FormatNoticeKind::FileTooLarge));
        return outcome;
    }
    Puzzle read;
    if (!outcome.format->Read(bytes, context, read, outcome.fault, outcome.notes))
        return outcome;
    // A format of one puzzle a file has no other to give.
    if (io.puzzleIndex >= read.puzzlesInFile) {
        outcome.fault = FileFault(
            context, Fault(FormatNoticeKind::PuzzleNotInSet, {std::to_string(io.puzzleIndex + 1),
                                                              std::to_string(read.puzzlesInFile)}));
        return outcome;
    }
    puzzle = std::move(read);
    outcome.status = LoadStatus::Ok;
    return outcome;
}

} // namespace

void RollBackInterruptedSaveOf(const std::string& path, CliStreams io) {
    Notice told;
    if (RollBackInterruptedSave(path, &told) == JournalOutcome::RolledBack)
        Complain(io, told);
}

bool ReadInputOrReport(std::size_t maxBytes, std::vector<std::uint8_t>& bytes, CliStreams io) {
    bytes.clear();
    if (io.in != nullptr) {
        char buffer[65536];
        while (bytes.size() <= maxBytes && io.in->read(buffer, sizeof buffer).gcount() > 0)
            bytes.insert(bytes.end(), buffer, buffer + io.in->gcount());
        if (!io.in->bad())
            return true;
    }
    Complain(io, StandardInputUnreadableText(io.language));
    return false;
}

bool ReadHeadOrReport(const std::string& path, std::size_t maxBytes, FileHead& head,
                      CliStreams io) {
    if (path == STANDARD_STREAM) {
        if (!ReadInputOrReport(maxBytes, head.bytes, io))
            return false;
        head.length = head.bytes.size();
        return true;
    }
    RollBackInterruptedSaveOf(path, io);
    Notice error;
    if (ReadFileHead(path, maxBytes, head, error))
        return true;
    Complain(io, error);
    return false;
}

bool WriteOutputOrReport(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         CliStreams io) {
    if (path != STANDARD_STREAM) {
        Notice error;
        if (WriteFileAtomically(path, bytes, &error))
            return true;
        Complain(io, error);
        return false;
    }
    io.out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (io.out.flush())
        return true;
    Complain(io, StandardOutputUnwritableText(io.language));
    return false;
}

bool LoadPuzzleOrReport(const std::string& path, const IPuzzleFormat* format, Puzzle& puzzle,
                        CliStreams io) {
    if (path != STANDARD_STREAM)
        RollBackInterruptedSaveOf(path, io);
    const PuzzleLoadOutcome outcome = path == STANDARD_STREAM
                                          ? LoadPuzzleInput(format, puzzle, io)
                                          : LoadPuzzleFile(path, format, puzzle, io.puzzleIndex);
    if (outcome.status == LoadStatus::FileError && path == STANDARD_STREAM)
        return false; // said already
    if (outcome.status != LoadStatus::Ok) {
        Complain(io, outcome.fault.kind != FormatNoticeKind::None
                         ? FormatNoticeText(outcome.fault, io.language)
                         : NoticeText(outcome.notice, io.language));
        return false;
    }
    for (const std::string& note : FormatNoteTexts(outcome.notes, io.language))
        Complain(io, note);
    return true;
}

std::unique_ptr<CCrossword> LoadOrReport(const std::string& path, CliStreams io) {
    Puzzle puzzle;
    if (!LoadPuzzleOrReport(path, nullptr, puzzle, io))
        return nullptr;
    if (puzzle.cellsArePicture)
        ClearCells(*puzzle.crossword);
    return std::move(puzzle.crossword);
}

std::unique_ptr<CCrossword> LoadToSolveOrReport(const std::string& path, const CCliParsed& args,
                                                std::string_view command, bool check,
                                                CliStreams io) {
    auto crossword = LoadOrReport(path, io);
    if (!crossword)
        return nullptr;
    if (args.Has("--blank"))
        ClearCells(*crossword);
    else if (AnyCellPainted(*crossword) && CellsGiveTheClues(*crossword))
        Complain(io, std::string(command) + ": " +
                         StartsFromFinishedCellsText(command, path, io.language));
    if (check && !CheckCluesOrReport(*crossword, args, io))
        return nullptr;
    return crossword;
}

std::unique_ptr<CCrossword> LoadCheckedOrReport(const std::string& path, const CCliParsed& args,
                                                CliStreams io) {
    auto crossword = LoadOrReport(path, io);
    if (!crossword || !CheckCluesOrReport(*crossword, args, io))
        return nullptr;
    return crossword;
}

namespace {

// Keeps the clue check's notice for a report of its own.
class CKeptNotice : public ISolverMessageSink {
public:
    void ShowSolverMessage(const Notice& notice) override { m_notice = notice; }
    Notice m_notice;
};

} // namespace

bool CheckCluesOrReport(CCrossword& crossword, const CCliParsed& args, CliStreams io) {
    CKeptNotice kept;
    if (CheckClues(crossword, kept))
        return true;
    ReportClueFault(kept.m_notice, args.Has("--json"), io);
    return false;
}

void ReportClueFault(const Notice& fault, bool json, CliStreams io) {
    if (!json) {
        io.out << NoticeText(fault, io.language) << '\n';
        return;
    }
    io.out << "{" << ClueFaultFields(fault) << "}\n";
    Complain(io, fault);
}

std::unique_ptr<CCrossword> LoadPictureOrReport(const std::string& path, CliStreams io) {
    Puzzle puzzle;
    if (!LoadPuzzleOrReport(path, nullptr, puzzle, io))
        return nullptr;
    return std::move(puzzle.crossword);
}

bool SaveOrReport(const CCrossword& crossword, const std::string& path, CliStreams io) {
    if (path == STANDARD_STREAM)
        return WriteOutputOrReport(path, SerializeCrossword(crossword), io);
    Notice error;
    if (WriteCrosswordFile(crossword, path, &error))
        return true;
    Complain(io, error);
    return false;
}

void PrintChanges(const std::vector<FixChange>& changes, std::ostream& out) {
    for (const FixChange& change : changes)
        out << change.row + 1 << ' ' << change.column + 1 << ' ' << int(change.colour) << '\n';
}

void PrintGrid(const CCrossword& crossword, std::ostream& out) {
    for (int r = 0; r < crossword.m_nRows; ++r)
        out << FormatCells(crossword.m_cells[r], crossword.m_nCols) << '\n';
}

void PrintingSink::ShowSolverMessage(const Notice& notice) {
    m_out << m_prefix << NoticeText(notice, m_language) << '\n';
}

void Complain(CliStreams io, const std::string& text) {
    io.err << "celvo-cli: " << text << '\n';
}

void Complain(CliStreams io, const Notice& notice) {
    Complain(io, NoticeText(notice, io.language));
}

int BadValue(CliStreams io, std::string_view option, const std::string& wanted,
             const std::string& value) {
    return UsageFault(io, std::string(option) + " needs " + wanted + ", not \"" + value + "\"");
}

std::optional<std::uint64_t> ParsePositive(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

} // namespace celvo
