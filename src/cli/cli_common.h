#pragma once

#include "bmp/bmp_file.h"
#include "cli/cli_commands.h"
#include "formats/puzzle_format.h"
#include "model/crossword.h"
#include "model/crossword_file.h"
#include "solver/fix_suggestions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace celvo {

// Before a file is read: a save of it that was killed part-way is undone (its old content put
// back), and said in one line on `err`.
void RollBackInterruptedSaveOf(const std::string& path, CliStreams io);

// The one loader of every command: a puzzle file in any format Celvo reads, told by its extension
// (or by `format` when given; a .nmg file for any other), the puzzle of a set that --puzzle
// names (io.puzzleIndex). On failure prints the message the
// window would show on `err` and returns false; what the reader has to say about a file it read
// (a part left out) goes to `err` as well.
bool LoadPuzzleOrReport(const std::string& path, const IPuzzleFormat* format, Puzzle& puzzle,
                        CliStreams io);

// The crossword of a puzzle file to solve: a goal picture the file gave is no solving state, so
// its cells start blank. Null after the message when it cannot be read.
std::unique_ptr<CCrossword> LoadOrReport(const std::string& path, CliStreams io);

// The crossword for count, solve and hint: with --blank in `args` from the clues alone (every
// cell undetermined), else from the cells as stored. When those cells already give every clue
// (a finished picture), the answer says nothing about the clues, so a note on `err` says so.
// With `check`, the clue check that opening the file runs follows, its messages on `out`. Null
// after the message when the file cannot be read or its clues fail.
std::unique_ptr<CCrossword> LoadToSolveOrReport(const std::string& path, const CCliParsed& args,
                                                std::string_view command, bool check,
                                                CliStreams io);

// LoadOrReport, then CheckCluesOrReport. Null after the message when the file cannot be read or
// its clues fail.
std::unique_ptr<CCrossword> LoadCheckedOrReport(const std::string& path, const CCliParsed& args,
                                                CliStreams io);

// The clue check that opening the file runs; on a fault ReportClueFault, by --json in `args`.
bool CheckCluesOrReport(CCrossword& crossword, const CCliParsed& args, CliStreams io);

// A clue fault as the answer: its words on `out`, or with `json` the object {"fault": ...} on
// `out` and the words on `err`.
void ReportClueFault(const Notice& fault, bool json, CliStreams io);

// The crossword of a puzzle file with its cells as the file gave them (a goal picture as drawn),
// for the commands that take the picture. Null after the message when it cannot be read.
std::unique_ptr<CCrossword> LoadPictureOrReport(const std::string& path, CliStreams io);

// Saves a crossword file (or with "-" writes it on `out`); on failure prints the message the
// window would show on `err`.
bool SaveOrReport(const CCrossword& crossword, const std::string& path, CliStreams io);

// Reads the whole of standard input (`io.in`), at most `maxBytes` and one more to tell a longer
// one. False after the message when it cannot be read.
bool ReadInputOrReport(std::size_t maxBytes, std::vector<std::uint8_t>& bytes, CliStreams io);

// The start of the file at `path` (or of standard input for "-") and its length, as
// ReadFileHead reads it. False after the message when it cannot be read.
bool ReadHeadOrReport(const std::string& path, std::size_t maxBytes, FileHead& head, CliStreams io);

// Writes `bytes` as the file at `path` through the one atomic save, or with "-" on `out`. False
// after the message on failure.
bool WriteOutputOrReport(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         CliStreams io);

// "celvo-cli: " and `text` as a line on `err`, the one form of every message there. A text of
// several lines keeps its line breaks.
void Complain(CliStreams io, const std::string& text);
// The same for a notice of the core, in the language of `io`.
void Complain(CliStreams io, const Notice& notice);

// Shows each solver message as a line of text on `out` (after `prefix`); its line feeds stay
// line breaks.
class PrintingSink : public ISolverMessageSink {
public:
    PrintingSink(std::ostream& out, UiLanguage language, std::string_view prefix = {})
        : m_out(out), m_language(language), m_prefix(prefix) {}
    void ShowSolverMessage(const Notice& notice) override;

private:
    std::ostream& m_out;
    UiLanguage m_language;
    std::string_view m_prefix;
};

// Single-cell changes as `row column colour` lines, from 1 (colour 0 the background).
void PrintChanges(const std::vector<FixChange>& changes, std::ostream& out);

// Prints the cells one row a line in the text-grid alphabet.
void PrintGrid(const CCrossword& crossword, std::ostream& out);

// "celvo-cli: COMMAND: OPTION needs WANTED, not "VALUE"" on `err`; returns USAGE_ERROR.
int BadValue(CliStreams io, std::string_view option, const std::string& wanted,
             const std::string& value);

// A whole number from 1 up, written in decimal digits only; nothing for anything else.
std::optional<std::uint64_t> ParsePositive(const std::string& text);

} // namespace celvo
