#include "formats/puzzle_formats.h"

#include "formats/format_text.h"
#include "model/atomic_file.h"

#include <algorithm>

namespace celvo {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
    return out;
}

} // namespace

bool IPuzzleFormat::List(const std::vector<std::uint8_t>& bytes, const ReadContext& context,
                         std::vector<PuzzleEntry>& entries, FormatNotice& fault) const {
    Puzzle puzzle;
    std::vector<FormatNotice> notes;
    if (!Read(bytes, context, puzzle, fault, notes))
        return false;
    entries = {EntryOf(puzzle)};
    return true;
}

PuzzleEntry EntryOf(const Puzzle& puzzle) {
    const CCrossword& cw = *puzzle.crossword;
    return {puzzle.info, cw.m_nCols, cw.m_nRows, cw.m_nColors, {}};
}

const std::vector<const IPuzzleFormat*>& PuzzleFormats() {
    static const std::vector<const IPuzzleFormat*> formats = {
        &NmgFormat(), &WebpbnXmlFormat(), &NonFormat(), &OlsakFormat(), &NinFormat()};
    return formats;
}

const IPuzzleFormat* FindFormatByKey(std::string_view key) {
    const std::string wanted = Lower(key);
    for (const IPuzzleFormat* format : PuzzleFormats()) {
        const auto& extensions = format->Extensions();
        if (format->Key() == wanted ||
            std::find(extensions.begin(), extensions.end(), wanted) != extensions.end())
            return format;
    }
    return nullptr;
}

const IPuzzleFormat* FindFormatForPath(const std::string& path) {
    const std::string name = FileNameOf(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return nullptr;
    const std::string extension = Lower(std::string_view(name).substr(dot + 1));
    for (const IPuzzleFormat* format : PuzzleFormats()) {
        const auto& extensions = format->Extensions();
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
            return format;
    }
    return nullptr;
}

std::vector<std::string> LostPartNames(const PuzzleInfo& info, const IPuzzleFormat& format) {
    std::vector<std::string> names;
    if (info.kept.format != format.Key())
        names = info.kept.names;
    names.insert(names.end(), info.kept.unkept.begin(), info.kept.unkept.end());
    return names;
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

// The whole image of an exchange file, refused above the size limit.
bool ReadExchangeFile(const std::string& path, std::vector<std::uint8_t>& bytes, LoadStatus& status,
                      FormatNotice& fault, Notice& notice) {
    if (!ReadFilePrefix(path, MAX_PUZZLE_FILE_BYTES + 1, bytes, &notice)) {
        status = LoadStatus::FileError;
        return false;
    }
    if (bytes.size() > MAX_PUZZLE_FILE_BYTES) {
        status = LoadStatus::BadFormat;
        fault = FileFault({FileNameOf(path)}, Fault(FormatNoticeKind::FileTooLarge));
        return false;
    }
    return true;
}

const IPuzzleFormat& FormatFor(const std::string& path, const IPuzzleFormat* format) {
    if (!format)
        format = FindFormatForPath(path);
    return format ? *format : NmgFormat();
}

} // namespace

PuzzleLoadOutcome LoadPuzzleFile(const std::string& path, const IPuzzleFormat* format,
                                 Puzzle& puzzle, std::size_t puzzleIndex) {
    PuzzleLoadOutcome outcome;
    format = &FormatFor(path, format);
    outcome.format = format;
    const ReadContext context{FileNameOf(path), puzzleIndex};
    auto notInFile = [&](std::size_t count) {
        outcome.status = LoadStatus::BadFormat;
        outcome.fault =
            FileFault(context, Fault(FormatNoticeKind::PuzzleNotInSet,
                                     {std::to_string(puzzleIndex + 1), std::to_string(count)}));
        return outcome;
    };
    if (format == &NmgFormat()) {
        std::unique_ptr<CCrossword> crossword;
        const LoadOutcome loaded = LoadCrosswordFile(path, crossword);
        outcome.status = loaded.status;
        outcome.notice = loaded.notice;
        if (loaded.status == LoadStatus::Ok) {
            if (puzzleIndex > 0)
                return notInFile(1);
            puzzle.crossword = std::move(crossword);
            puzzle.info = {};
            puzzle.cellsArePicture = false;
            puzzle.puzzlesInFile = 1;
        }
        return outcome;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadExchangeFile(path, bytes, outcome.status, outcome.fault, outcome.notice))
        return outcome;
    Puzzle read;
    FormatNotice fault;
    std::vector<FormatNotice> notes;
    if (!format->Read(bytes, context, read, fault, notes)) {
        outcome.status = LoadStatus::BadFormat;
        outcome.fault = std::move(fault);
        return outcome;
    }
    // A format of one puzzle a file has no other to give.
    if (puzzleIndex >= read.puzzlesInFile)
        return notInFile(read.puzzlesInFile);
    puzzle = std::move(read);
    outcome.notes = std::move(notes);
    return outcome;
}

PuzzleListOutcome ListPuzzleFile(const std::string& path, const IPuzzleFormat* format) {
    PuzzleListOutcome outcome;
    format = &FormatFor(path, format);
    outcome.format = format;
    if (format == &NmgFormat()) {
        std::unique_ptr<CCrossword> crossword;
        const LoadOutcome loaded = LoadCrosswordFile(path, crossword);
        outcome.status = loaded.status;
        outcome.notice = loaded.notice;
        if (loaded.status == LoadStatus::Ok)
            outcome.entries = {
                {{}, crossword->m_nCols, crossword->m_nRows, crossword->m_nColors, {}}};
        return outcome;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadExchangeFile(path, bytes, outcome.status, outcome.fault, outcome.notice))
        return outcome;
    if (!format->List(bytes, {FileNameOf(path)}, outcome.entries, outcome.fault))
        outcome.status = LoadStatus::BadFormat;
    return outcome;
}

PuzzleSaveOutcome SavePuzzleFile(const std::string& path, const IPuzzleFormat& format,
                                 const CCrossword& crossword, const PuzzleInfo& info,
                                 CellMeaning cells) {
    PuzzleSaveOutcome outcome;
    WritePlan plan = format.Plan(crossword, info, cells);
    if (!format.CanWrite() || plan.Refused()) {
        outcome.refusal = std::move(plan.refusal);
        outcome.refusal.file = FileNameOf(path);
        outcome.refusal.write = true;
        return outcome;
    }
    // A .nmg file goes through its own writer, the others through the same atomic save.
    const bool written =
        &format == &NmgFormat()
            ? WriteCrosswordFile(crossword, path, &outcome.notice)
            : WriteFileAtomically(path, format.Write(crossword, info, cells), &outcome.notice);
    if (!written)
        return outcome;
    outcome.ok = true;
    outcome.dropped = std::move(plan.dropped);
    return outcome;
}

} // namespace celvo
