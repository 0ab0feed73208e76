#pragma once

#include "formats/puzzle_format.h"
#include "model/crossword_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace celvo {

// The formats Celvo reads and writes, and the one way every caller opens and saves a puzzle file
// in any of them: the command line and the window alike.

const IPuzzleFormat& NmgFormat();
const IPuzzleFormat& WebpbnXmlFormat();
const IPuzzleFormat& NonFormat();
const IPuzzleFormat& OlsakFormat();
const IPuzzleFormat& NinFormat();

// Every format: .nmg first, then the exchange formats in the order file dialogs list them.
const std::vector<const IPuzzleFormat*>& PuzzleFormats();

// The format a key names ("nmg", "xml", "pbn", "non", "g", "nin"; any case), or null.
const IPuzzleFormat* FindFormatByKey(std::string_view key);
// The format whose extension `path` ends with (any case), or null.
const IPuzzleFormat* FindFormatForPath(const std::string& path);

// Exchange files are read whole up to this size and refused above it.
constexpr std::size_t MAX_PUZZLE_FILE_BYTES = 16u << 20;

// A refused file is told by `fault` when a reader of an exchange format found it (the file, the
// line or element, what is wrong), else by `notice` (a .nmg file that is no crossword, a file that
// could not be read). src/messages words both.
struct PuzzleLoadOutcome {
    LoadStatus status = LoadStatus::Ok;
    FormatNotice fault;
    Notice notice;
    std::vector<FormatNotice> notes;       // on Ok: what the user should know about the file
    const IPuzzleFormat* format = nullptr; // the format read (also on failure)
};

// Opens the puzzle at `path` in `format`, or in the format its extension names (.nmg for any
// other). On Ok `puzzle` holds it; otherwise `puzzle` is left as it was. A .nmg file reads
// exactly as LoadCrosswordFile reads it.
// `puzzleIndex` (from 0) picks one puzzle of a file that holds several; beyond the last the file
// is refused, naming how many it holds.
PuzzleLoadOutcome LoadPuzzleFile(const std::string& path, const IPuzzleFormat* format,
                                 Puzzle& puzzle, std::size_t puzzleIndex = 0);

// The puzzles of the file at `path`, as LoadPuzzleFile would find them: on Ok `entries` lists
// each (one for a file of one puzzle).
struct PuzzleListOutcome {
    LoadStatus status = LoadStatus::Ok;
    FormatNotice fault;
    Notice notice;
    const IPuzzleFormat* format = nullptr;
    std::vector<PuzzleEntry> entries;
};
PuzzleListOutcome ListPuzzleFile(const std::string& path, const IPuzzleFormat* format);

// The listing's entry of a puzzle read.
PuzzleEntry EntryOf(const Puzzle& puzzle);

// A failed save is told by `refusal` (naming the file) when the format refused the crossword,
// else by `notice` (the file error).
struct PuzzleSaveOutcome {
    bool ok = false;
    FormatNotice refusal;
    Notice notice;
    std::vector<FormatLoss> dropped; // on success: what the file was written without
};

// Writes the puzzle at `path` in `format` through the one atomic save every file goes through.
// A format that cannot hold the crossword refuses and nothing is written.
PuzzleSaveOutcome SavePuzzleFile(const std::string& path, const IPuzzleFormat& format,
                                 const CCrossword& crossword, const PuzzleInfo& info,
                                 CellMeaning cells);

// What saving `info` in `format` leaves out of the file it came from, named for the user: the
// parts `format` does not write back, and those no format does.
std::vector<std::string> LostPartNames(const PuzzleInfo& info, const IPuzzleFormat& format);

// The file name of `path` as the notices name it.
std::string FileNameOf(const std::string& path);

} // namespace celvo
