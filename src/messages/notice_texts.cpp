#include "messages/notice_texts.h"

#include <cstdio>
#include <cstring>

namespace celvo {

namespace {

template <typename... Args> std::string Format(const char* format, Args... args) {
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Every word of the notices in one language: the table's two columns below. The formats take
// their values in the same order in both.
struct Words {
    // The clue faults: "<what>.\n<position> <side>, <line word> n, <slot word> m ...".
    const char* sideLeft;
    const char* sideAbove;
    const char* row;
    const char* column;
    const char* clueGap;            // side, line word, line, slot word, slot
    const char* clueNumberTooLarge; // ... and the number
    const char* clueBadColor;       // ... and the colour
    const char* clueSumTooLargeRow; // side, line word, line, the least length
    const char* clueSumTooLargeColumn;
    const char* clueTotalsDiffer; // colour, left total, top total
    // The solve; the line word is the one after "in".
    const char* contradiction; // line word, line
    const char* rowIn;
    const char* columnIn;
    const char* stuck;
    const char* solved;
    const char* solvedByPropagation;
    const char* allFound;
    const char* oneFound;
    const char* noSolution;
    // Files.
    const char* wrongFormat;
    const char* openFailed;
    const char* saveFailed;
    const char* fileLine;   // before the path
    const char* reasonLine; // before the reason
    const char* copyLine;   // before the journal that keeps the old content
    const char* fifo;
    const char* socket;
    const char* noCacheFolder;
    const char* cacheCopyFailed; // before the folder
    const char* savedElsewhere;
    const char* rolledBack; // before the path
    // Pictures refused for import.
    const char* bmpWrongFormat;
    const char* bmpNotOnePlane;
    const char* bmpNot16Colors;
    const char* bmpCompressed;
    const char* bmpBadSize;
    const char* pictureUnreadable;
    const char* pictureFormatUnknown;
    const char* pictureDamaged;
    const char* pictureTooLarge;     // width, height, megabytes needed, megabytes allowed
    const char* pictureSizeUnknown;  // the same without the size: megabytes needed, allowed
    const char* pictureSideTooLong;  // width, height, the longest side allowed
    const char* pictureFileTooLarge; // megabytes allowed
    const char* jpegTooManyScans;    // scans allowed
};

// The Russian texts are kept exactly as users know them, down to the marks: no full stop after
// a wrong colour, two spaces after "Положение:" for rows with too large a sum, a line break and a
// space before "Значения" (pinned by tests/solver/check_clues_test.cpp and
// tests/cli/cli_solver_commands_test.cpp).
constexpr Words RUSSIAN{
    "слева",
    "сверху",
    "строка",
    "столбец",
    "Ошибка: Разрыв в числах.\nПоложение: числа %s, %s %d, %s %d.",
    "Ошибка: Слишком большое число.\nПоложение: числа %s, %s %d, %s %d, число %d.",
    "Ошибка: Неверный цвет.\nПоложение: числа %s, %s %d, %s %d, цвет %d",
    "Ошибка: Слишком большая сумма чисел.\nПоложение:  числа %s, %s %d, минимальная длина строки "
    "%d",
    "Ошибка: Слишком большая сумма чисел.\nПоложение: числа %s, %s %d, минимальная длина "
    "столбца %d",
    "Ошибка: Различные суммы чисел для цвета №%d.\n Значения: слева - %d, сверху - %d",
    "Ошибка при решении кроссворда в %s %d.",
    "строке",
    "столбце",
    "Больше кроссворд не изменяется.\nВведите дополнительные данные.",
    "Кроссворд решён!",
    SOLVED_BY_PROPAGATION_MESSAGE,
    ALL_SOLUTIONS_FOUND_MESSAGE,
    ONE_SOLUTION_FOUND_MESSAGE,
    NO_SOLUTION_MESSAGE,
    WRONG_FORMAT_MESSAGE,
    "Ошибка: Не удалось открыть файл.",
    "Ошибка: Не удалось сохранить файл.",
    "\nФайл: ",
    "\nПричина: ",
    "\nПрежнее содержимое вернётся при следующем открытии файла; оно сохранено в ",
    "Это именованный канал (FIFO), из которого никто не читает",
    "Это сокет, а не файл",
    "Нет папки, где можно сохранить копию прежнего содержимого (папка кэша недоступна)",
    "Не удалось сохранить копию прежнего содержимого в ",
    "Этот файл сейчас сохраняет другая программа",
    "Сохранение файла было прервано, восстановлено прежнее содержимое: ",
    BMP_WRONG_FORMAT_MESSAGE,
    BMP_NOT_ONE_PLANE_MESSAGE,
    BMP_NOT_16_COLORS_MESSAGE,
    BMP_COMPRESSED_MESSAGE,
    BMP_BAD_SIZE_MESSAGE,
    PICTURE_UNREADABLE_MESSAGE,
    PICTURE_FORMAT_UNKNOWN_MESSAGE,
    PICTURE_DAMAGED_MESSAGE,
    "Неподходящий файл!\nИзображение %d × %d слишком велико: для него нужно %d МБ памяти, "
    "а можно не больше %d МБ.",
    "Неподходящий файл!\nИзображение слишком велико: для него нужно больше %d МБ памяти, "
    "а можно не больше %d МБ.",
    "Неподходящий файл!\nИзображение %d × %d слишком велико: сторона может быть не больше %d "
    "точек.",
    "Неподходящий файл!\nФайл изображения слишком велик (можно не больше %d МБ).",
    "Неподходящий файл!\nВ изображении JPEG слишком много проходов (можно не больше %d).",
};

constexpr Words ENGLISH{
    "left of the rows",
    "above the columns",
    "row",
    "column",
    "Error: A gap in the numbers.\nPosition: numbers %s, %s %d, %s %d.",
    "Error: A number too large.\nPosition: numbers %s, %s %d, %s %d, number %d.",
    "Error: A wrong colour.\nPosition: numbers %s, %s %d, %s %d, colour %d.",
    "Error: The numbers add up to too much.\nPosition: numbers %s, %s %d, least length of the "
    "row %d.",
    "Error: The numbers add up to too much.\nPosition: numbers %s, %s %d, least length of the "
    "column %d.",
    "Error: The numbers of colour %d add up differently.\nTotals: left %d, above %d.",
    "Error while solving the crossword in %s %d.",
    "row",
    "column",
    "The crossword changes no further.\nEnter more data.",
    "The crossword is solved!",
    "The only solution found",
    "All solutions found!",
    "The only solution found!",
    "This crossword has no solution.",
    "Wrong file format",
    "Error: The file could not be opened.",
    "Error: The file could not be saved.",
    "\nFile: ",
    "\nReason: ",
    "\nThe old content comes back when the file is next opened; it is kept in ",
    "It is a named pipe (FIFO) that nobody reads",
    "It is a socket, not a file",
    "There is no folder to keep a copy of the old content in (no cache folder)",
    "A copy of the old content could not be kept in ",
    "Another program is saving this file right now",
    "A save of the file was cut short; its old content is back: ",
    "Wrong file format!",
    "Unsuitable file!\nThe picture must have one plane.",
    "Unsuitable file!\nThere must be 16 colours.",
    "Unsuitable file!\nThe picture is compressed.",
    "Unsuitable file!\nThe picture's width and height must be 1 to 255 pixels.",
    "Unsuitable file!\nThe picture could not be read.",
    "Unsuitable file!\nOnly PNG, JPEG, GIF, WebP and BMP pictures are read.",
    "Unsuitable file!\nThe picture is damaged or the file is cut short.",
    "Unsuitable file!\nThe picture of %d x %d is too large: it needs %d MB of memory, and at "
    "most %d MB is allowed.",
    "Unsuitable file!\nThe picture is too large: it needs more than %d MB of memory, and at most "
    "%d MB is allowed.",
    "Unsuitable file!\nThe picture of %d x %d is too large: a side may have at most %d pixels.",
    "Unsuitable file!\nThe picture file is too large (at most %d MB).",
    "Unsuitable file!\nThe JPEG picture has too many scans (at most %d).",
};

std::string ClueText(const Notice& n, const Words& w) {
    const char* side = n.isRow ? w.sideLeft : w.sideAbove;
    // Rows name the row first, columns the column.
    const char* lineWord = n.isRow ? w.row : w.column;
    const char* slotWord = n.isRow ? w.column : w.row;
    switch (n.kind) {
    case NoticeKind::ClueGap:
        return Format(w.clueGap, side, lineWord, n.line, slotWord, n.slot);
    case NoticeKind::ClueNumberTooLarge:
        return Format(w.clueNumberTooLarge, side, lineWord, n.line, slotWord, n.slot, n.number);
    case NoticeKind::ClueBadColor:
        return Format(w.clueBadColor, side, lineWord, n.line, slotWord, n.slot, n.number);
    case NoticeKind::ClueSumTooLarge:
        return Format(n.isRow ? w.clueSumTooLargeRow : w.clueSumTooLargeColumn, side, lineWord,
                      n.line, n.number);
    case NoticeKind::ClueTotalsDiffer:
        return Format(w.clueTotalsDiffer, n.number, n.left, n.top);
    default:
        return {};
    }
}

// Why a save failed where the system's text for the error would not tell the user.
std::string SaveReason(const Notice& n, const Words& w) {
    switch (n.cause) {
    case FileCause::Fifo:
        return w.fifo;
    case FileCause::Socket:
        return w.socket;
    case FileCause::NoCacheFolder:
        return w.noCacheFolder;
    case FileCause::CacheCopyFailed:
        return w.cacheCopyFailed + n.folder + ": " + std::strerror(n.error);
    case FileCause::SavedElsewhere:
        return w.savedElsewhere;
    case FileCause::System:
        break;
    }
    return std::strerror(n.error);
}

std::string FileText(const char* what, const std::string& path, const std::string& reason,
                     const Words& w) {
    return std::string(what) + w.fileLine + path + w.reasonLine + reason;
}

} // namespace

std::string NoticeText(const Notice& n, UiLanguage language) {
    const Words& w = language == UiLanguage::English ? ENGLISH : RUSSIAN;
    switch (n.kind) {
    case NoticeKind::None:
        return {};
    case NoticeKind::ClueGap:
    case NoticeKind::ClueNumberTooLarge:
    case NoticeKind::ClueBadColor:
    case NoticeKind::ClueSumTooLarge:
    case NoticeKind::ClueTotalsDiffer:
        return ClueText(n, w);
    case NoticeKind::SolveContradiction:
        return Format(w.contradiction, n.isRow ? w.rowIn : w.columnIn, n.line);
    case NoticeKind::SolveStuck:
        return w.stuck;
    case NoticeKind::Solved:
        return w.solved;
    case NoticeKind::SearchSolvedByPropagation:
        return w.solvedByPropagation;
    case NoticeKind::SearchAllFound:
        return w.allFound;
    case NoticeKind::SearchOneFound:
        return w.oneFound;
    case NoticeKind::SearchNoSolution:
        return w.noSolution;
    case NoticeKind::FileNotCrossword:
        return w.wrongFormat;
    case NoticeKind::FileReadFailed:
        return FileText(w.openFailed, n.path, std::strerror(n.error), w);
    case NoticeKind::FileSaveFailed: {
        std::string text = FileText(w.saveFailed, n.path, SaveReason(n, w), w);
        if (!n.copyPath.empty())
            text += w.copyLine + n.copyPath;
        return text;
    }
    case NoticeKind::SaveRolledBack:
        return w.rolledBack + n.path;
    case NoticeKind::BmpWrongFormat:
        return w.bmpWrongFormat;
    case NoticeKind::BmpNotOnePlane:
        return w.bmpNotOnePlane;
    case NoticeKind::BmpNot16Colors:
        return w.bmpNot16Colors;
    case NoticeKind::BmpCompressed:
        return w.bmpCompressed;
    case NoticeKind::BmpBadSize:
        return w.bmpBadSize;
    case NoticeKind::PictureUnreadable:
        return w.pictureUnreadable;
    case NoticeKind::PictureFormatUnknown:
        return w.pictureFormatUnknown;
    case NoticeKind::PictureDamaged:
        return w.pictureDamaged;
    case NoticeKind::PictureTooLarge:
        if (n.number == 0)
            return Format(w.pictureSideTooLong, n.left, n.top, n.slot);
        if (n.left < 1 || n.top < 1)
            return Format(w.pictureSizeUnknown, n.number - 1, n.slot);
        return Format(w.pictureTooLarge, n.left, n.top, n.number, n.slot);
    case NoticeKind::PictureFileTooLarge:
        return Format(w.pictureFileTooLarge, n.number);
    case NoticeKind::JpegTooManyScans:
        return Format(w.jpegTooManyScans, n.number);
    }
    return {};
}

std::string SolveMessage(const SolveResult& result, UiLanguage language) {
    return NoticeText(SolveNotice(result), language);
}

} // namespace celvo
