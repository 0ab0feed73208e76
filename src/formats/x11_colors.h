#pragma once

#include "model/crossword_types.h"

#include <optional>
#include <string_view>

namespace celvo {

// The colour an X11 colour name stands for, as the X11 colour table (rgb.txt) lists it: case and
// spaces do not matter ("Light Blue", "lightblue"). nullopt for a name the table does not hold.
std::optional<COLORREF> X11ColorByName(std::string_view name);

} // namespace celvo
