#pragma once

#include "model/crossword.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace celvo {

// The .nmg file: a 75-byte header (signature, colour count, 16 palette entries, W, H, L, T, blank
// flag), the W column tables of 2*T bytes, the H row tables of 2*L bytes and, when the blank flag
// is 0, H rows of W cell bytes. The load constructor of CCrossword is the reader.

constexpr std::size_t NMG_HEADER_SIZE = 75;

// Parses a whole file image into `crossword`, replacing all it held. False on a malformed image
// (short, wrong signature, 2..16 colours violated, a zero dimension, a cell byte other than
// 0..15 and 0xFF); `crossword` is then marked invalid and its tables are left alone. Bytes beyond
// the tables are ignored.
bool ParseCrosswordImage(const std::vector<std::uint8_t>& bytes, CCrossword& crossword);

// The file image of `crossword`. Its blank flag is worked out from the cells (1 when every cell
// is 0, and then no cells are written; a crossed cell counts as non-zero); the crossword's own
// m_bBlank is neither read nor changed.
std::vector<std::uint8_t> SerializeCrossword(const CCrossword& crossword);

// Saves the file image with WriteFileAtomically: a failed save leaves any file at `path` as it
// was, or names the copy of its old content (see there). False on any failure, with the notice
// (naming `path` and the reason) in `error`.
bool WriteCrosswordFile(const CCrossword& crossword, const std::string& path, Notice* error);

// How opening a crossword file ended. FileError: the file could not be opened or read (missing,
// no permission, a folder, a read error); BadFormat: it was read and is no crossword file.
enum class LoadStatus { Ok, FileError, BadFormat };
struct LoadOutcome {
    LoadStatus status = LoadStatus::Ok;
    Notice notice; // NoticeKind::None on Ok
};

// Reads the crossword file at `path`. On Ok `crossword` holds the new crossword; otherwise it is
// left as it was and the outcome's notice says why: FileReadFailed with the file and the
// system's reason for a FileError, FileNotCrossword for BadFormat.
LoadOutcome LoadCrosswordFile(const std::string& path, std::unique_ptr<CCrossword>& crossword);

} // namespace celvo
