#pragma once

#include <string>
#include <utility>
#include <vector>

namespace celvo {

// What a puzzle file may tell about the puzzle beside the crossword itself: shown on printed
// sheets and written back to the formats that hold it. The .nmg file holds none of it. Texts are
// UTF-8 as the user sees them (no markup, no escapes); an empty text means not known.
// What a file held that Celvo does not use, kept as the file wrote it so that saving over the
// file in its own format writes it back.
struct KeptParts {
    std::string format;             // the key of the format that read them; empty: nothing kept
    std::vector<std::string> names; // for the user: "<description>", "catalogue"
    std::vector<std::string> lines; // .non: property lines
    // webpbn XML: elements of the puzzle, each with the place it had: after how many of title,
    // author, copyright (0 to 3), or 4 after the clues and solutions.
    std::vector<std::pair<int, std::string>> elements;
    std::vector<std::pair<std::string, std::string>> attributes; // of <puzzle>
    std::string setBefore, setAfter; // the other puzzles of a set, before and after this one
    // What the file held that no save writes back, named for the user: a solution not opened.
    std::vector<std::string> unkept;

    bool operator==(const KeptParts&) const = default;
};

struct PuzzleInfo {
    std::string title;
    std::string author;
    std::string copyright;
    KeptParts kept = {};

    bool IsEmpty() const { return title.empty() && author.empty() && copyright.empty(); }
    bool operator==(const PuzzleInfo&) const = default;
};

} // namespace celvo
