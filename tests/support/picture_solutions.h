#pragma once

#include <memory>
#include <string>
#include <vector>

namespace celvo {

class CCrossword;

// The first two solutions (as text grids) of the clues calculated from `picture`, every cell
// open, found by the plain reference search, which shares nothing with the engine under test.
std::vector<std::vector<std::string>> FirstTwoOfPicture(const CCrossword& picture);

} // namespace celvo
