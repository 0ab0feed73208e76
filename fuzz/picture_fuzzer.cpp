// Any byte string as a picture and a choice of the import: the scaling and the colour reduction
// behind import-image and File > "Импорт изображения...". Besides crashes and sanitizer reports it
// checks what the import promises: the size and at most the colours asked for, every cell a
// colour in use, and a picture of few enough colours kept exactly.
//
// Bytes 0..4 give the picture's width and height (1..32) and the chosen width, height (1..48) and
// colour count (2..16); the rest, repeated, are the RGBA samples.

#include "fuzz_support.h"
#include "picture/picture_import.h"

#include <cstddef>
#include <cstdint>
#include <set>

using namespace celvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6)
        return 0;
    RgbaPicture picture{1 + data[0] % 32, 1 + data[1] % 32, {}};
    const PictureImportChoice choice{{1 + data[2] % 48, 1 + data[3] % 48}, 2 + data[4] % 15};
    const std::size_t samples = std::size_t(picture.width) * picture.height * 4;
    for (std::size_t i = 0; i < samples; ++i)
        picture.samples.push_back(data[5 + i % (size - 5)]);

    const PictureFacts facts = InspectPicture(picture);
    const BmpPicture reduced = ReducePicture(picture, facts, choice);
    FuzzRequire(reduced.nCols == choice.size.width && reduced.nRows == choice.size.height,
                "the crossword has the size chosen");
    FuzzRequire(reduced.nColors >= 1 && reduced.nColors <= choice.colors,
                "no more colours than chosen");
    for (const std::uint8_t cell : reduced.cells.Data())
        FuzzRequire(cell < reduced.nColors, "every cell holds a colour in use");

    if (facts.colorCount <= choice.colors) {
        std::set<COLORREF> source;
        for (std::size_t i = 0; i < samples; i += 4) {
            const PixelKey key = KeyOf(picture.samples.data() + i);
            if (key != PIXEL_TRANSPARENT)
                source.insert(key);
        }
        for (int c = facts.transparentBackground ? 1 : 0; c < reduced.nColors; ++c)
            FuzzRequire(source.count(reduced.colors[c]) == 1,
                        "a picture of few colours keeps them exactly");
    }
    return 0;
}
