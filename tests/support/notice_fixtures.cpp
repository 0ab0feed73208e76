#include "notice_fixtures.h"

#include <cstddef>

namespace {

// In the order of the enumerations; a kind added there without its name here prints as a number.
constexpr const char* NOTICE_KIND_NAMES[] = {
    "None",
    "ClueGap",
    "ClueNumberTooLarge",
    "ClueBadColor",
    "ClueSumTooLarge",
    "ClueTotalsDiffer",
    "SolveContradiction",
    "SolveStuck",
    "Solved",
    "SearchSolvedByPropagation",
    "SearchAllFound",
    "SearchOneFound",
    "SearchNoSolution",
    "FileNotCrossword",
    "FileReadFailed",
    "FileSaveFailed",
    "BmpWrongFormat",
    "BmpNotOnePlane",
    "BmpNot16Colors",
    "BmpCompressed",
    "BmpBadSize",
    "PictureUnreadable",
    "PictureTooLarge",
};

constexpr const char* FORMAT_NOTICE_KIND_NAMES[] = {
    "None",
    "FileTooLarge",
    "NotCrossword",
    "NotUtf8",
    "XmlUnrecognizedTag",
    "XmlBadMarkup",
    "XmlBadText",
    "XmlBadStartTag",
    "XmlBadAttribute",
    "XmlBadEndTag",
    "XmlTagMismatch",
    "XmlNoElement",
    "XmlNotXml",
    "XmlUnsupportedEncoding",
    "XmlEmptySet",
    "XmlNotWebpbn",
    "XmlNotGrid",
    "XmlBadClueType",
    "CluesTwice",
    "XmlCluesOneSide",
    "XmlBadSolutionType",
    "XmlNoCluesNorGoal",
    "XmlColorWithoutName",
    "XmlBadColorChar",
    "XmlBadRgb",
    "ColorTwice",
    "XmlCharTwice",
    "XmlBackgroundUndefined",
    "XmlTooManyColors",
    "XmlLineExpected",
    "XmlCountExpected",
    "XmlBadRunLength",
    "XmlColorUndefined",
    "XmlBackgroundRun",
    "XmlNoLines",
    "XmlNoImage",
    "XmlImageRowBars",
    "XmlImageTooManyRows",
    "XmlImageTooManyCells",
    "XmlImageNoBracket",
    "XmlImageBadChar",
    "XmlImageRowLengths",
    "XmlImageEmpty",
    "XmlImageSize",
    "TooManyLines",
    "RunTooLong",
    "TooManyRuns",
    "NotARun",
    "SizeTooLarge",
    "NotASize",
    "NonWidthTwice",
    "NonHeightTwice",
    "NonOneNumberAfter",
    "NonSizeBefore",
    "NonFileEnded",
    "NonGoalTwice",
    "NonGoalEmpty",
    "NonBadColorLine",
    "HexColorExpected",
    "NonNoWidth",
    "NonNoHeight",
    "NonNoRows",
    "NonNoColumns",
    "NonZeroAmongRuns",
    "NonTooManyColors",
    "NonGoalCellCount",
    "NonGoalBadChar",
    "OlsakTableMisplaced",
    "OlsakBadSection",
    "OlsakSectionTwice",
    "OlsakSectionNeeded",
    "OlsakBlankAmongClues",
    "OlsakNoRows",
    "OlsakNoColumns",
    "OlsakBadTableLine",
    "OlsakTooManyColors",
    "OlsakColorUndefined",
    "NinEmpty",
    "NinSizeLine",
    "NinFileEnded",
    "NinExtraLine",
    "GridSize",
    "ColorCount",
    "DetailsNotUtf8",
    "GoalSize",
    "GoalColor",
    "SavedSize",
    "SavedColor",
    "NoCluesNorGoal",
    "RowCluesCount",
    "ColumnCluesCount",
    "ClueColor",
    "GoalRunTooLong",
    "XmlSeveralPuzzles",
    "XmlLeftOut",
    "XmlSavedNotOpened",
    "XmlPartialCells",
    "NonLeftOut",
    "NonSpareColors",
    "ReadOnlyFormat",
    "RowClueWithoutColor",
    "ColumnClueWithoutColor",
    "CellColor",
    "NoBackground",
};

template <typename Kind, std::size_t N>
const char* NameIn(const char* const (&names)[N], Kind kind) {
    const auto index = std::size_t(kind);
    return index < N ? names[index] : nullptr;
}

template <typename Kind, std::size_t N>
void PrintKind(const char* const (&names)[N], Kind kind, std::ostream* out) {
    if (const char* name = NameIn(names, kind))
        *out << name;
    else
        *out << "kind " << int(kind);
}

} // namespace

Notice ClueFault(NoticeKind kind, bool isRow, int line, int slot, int number) {
    Notice notice;
    notice.kind = kind;
    notice.isRow = isRow;
    notice.line = line;
    notice.slot = slot;
    notice.number = number;
    return notice;
}

Notice TotalsDiffer(int colour, int left, int top) {
    Notice notice;
    notice.kind = NoticeKind::ClueTotalsDiffer;
    notice.number = colour;
    notice.left = left;
    notice.top = top;
    return notice;
}

Notice Contradiction(bool isRow, int line) {
    Notice notice;
    notice.kind = NoticeKind::SolveContradiction;
    notice.isRow = isRow;
    notice.line = line;
    return notice;
}

Notice Plain(NoticeKind kind) {
    Notice notice;
    notice.kind = kind;
    return notice;
}

std::string NoticeEvent(const Notice& notice) {
    const char* name = NoticeKindName(notice.kind);
    std::string event = name ? name : "kind " + std::to_string(int(notice.kind));
    if (notice.kind == NoticeKind::SolveContradiction)
        event += (notice.isRow ? " row " : " column ") + std::to_string(notice.line);
    return event;
}

const char* NoticeKindName(NoticeKind kind) {
    return NameIn(NOTICE_KIND_NAMES, kind);
}

const char* FormatNoticeKindName(FormatNoticeKind kind) {
    return NameIn(FORMAT_NOTICE_KIND_NAMES, kind);
}

void PrintTo(const Notice& notice, std::ostream* out) {
    PrintKind(NOTICE_KIND_NAMES, notice.kind, out);
    *out << (notice.isRow ? " row" : " column") << " line " << notice.line << " slot "
         << notice.slot << " number " << notice.number;
    if (notice.left || notice.top)
        *out << " left " << notice.left << " top " << notice.top;
    if (!notice.path.empty())
        *out << " path \"" << notice.path << "\"";
    if (notice.error)
        *out << " error " << notice.error;
    if (notice.cause != FileCause::System)
        *out << " cause " << int(notice.cause);
    if (!notice.folder.empty())
        *out << " folder \"" << notice.folder << "\"";
    if (!notice.copyPath.empty())
        *out << " copy \"" << notice.copyPath << "\"";
}

void PrintTo(const FormatNotice& notice, std::ostream* out) {
    PrintKind(FORMAT_NOTICE_KIND_NAMES, notice.kind, out);
    if (!notice.file.empty())
        *out << " file \"" << notice.file << "\"";
    *out << " line " << notice.line;
    if (!notice.element.empty())
        *out << " <" << notice.element << ">";
    if (notice.write)
        *out << " write";
    if (notice.side != FormatSide::None)
        *out << (notice.side == FormatSide::Row ? " row " : " column ") << notice.sideLine;
    *out << " values {";
    for (std::size_t i = 0; i < notice.values.size(); ++i)
        *out << (i ? ", \"" : "\"") << notice.values[i] << "\"";
    *out << "}";
}
