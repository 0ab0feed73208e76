// Writes the seed corpus of the BMP fuzzer into a folder: tiny uncompressed 16-colour pictures in
// the one layout the import takes (118-byte headers with the palette, rows bottom first, two pixels
// a byte, each row padded to 4 bytes), chosen to reach padding, colour compaction and the picture
// that is all background.

#include "bmp_builders.h"
#include "seed_folder.h"

using namespace celvo;

namespace {

std::vector<std::uint8_t> Picture(const std::vector<std::string>& rows) {
    return FourBitBmp(rows, BmpTestPalette());
}

} // namespace

int main(int argc, char** argv) {
    CSeedFolder folder;
    if (!folder.Open(argc, argv))
        return 2;
    folder.Write("dot-1x1.bmp", Picture({"4"}));
    folder.Write("two-colours-3x2.bmp", Picture({"f4f", "44f"}));
    folder.Write("padded-10x3.bmp", Picture({"0123456789", "abcdeffedc", "ffffffffff"}));
    folder.Write("no-background-4x2.bmp", Picture({"07e0", "e70e"}));
    folder.Write("all-background-2x2.bmp", Picture({"ff", "ff"}));
    // A heart on a stem.
    folder.Write("heart-5x5.bmp", Picture({"f0f0f", "00000", "00000", "f000f", "ff1ff"}));
    return folder.ExitCode();
}
