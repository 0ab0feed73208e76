#pragma once

#include "cli_commands.h"
#include "crossword.h"

#include <memory>
#include <string>

// The message the editor shows for a file it refuses.
extern const char* const WRONG_FORMAT_MESSAGE;

// Loads a crossword file; on a refused file prints the wrong-format message and returns null.
std::unique_ptr<CCrossword> LoadOrReport(const std::string& path, CliStreams io);

// Prints the cells one row a line in the text-grid alphabet.
void PrintGrid(const CCrossword& crossword, std::ostream& out);
