#pragma once

#include "formats/format_notice.h"
#include "formats/puzzle_info.h"
#include "model/crossword.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace celvo {

// One crossword as a file holds it: the crossword, the details beside it, and what its cells are.
struct Puzzle {
    std::unique_ptr<CCrossword> crossword;
    PuzzleInfo info;
    // True when the file gave the goal picture: the cells hold it, so the puzzle opens in the
    // editor. Otherwise the cells are a solving state (a blank grid when the file had none) and
    // the clue check decides the mode, as for a .nmg file.
    bool cellsArePicture = false;
    // How many puzzles the file holds (a webpbn set may hold several).
    std::size_t puzzlesInFile = 1;
};

// One puzzle of a file as a listing names it: its details, size and colours (the background
// included), or why it cannot be opened.
struct PuzzleEntry {
    PuzzleInfo info;
    int width = 0;
    int height = 0;
    int colors = 0;
    FormatNotice fault;
};

// What the cells of a crossword mean when it is written: the editor's picture (written as the
// goal where the format holds one) or the progress of solving (written as a saved state where the
// format holds one).
enum class CellMeaning { Picture, Progress };

// Where a text came from, for the reader's notices: the file's name as the user knows it.
struct ReadContext {
    std::string fileName;
    // The puzzle to read of a file that holds several, from 0.
    std::size_t puzzleIndex = 0;
};

// What writing a crossword in a format would do. A refusal (a notice naming no file) means
// nothing can be written; the dropped items are written without.
struct WritePlan {
    FormatNotice refusal;
    std::vector<FormatLoss> dropped;

    bool Refused() const { return refusal.kind != FormatNoticeKind::None; }
};

// One exchange format: a strict reader and, when the format can hold a crossword, a writer.
// Implementations hold no state; one instance of each lives in the format list.
class IPuzzleFormat {
public:
    virtual ~IPuzzleFormat() = default;

    // Short name for the command line ("xml", "non", ...).
    virtual std::string_view Key() const = 0;
    // Extensions without the dot, lower case; the first is the one files are written with.
    virtual const std::vector<std::string_view>& Extensions() const = 0;
    virtual bool CanWrite() const = 0;

    // Reads a whole file image. On success `puzzle` holds the new crossword and `notes` what the
    // user should know (a part of the file left out). On failure returns false with the fault
    // (the file's name, the line or XML element, what is wrong) in `fault`; `puzzle` is left as
    // it was.
    virtual bool Read(const std::vector<std::uint8_t>& bytes, const ReadContext& context,
                      Puzzle& puzzle, FormatNotice& fault,
                      std::vector<FormatNotice>& notes) const = 0;

    // The puzzles of a file image, in file order. False, with the fault, when the file as a whole
    // cannot be read; a puzzle of a set that cannot be opened is listed with its fault.
    virtual bool List(const std::vector<std::uint8_t>& bytes, const ReadContext& context,
                      std::vector<PuzzleEntry>& entries, FormatNotice& fault) const;

    // What writing `crossword` in this format would refuse or leave out.
    virtual WritePlan Plan(const CCrossword& crossword, const PuzzleInfo& info,
                           CellMeaning cells) const = 0;
    // The file image; only called when Plan refused nothing.
    virtual std::vector<std::uint8_t> Write(const CCrossword& crossword, const PuzzleInfo& info,
                                            CellMeaning cells) const = 0;
};

// What every format states the same way: its key, extensions and whether it writes. Its name
// for the user is FormatTitle(key) in src/messages.
class CNamedPuzzleFormat : public IPuzzleFormat {
public:
    CNamedPuzzleFormat(std::string_view key, std::vector<std::string_view> extensions,
                       bool canWrite)
        : m_key(key), m_extensions(std::move(extensions)), m_canWrite(canWrite) {}

    std::string_view Key() const override { return m_key; }
    const std::vector<std::string_view>& Extensions() const override { return m_extensions; }
    bool CanWrite() const override { return m_canWrite; }

private:
    std::string_view m_key;
    std::vector<std::string_view> m_extensions;
    bool m_canWrite;
};

} // namespace celvo
