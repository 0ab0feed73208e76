#pragma once

#include "sheet/sheet_layout.h"

#include <string>
#include <vector>

namespace celvo {

// The sheet as one SVG document in millimetres, its pages one below the other, each a group
// <g id="page-N"> of a white paper rectangle, the filled boxes, the lines of the grid (every one
// a <line>, no picture) and the texts (every clue number its own <text>, so it can be found
// and edited in a drawing program).
std::string SheetToSvg(const std::vector<SheetPage>& pages, const std::string& title);

} // namespace celvo
