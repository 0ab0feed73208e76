#pragma once

#include "formats/puzzle_format.h"

#include <cstddef>
#include <cstdint>

namespace celvo {

// Any byte string as a file of `format`: its reader, then what must always hold of what it
// accepts. A refused file says why and hands on nothing; an accepted one is a crossword the
// program can hold (sizes, depths, colours, cells, clue colours in range), saves as .nmg and loads
// back the same, and, written in every format that takes it, reads back with the same clues,
// palette and (where kept) cells, a second writing giving the same bytes.
int FuzzPuzzleReader(const IPuzzleFormat& format, const std::uint8_t* data, std::size_t size);

} // namespace celvo
