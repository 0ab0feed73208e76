#include "notice_fixtures.h"

#include <cstddef>
#include <sstream>

namespace celvo {

namespace {

// A kind missing here prints as its number.
template <typename Kind> struct Named {
    Kind kind;
    const char* name;
};

constexpr Named<NoticeKind> NOTICE_KIND_NAMES[] = {
    {NoticeKind::None, "None"},
    {NoticeKind::ClueGap, "ClueGap"},
    {NoticeKind::ClueNumberTooLarge, "ClueNumberTooLarge"},
    {NoticeKind::ClueBadColor, "ClueBadColor"},
    {NoticeKind::ClueSumTooLarge, "ClueSumTooLarge"},
    {NoticeKind::ClueTotalsDiffer, "ClueTotalsDiffer"},
    {NoticeKind::SolveContradiction, "SolveContradiction"},
    {NoticeKind::SolveStuck, "SolveStuck"},
    {NoticeKind::Solved, "Solved"},
    {NoticeKind::SearchSolvedByPropagation, "SearchSolvedByPropagation"},
    {NoticeKind::SearchAllFound, "SearchAllFound"},
    {NoticeKind::SearchOneFound, "SearchOneFound"},
    {NoticeKind::SearchNoSolution, "SearchNoSolution"},
    {NoticeKind::FileNotCrossword, "FileNotCrossword"},
    {NoticeKind::FileReadFailed, "FileReadFailed"},
    {NoticeKind::FileSaveFailed, "FileSaveFailed"},
    {NoticeKind::SaveRolledBack, "SaveRolledBack"},
    {NoticeKind::BmpWrongFormat, "BmpWrongFormat"},
    {NoticeKind::BmpNotOnePlane, "BmpNotOnePlane"},
    {NoticeKind::BmpNot16Colors, "BmpNot16Colors"},
    {NoticeKind::BmpCompressed, "BmpCompressed"},
    {NoticeKind::BmpBadSize, "BmpBadSize"},
    {NoticeKind::PictureUnreadable, "PictureUnreadable"},
    {NoticeKind::PictureFormatUnknown, "PictureFormatUnknown"},
    {NoticeKind::PictureDamaged, "PictureDamaged"},
    {NoticeKind::PictureTooLarge, "PictureTooLarge"},
    {NoticeKind::PictureFileTooLarge, "PictureFileTooLarge"},
    {NoticeKind::JpegTooManyScans, "JpegTooManyScans"},
};

constexpr Named<FormatNoticeKind> FORMAT_NOTICE_KIND_NAMES[] = {
    {FormatNoticeKind::None, "None"},
    {FormatNoticeKind::FileTooLarge, "FileTooLarge"},
    {FormatNoticeKind::NotCrossword, "NotCrossword"},
    {FormatNoticeKind::NotUtf8, "NotUtf8"},
    {FormatNoticeKind::XmlUnrecognizedTag, "XmlUnrecognizedTag"},
    {FormatNoticeKind::XmlBadMarkup, "XmlBadMarkup"},
    {FormatNoticeKind::XmlBadText, "XmlBadText"},
    {FormatNoticeKind::XmlBadStartTag, "XmlBadStartTag"},
    {FormatNoticeKind::XmlBadAttribute, "XmlBadAttribute"},
    {FormatNoticeKind::XmlBadEndTag, "XmlBadEndTag"},
    {FormatNoticeKind::XmlTagMismatch, "XmlTagMismatch"},
    {FormatNoticeKind::XmlNoElement, "XmlNoElement"},
    {FormatNoticeKind::XmlNotXml, "XmlNotXml"},
    {FormatNoticeKind::XmlUnsupportedEncoding, "XmlUnsupportedEncoding"},
    {FormatNoticeKind::NotGrid, "NotGrid"},
    {FormatNoticeKind::PuzzleNotInSet, "PuzzleNotInSet"},
    {FormatNoticeKind::XmlEmptySet, "XmlEmptySet"},
    {FormatNoticeKind::XmlNotWebpbn, "XmlNotWebpbn"},
    {FormatNoticeKind::XmlBadClueType, "XmlBadClueType"},
    {FormatNoticeKind::CluesTwice, "CluesTwice"},
    {FormatNoticeKind::XmlCluesOneSide, "XmlCluesOneSide"},
    {FormatNoticeKind::XmlBadSolutionType, "XmlBadSolutionType"},
    {FormatNoticeKind::XmlNoCluesNorGoal, "XmlNoCluesNorGoal"},
    {FormatNoticeKind::XmlColorWithoutName, "XmlColorWithoutName"},
    {FormatNoticeKind::XmlBadColorChar, "XmlBadColorChar"},
    {FormatNoticeKind::XmlBadRgb, "XmlBadRgb"},
    {FormatNoticeKind::ColorTwice, "ColorTwice"},
    {FormatNoticeKind::XmlCharTwice, "XmlCharTwice"},
    {FormatNoticeKind::XmlBackgroundUndefined, "XmlBackgroundUndefined"},
    {FormatNoticeKind::XmlTooManyColors, "XmlTooManyColors"},
    {FormatNoticeKind::XmlLineExpected, "XmlLineExpected"},
    {FormatNoticeKind::XmlCountExpected, "XmlCountExpected"},
    {FormatNoticeKind::XmlBadRunLength, "XmlBadRunLength"},
    {FormatNoticeKind::XmlColorUndefined, "XmlColorUndefined"},
    {FormatNoticeKind::XmlBackgroundRun, "XmlBackgroundRun"},
    {FormatNoticeKind::XmlNoLines, "XmlNoLines"},
    {FormatNoticeKind::XmlNoImage, "XmlNoImage"},
    {FormatNoticeKind::XmlImageRowBars, "XmlImageRowBars"},
    {FormatNoticeKind::XmlImageTooManyRows, "XmlImageTooManyRows"},
    {FormatNoticeKind::XmlImageTooManyCells, "XmlImageTooManyCells"},
    {FormatNoticeKind::XmlImageNoBracket, "XmlImageNoBracket"},
    {FormatNoticeKind::XmlImageBadChar, "XmlImageBadChar"},
    {FormatNoticeKind::XmlImageRowLengths, "XmlImageRowLengths"},
    {FormatNoticeKind::XmlImageEmpty, "XmlImageEmpty"},
    {FormatNoticeKind::XmlImageSize, "XmlImageSize"},
    {FormatNoticeKind::TooManyLines, "TooManyLines"},
    {FormatNoticeKind::RunTooLong, "RunTooLong"},
    {FormatNoticeKind::TooManyRuns, "TooManyRuns"},
    {FormatNoticeKind::NotARun, "NotARun"},
    {FormatNoticeKind::SizeTooLarge, "SizeTooLarge"},
    {FormatNoticeKind::NotASize, "NotASize"},
    {FormatNoticeKind::NonWidthTwice, "NonWidthTwice"},
    {FormatNoticeKind::NonHeightTwice, "NonHeightTwice"},
    {FormatNoticeKind::NonOneNumberAfter, "NonOneNumberAfter"},
    {FormatNoticeKind::NonSizeBefore, "NonSizeBefore"},
    {FormatNoticeKind::NonFileEnded, "NonFileEnded"},
    {FormatNoticeKind::NonGoalTwice, "NonGoalTwice"},
    {FormatNoticeKind::NonGoalEmpty, "NonGoalEmpty"},
    {FormatNoticeKind::NonBadColorLine, "NonBadColorLine"},
    {FormatNoticeKind::HexColorExpected, "HexColorExpected"},
    {FormatNoticeKind::NonNoWidth, "NonNoWidth"},
    {FormatNoticeKind::NonNoHeight, "NonNoHeight"},
    {FormatNoticeKind::NonNoRows, "NonNoRows"},
    {FormatNoticeKind::NonNoColumns, "NonNoColumns"},
    {FormatNoticeKind::NonZeroAmongRuns, "NonZeroAmongRuns"},
    {FormatNoticeKind::NonTooManyColors, "NonTooManyColors"},
    {FormatNoticeKind::NonGoalCellCount, "NonGoalCellCount"},
    {FormatNoticeKind::NonGoalBadChar, "NonGoalBadChar"},
    {FormatNoticeKind::NonExtraClueLine, "NonExtraClueLine"},
    {FormatNoticeKind::OlsakTableMisplaced, "OlsakTableMisplaced"},
    {FormatNoticeKind::OlsakNoRows, "OlsakNoRows"},
    {FormatNoticeKind::OlsakNoColumns, "OlsakNoColumns"},
    {FormatNoticeKind::OlsakBadTableLine, "OlsakBadTableLine"},
    {FormatNoticeKind::OlsakTooManyColors, "OlsakTooManyColors"},
    {FormatNoticeKind::OlsakColorUndefined, "OlsakColorUndefined"},
    {FormatNoticeKind::OlsakUnknownColor, "OlsakUnknownColor"},
    {FormatNoticeKind::OlsakNoDefaultColor, "OlsakNoDefaultColor"},
    {FormatNoticeKind::NinEmpty, "NinEmpty"},
    {FormatNoticeKind::NinSizeLine, "NinSizeLine"},
    {FormatNoticeKind::NinFileEnded, "NinFileEnded"},
    {FormatNoticeKind::NinExtraLine, "NinExtraLine"},
    {FormatNoticeKind::GridSize, "GridSize"},
    {FormatNoticeKind::ColorCount, "ColorCount"},
    {FormatNoticeKind::DetailsNotUtf8, "DetailsNotUtf8"},
    {FormatNoticeKind::GoalSize, "GoalSize"},
    {FormatNoticeKind::GoalColor, "GoalColor"},
    {FormatNoticeKind::SavedSize, "SavedSize"},
    {FormatNoticeKind::SavedColor, "SavedColor"},
    {FormatNoticeKind::NoCluesNorGoal, "NoCluesNorGoal"},
    {FormatNoticeKind::RowCluesCount, "RowCluesCount"},
    {FormatNoticeKind::ColumnCluesCount, "ColumnCluesCount"},
    {FormatNoticeKind::ClueColor, "ClueColor"},
    {FormatNoticeKind::GoalRunTooLong, "GoalRunTooLong"},
    {FormatNoticeKind::XmlSeveralPuzzles, "XmlSeveralPuzzles"},
    {FormatNoticeKind::XmlPuzzleOfSet, "XmlPuzzleOfSet"},
    {FormatNoticeKind::XmlLeftOut, "XmlLeftOut"},
    {FormatNoticeKind::XmlSavedNotOpened, "XmlSavedNotOpened"},
    {FormatNoticeKind::XmlPartialCells, "XmlPartialCells"},
    {FormatNoticeKind::NonLeftOut, "NonLeftOut"},
    {FormatNoticeKind::NonSpareColors, "NonSpareColors"},
    {FormatNoticeKind::ReadOnlyFormat, "ReadOnlyFormat"},
    {FormatNoticeKind::RowClueWithoutColor, "RowClueWithoutColor"},
    {FormatNoticeKind::ColumnClueWithoutColor, "ColumnClueWithoutColor"},
    {FormatNoticeKind::CellColor, "CellColor"},
    {FormatNoticeKind::NoBackground, "NoBackground"},
};

template <typename Kind, std::size_t N>
const char* NameIn(const Named<Kind> (&names)[N], Kind kind) {
    for (const Named<Kind>& named : names)
        if (named.kind == kind)
            return named.name;
    return nullptr;
}

template <typename Kind, std::size_t N>
void PrintKind(const Named<Kind> (&names)[N], Kind kind, std::ostream* out) {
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

Notice ReadFailed(const std::string& path, int error) {
    Notice notice;
    notice.kind = NoticeKind::FileReadFailed;
    notice.path = path;
    notice.error = error;
    return notice;
}

Notice RolledBack(const std::string& path) {
    Notice notice;
    notice.kind = NoticeKind::SaveRolledBack;
    notice.path = path;
    return notice;
}

Notice SaveFailed(const std::string& path, int error, FileCause cause, const std::string& folder,
                  const std::string& copy) {
    Notice notice;
    notice.kind = NoticeKind::FileSaveFailed;
    notice.path = path;
    notice.error = error;
    notice.cause = cause;
    notice.folder = folder;
    notice.copyPath = copy;
    return notice;
}

std::string NoticeLine(const Notice& notice) {
    std::ostringstream line;
    PrintTo(notice, &line);
    return line.str();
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

} // namespace celvo
