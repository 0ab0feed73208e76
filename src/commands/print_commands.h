#pragma once

#include "commands/command_group.h"

#include <cstdint>
#include <optional>

namespace celvo {

// File > "Печать..." and "Экспорт в PDF...": the printable sheet, with the solution on a second
// page when the user wants it and it is known without a search.
class CPrintCommands : public CCommandGroup {
public:
    using CCommandGroup::CCommandGroup;

    void OnPrint();
    void OnExportPdf();

private:
    // Asks whether to print the solution when one is known; false when the user cancels.
    bool AskSheetSolution(std::optional<CellGrid<std::uint8_t>>& solution);
};

} // namespace celvo
