#pragma once

#include "commands/command_group.h"

#include <cstddef>

namespace celvo {

class CFilePath;

// File > New, Open and the recent files, each asking to save unsaved work first. Save and Save
// As are the document's own.
class CFileCommands : public CCommandGroup {
public:
    using CCommandGroup::CCommandGroup;

    // Asks for the size and the palette of the new crossword; a cancelled dialog keeps the
    // crossword, its name and mode.
    void OnFileNew();
    void OnFileOpen();
    // Also the open of a named file: the command line, a dropped file. False when not opened
    // (cancelled at the save prompt, or the file refused).
    bool OpenDocumentFile(const CFilePath& path);
    void OnOpenRecentFile(int index);

private:
    // The open itself, once unsaved work has been dealt with.
    bool OpenSaved(const CFilePath& path);
    // Of a file that holds several puzzles that can be opened, the one the user picks from a
    // list (`index`, from 0); false when the list is cancelled. 0 for any other file.
    bool PickPuzzle(const CFilePath& path, std::size_t& index);
    // Opens puzzle `puzzle` (from 0) of the file; false when the file is refused.
    bool OpenPuzzle(const CFilePath& path, std::size_t puzzle);
};

} // namespace celvo
