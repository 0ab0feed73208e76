#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace celvo {

// What the exchange formats have to tell the user, as data: a reader's fault, a note about what a
// file left out, a writer's refusal. The formats word nothing; src/messages (FormatNoticeText)
// gives the text in the user's language.
enum class FormatNoticeKind : std::uint8_t {
    None,
    // The file as a whole.
    FileTooLarge,
    NotCrossword, // a .nmg image that is no crossword
    NotUtf8,
    // XML syntax, from the parser's status.
    XmlUnrecognizedTag,
    XmlBadMarkup, // a declaration, comment or CDATA block
    XmlBadText,
    XmlBadStartTag,
    XmlBadAttribute,
    XmlBadEndTag,
    XmlTagMismatch,
    XmlNoElement,
    XmlNotXml,
    XmlUnsupportedEncoding, // values: the encoding
    // A puzzle that is no plain grid, in any format: what it is ("triddler", "triangles", or the
    // type an XML file gives).
    NotGrid,
    // The puzzle a set was asked for is not in it: the number asked, the count.
    PuzzleNotInSet,
    // The webpbn XML structure; values in the order the text names them.
    XmlEmptySet,
    XmlNotWebpbn,
    XmlBadClueType, // the clue type
    CluesTwice,     // the clue type (XML) or key (.non)
    XmlCluesOneSide,
    XmlBadSolutionType, // the solution type
    XmlNoCluesNorGoal,
    XmlColorWithoutName,
    XmlBadColorChar,        // the character
    XmlBadRgb,              // the value
    ColorTwice,             // the name (XML), letter (.non) or key (.g)
    XmlCharTwice,           // the character
    XmlBackgroundUndefined, // the name
    XmlTooManyColors,       // the count with the background
    XmlLineExpected,
    XmlCountExpected,
    XmlBadRunLength,   // the text
    XmlColorUndefined, // the name
    XmlBackgroundRun,  // the name
    XmlNoLines,
    XmlNoImage,
    XmlImageRowBars,
    XmlImageTooManyRows,
    XmlImageTooManyCells,
    XmlImageNoBracket,
    XmlImageBadChar, // the character
    XmlImageRowLengths,
    XmlImageEmpty,
    XmlImageSize, // image width, height, clue width, height
    // Shared by the text readers.
    TooManyLines, // more than 255 rows or columns of clues
    RunTooLong,   // the number as written
    TooManyRuns,  // the count
    NotARun,      // the word
    SizeTooLarge, // the size as written
    NotASize,     // the word
    // .non
    NonWidthTwice,
    NonHeightTwice,
    NonOneNumberAfter, // the key
    NonSizeBefore,     // the key, the line it needs
    NonFileEnded,      // the key, lines needed, lines given
    NonGoalTwice,
    NonGoalEmpty,
    NonBadColorLine,
    HexColorExpected, // the value, in .non and .g
    NonNoWidth,
    NonNoHeight,
    NonNoRows,
    NonNoColumns,
    NonZeroAmongRuns,
    NonTooManyColors,
    NonGoalCellCount, // cells in the goal, cells in the grid
    NonGoalBadChar,   // the character
    NonExtraClueLine, // the key whose lines are all given ("rows", "columns"), their count
    // .g
    OlsakTableMisplaced,
    OlsakNoRows,
    OlsakNoColumns,
    OlsakBadTableLine,
    OlsakTooManyColors,
    OlsakColorUndefined, // the tag
    OlsakUnknownColor,   // the colour as written
    OlsakNoDefaultColor, // the block as written
    // .nin
    NinEmpty,
    NinSizeLine,
    NinFileEnded, // height, width, lines given
    NinExtraLine,
    // The puzzle as built from what a reader read.
    GridSize,   // width, height
    ColorCount, // the count with the background
    DetailsNotUtf8,
    GoalSize,
    GoalColor,
    SavedSize,
    SavedColor,
    NoCluesNorGoal,
    RowCluesCount, // lines given, lines expected
    ColumnCluesCount,
    ClueColor,      // with the side and its line
    GoalRunTooLong, // the run's length
    // Notes on a file read (said without the file's name).
    XmlSeveralPuzzles, // the count
    XmlPuzzleOfSet,    // the count, the number opened
    XmlLeftOut,        // the elements, listed
    XmlSavedNotOpened,
    XmlPartialCells,
    NonLeftOut,     // the keys, listed
    NonSpareColors, // the letters
    // A writer's refusal.
    ReadOnlyFormat,      // the format
    RowClueWithoutColor, // the number, the row, the format
    ColumnClueWithoutColor,
    CellColor,
    NoBackground, // the format
};
// The last kind: the messages' table covers every kind up to it.
constexpr FormatNoticeKind LAST_FORMAT_NOTICE_KIND = FormatNoticeKind::NoBackground;

// The clues a notice is about, where it names a row or a column.
enum class FormatSide : std::uint8_t { None, Row, Column };

struct FormatNotice {
    FormatNoticeKind kind = FormatNoticeKind::None;
    // Where: the file's name (empty where the text goes without it), the line (from 1; 0 for the
    // file as a whole) and, in XML, the element at that line.
    std::string file = {};
    int line = 0;
    std::string element = {};
    // A writer's refusal: the file named was not written.
    bool write = false;
    // The clues of row or column `sideLine` (from 1) a built puzzle's fault is about.
    FormatSide side = FormatSide::None;
    int sideLine = 0;
    // The details as the file wrote them or as numbers, in the order the kind lists them.
    std::vector<std::string> values = {};

    bool operator==(const FormatNotice&) const = default;
};

// What a format writes a crossword without.
enum class FormatLoss : std::uint8_t {
    CrossedNumbers,
    Details, // title, author and copyright
    Picture,
    SolvingCells,
    FileParts, // what the file held that Celvo does not use (KeptParts::names)
};

} // namespace celvo
