#pragma once

#include "commands/command_group.h"

namespace celvo {

// File > Import and Export (a 16-colour BMP picture to a crossword and back) and "Импорт
// изображения..." (any picture Qt reads, through the import dialog).
class CExchangeCommands : public CCommandGroup {
public:
    using CCommandGroup::CCommandGroup;

    // The picture becomes the crossword, in solving mode.
    void OnImportBmp();
    // The grid as a 16-colour BMP picture; the document does not change.
    void OnExportBmp();
    // The picture (a 16-colour BMP as Import reads it) becomes the crossword in solving mode;
    // nothing changes before that.
    void OnImportImage();
};

} // namespace celvo
