#include "cli/cli_common.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "messages/notice_texts.h"
#include "solver/check_clues.h"

#include <ostream>

namespace celvo {

namespace {

// The format an option names, or the format of the file's extension.
const IPuzzleFormat* ChosenFormat(const CCliParsed& args, std::string_view option,
                                  const std::string& path, bool& unknownKey) {
    unknownKey = false;
    if (const auto key = args.Value(option)) {
        const IPuzzleFormat* format = FindFormatByKey(*key);
        unknownKey = format == nullptr;
        return format;
    }
    // Standard input and output are .nmg unless the option names another format.
    return path == STANDARD_STREAM ? &NmgFormat() : FindFormatForPath(path);
}

// The keys of the formats read, or with `written` of those written.
std::string FormatKeys(bool written) {
    std::string keys;
    for (const IPuzzleFormat* format : PuzzleFormats()) {
        if (!written || format->CanWrite())
            keys += (keys.empty() ? "" : ", ") + std::string(format->Key());
    }
    return keys;
}

// The cells of a puzzle that came with a goal are its picture; otherwise they are what the
// window would take them for: a solving state when the clues pass the check, else the editor's
// picture.
CellMeaning MeaningOf(const Puzzle& puzzle) {
    if (puzzle.cellsArePicture)
        return CellMeaning::Picture;
    class CSilentSink : public ISolverMessageSink {
        void ShowSolverMessage(const Notice&) override {}
    } sink;
    const auto probe = puzzle.crossword->MakeCopy();
    return CheckClues(*probe, sink) ? CellMeaning::Progress : CellMeaning::Picture;
}

// SavePuzzleFile onto standard output: the same refusal, or the same file image written there.
PuzzleSaveOutcome WriteToOutput(const IPuzzleFormat& format, Puzzle& puzzle, CliStreams io) {
    PuzzleSaveOutcome outcome;
    const CellMeaning cells = MeaningOf(puzzle);
    WritePlan plan = format.Plan(*puzzle.crossword, puzzle.info, cells);
    if (!format.CanWrite() || plan.Refused()) {
        outcome.refusal = std::move(plan.refusal);
        outcome.refusal.file = std::string(STANDARD_STREAM);
        outcome.refusal.write = true;
        return outcome;
    }
    if (!WriteOutputOrReport(std::string(STANDARD_STREAM),
                             format.Write(*puzzle.crossword, puzzle.info, cells), io)) {
        return outcome; // said already
    }
    outcome.ok = true;
    outcome.dropped = std::move(plan.dropped);
    return outcome;
}

} // namespace

int RunConvert(const CCliParsed& args, CliStreams io) {
    const std::string& in = args.Operand(0);
    const std::string& out = args.Operand(1);
    bool unknownKey = false;
    const IPuzzleFormat* from = ChosenFormat(args, "--from", in, unknownKey);
    if (unknownKey) {
        return UsageFault(io, "--from names no format; the formats are " + FormatKeys(false));
    }
    const IPuzzleFormat* to = ChosenFormat(args, "--to", out, unknownKey);
    if (unknownKey || !to) {
        return UsageFault(io, std::string(unknownKey ? "--to names no format"
                                                     : "the name of OUT tells no format; give "
                                                       "it with --to") +
                                  "; the formats written are " + FormatKeys(true));
    }
    Puzzle puzzle;
    if (!LoadPuzzleOrReport(in, from, puzzle, io))
        return 1;
    const PuzzleSaveOutcome saved =
        out == STANDARD_STREAM
            ? WriteToOutput(*to, puzzle, io)
            : SavePuzzleFile(out, *to, *puzzle.crossword, puzzle.info, MeaningOf(puzzle));
    if (!saved.ok) {
        if (saved.refusal.kind != FormatNoticeKind::None)
            Complain(io, FormatNoticeText(saved.refusal, io.language));
        else if (saved.notice.kind != NoticeKind::None)
            Complain(io, saved.notice);
        return 1;
    }
    if (!saved.dropped.empty())
        Complain(io, WrittenWithoutText(FileNameOf(out), saved.dropped, io.language,
                                        LostPartNames(puzzle.info, *to)));
    return 0;
}

} // namespace celvo
