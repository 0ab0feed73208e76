#pragma once

#include "cli_commands.h"
#include "crossword.h"

#include <memory>
#include <string>

// The message the editor shows for a file it refuses.
extern const char* const WRONG_FORMAT_MESSAGE;

// Loads a crossword file; on a refused file prints the wrong-format message and returns null.
std::unique_ptr<CCrossword> LoadOrReport(const std::string& path, CliStreams io);

// Shows each solver message as a line of text on `out`; its line feeds stay line breaks.
class PrintingSink : public ISolverMessageSink {
public:
    explicit PrintingSink(std::ostream& out) : m_out(out) {}
    void ShowSolverMessage(const std::string& text, bool closeProgress) override;

private:
    std::ostream& m_out;
};

// Prints the cells one row a line in the text-grid alphabet.
void PrintGrid(const CCrossword& crossword, std::ostream& out);
