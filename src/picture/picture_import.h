#pragma once

#include "bmp/bmp_import.h"
#include "picture/rgba_picture.h"

namespace celvo {

// Any picture as the start of a crossword: scaled to at most 255 x 255 and reduced to at most 16
// colours, background included, without dithering (a nonogram cell is one colour, and dithered
// noise makes unsolvable clues). The result is the same picture record a 16-colour BMP gives,
// so the crossword is built and its clues calculated exactly as for a BMP import.
//
// The background is the transparent pixels when the picture has any (its palette entry then
// white); otherwise the most frequent colour on the picture's border, kept exactly (for a photo,
// whose border hardly repeats a colour, the average of its commonest shade there).

constexpr int PICTURE_MAX_SIDE = 255;
constexpr int PICTURE_MIN_COLORS = 2;

// A picture file past this is refused unread (NoticeKind::PictureFileTooLarge); what its pixels
// may cost is the decoder's budget (picture_decoder.h).
constexpr std::size_t PICTURE_MAX_FILE_BYTES = 64u << 20;

// What the import needs to know of a picture before it is reduced.
struct PictureFacts {
    int width = 0;
    int height = 0;
    bool transparentBackground = false; // some pixel is transparent
    COLORREF borderColor = 0;           // the most frequent border colour (opaque pixels only)
    // Distinct colours, transparency counting as one; MAX_COLORS + 1 stands for "more than 16".
    int colorCount = 0;

    bool FewColors() const { return colorCount <= MAX_COLORS; }
};

// `picture` must be at least 1 x 1.
PictureFacts InspectPicture(const RgbaPicture& picture);

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The largest size within boxWidth x boxHeight (each >= 1) with the aspect of width x height
// (each >= 1), larger or smaller than it, every side at least 1.
PictureSize FitInside(int width, int height, int boxWidth, int boxHeight);

// What the user chooses: the crossword's size (1..255 each) and its colour count (2..16).
struct PictureImportChoice {
    PictureSize size;
    int colors = PICTURE_MIN_COLORS;
};

// The picture's own size when it fits, else the largest size within 255 x 255 with its aspect;
// the picture's own colour count when it has at most 16 (2 at least), else 16.
PictureImportChoice DefaultImportChoice(const PictureFacts& facts);

// The cells and palette: colour 0 the background, the others in the order of their pixel count,
// most first (ties: the one met first, row by row). A picture with as many colours as the choice
// allows, or fewer, keeps its colours exactly; otherwise they are found by k-means in Lab.
BmpPicture ReducePicture(const RgbaPicture& picture, const PictureFacts& facts,
                         const PictureImportChoice& choice);

} // namespace celvo
