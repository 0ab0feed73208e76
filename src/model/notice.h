#pragma once

#include <cstdint>
#include <string>

namespace celvo {

// What the core has to tell the user, as data. The core words nothing: each front end hands a
// notice to its messages module (src/messages), which gives the text of the user's language.
enum class NoticeKind : std::uint8_t {
    None,
    // A fault of the clues. isRow: the clues left of the rows, else those above the columns;
    // line and slot count from 1.
    ClueGap,            // a filled slot with an empty one towards the grid: line, slot
    ClueNumberTooLarge, // line, slot, number
    ClueBadColor,       // line, slot, number = the colour byte
    ClueSumTooLarge,    // line, number = the least length the clues need
    ClueTotalsDiffer,   // number = the colour, left and top = its totals on the two sides
    // The line-logic solve.
    SolveContradiction, // isRow, line
    SolveStuck,
    Solved,
    // The end of the all-solutions search.
    SearchSolvedByPropagation,
    SearchAllFound,
    SearchOneFound,
    SearchNoSolution,
    // Files: path and error (errno) for a file that could not be read or saved.
    FileNotCrossword,
    FileReadFailed,
    FileSaveFailed,
    SaveRolledBack, // path: a save of it was cut short; its old content is back
    // A picture refused for import, in the order the checks run.
    BmpWrongFormat,
    BmpNotOnePlane,
    BmpNot16Colors,
    BmpCompressed,
    BmpBadSize,
    // Any picture refused for import.
    PictureUnreadable,    // a picture the decoders do not read (a compressed BMP, say)
    PictureFormatUnknown, // no format that is read
    PictureDamaged,       // damaged or cut short
    // Past the memory budget: left x top = its size (0 x 0 unknown), number = the megabytes it
    // needs, slot = the megabytes allowed; or number 0 and slot the longest side allowed.
    PictureTooLarge,
    PictureFileTooLarge, // number = the megabytes a picture file may have
    JpegTooManyScans,    // number = the scans allowed
};

// Why a file could not be saved, where the system's error alone would not tell the user.
enum class FileCause : std::uint8_t {
    System,          // the system's error says it
    Fifo,            // a FIFO no one reads
    Socket,          // a socket, not a file
    NoCacheFolder,   // no folder for the journal of the old content that a write in place needs
    CacheCopyFailed, // that copy could not be made in `folder`
    SavedElsewhere   // another program holds the file's save lock
};

struct Notice {
    NoticeKind kind = NoticeKind::None;
    bool isRow = false;
    int line = 0;
    int slot = 0;
    int number = 0;
    int left = 0;
    int top = 0;
    std::string path = {};
    int error = 0;
    // FileSaveFailed only.
    FileCause cause = FileCause::System;
    std::string folder = {}; // CacheCopyFailed: the cache folder
    // The journal that holds the old content, kept because the file may be damaged: the next open
    // of the file puts that content back.
    std::string copyPath = {};

    bool operator==(const Notice&) const = default;
};

} // namespace celvo
