// Any byte string as a .nin file; see format_fuzz_driver.h for what is checked.

#include "format_fuzz_driver.h"
#include "formats/puzzle_formats.h"

using namespace celvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzPuzzleReader(NinFormat(), data, size);
}
