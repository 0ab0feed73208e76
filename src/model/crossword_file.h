#pragma once

#include "crossword.h"

#include <cstdint>
#include <string>
#include <vector>

// The .nmg file: a 75-byte header (signature, colour count, 16 palette entries, W, H, L, T, blank
// flag), the W column tables of 2*T bytes, the H row tables of 2*L bytes and, when the blank flag
// is 0, H rows of W cell bytes. The load constructor of CCrossword is the reader.

constexpr std::size_t NMG_HEADER_SIZE = 75;

// Parses a whole file image into `crossword`, which must be empty. False on a malformed image
// (short, wrong signature, 2..16 colours violated, a zero dimension, a cell byte other than
// 0..15 and 0xFF); `crossword` then holds no tables. Bytes beyond the tables are ignored.
bool ParseCrosswordImage(const std::vector<std::uint8_t>& bytes, CCrossword& crossword);

// The file image of `crossword`. Recomputes m_bBlank from the cells first (1 when every cell is
// 0; a crossed cell counts as non-zero), so it changes the crossword.
std::vector<std::uint8_t> SerializeCrossword(CCrossword& crossword);

// Writes the file through a temporary file in the same folder and a rename, so a failed save
// leaves any file at `path` as it was. False with a reason in `error` on any failure.
bool WriteCrosswordFile(CCrossword& crossword, const std::string& path, std::string* error);
