#pragma once

#include <string>

namespace celvo {

// What a puzzle file may tell about the puzzle beside the crossword itself: shown on printed
// sheets and written back to the formats that hold it. The .nmg file holds none of it. Texts are
// UTF-8 as the user sees them (no markup, no escapes); an empty text means not known.
struct PuzzleInfo {
    std::string title;
    std::string author;
    std::string copyright;

    bool IsEmpty() const { return title.empty() && author.empty() && copyright.empty(); }
    bool operator==(const PuzzleInfo&) const = default;
};

} // namespace celvo
