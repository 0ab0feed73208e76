// The words of the core's notices, one table a language: every kind once, a clue fault once for
// each side (their words differ), with the values in place. Tests elsewhere compare the notices
// themselves.

#include "messages/notice_texts.h"
#include "notice_fixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace celvo;

namespace {

struct Worded {
    Notice notice;
    std::string text;
};

const std::string PATH = "/home/u/a.nmg";
const std::string CACHE = "/home/u/.cache/celvo";

std::string Reason(int error) {
    return std::strerror(error);
}

// A picture past the budget: its size, the megabytes it needs and those allowed.
Notice TooLarge(int width, int height, int needed, int allowed) {
    Notice notice = Plain(NoticeKind::PictureTooLarge);
    notice.left = width;
    notice.top = height;
    notice.number = needed;
    notice.slot = allowed;
    return notice;
}

Notice Counted(NoticeKind kind, int number) {
    Notice notice = Plain(kind);
    notice.number = number;
    return notice;
}

std::vector<Worded> RussianWords() {
    return {
        {ClueFault(NoticeKind::ClueGap, ROW, 1, 1, 0),
         "Ошибка: Разрыв в числах.\nПоложение: числа слева, строка 1, столбец 1."},
        {ClueFault(NoticeKind::ClueGap, COLUMN, 3, 1, 0),
         "Ошибка: Разрыв в числах.\nПоложение: числа сверху, столбец 3, строка 1."},
        {ClueFault(NoticeKind::ClueNumberTooLarge, ROW, 1, 2, 100),
         "Ошибка: Слишком большое число.\nПоложение: числа слева, строка 1, столбец 2, число 100."},
        {ClueFault(NoticeKind::ClueNumberTooLarge, COLUMN, 2, 1, 127),
         "Ошибка: Слишком большое число.\nПоложение: числа сверху, столбец 2, строка 1, число "
         "127."},
        {ClueFault(NoticeKind::ClueBadColor, ROW, 1, 1, 0),
         "Ошибка: Неверный цвет.\nПоложение: числа слева, строка 1, столбец 1, цвет 0"},
        {ClueFault(NoticeKind::ClueBadColor, COLUMN, 1, 1, 20),
         "Ошибка: Неверный цвет.\nПоложение: числа сверху, столбец 1, строка 1, цвет 20"},
        {ClueFault(NoticeKind::ClueSumTooLarge, ROW, 1, 0, 3),
         "Ошибка: Слишком большая сумма чисел.\nПоложение:  числа слева, строка 1, минимальная "
         "длина строки 3"},
        {ClueFault(NoticeKind::ClueSumTooLarge, COLUMN, 1, 0, 6),
         "Ошибка: Слишком большая сумма чисел.\nПоложение: числа сверху, столбец 1, минимальная "
         "длина столбца 6"},
        {TotalsDiffer(2, 1, 0),
         "Ошибка: Различные суммы чисел для цвета №2.\n Значения: слева - 1, сверху - 0"},
        {Contradiction(ROW, 1), "Ошибка при решении кроссворда в строке 1."},
        {Contradiction(COLUMN, 1), "Ошибка при решении кроссворда в столбце 1."},
        {Plain(NoticeKind::SolveStuck),
         "Больше кроссворд не изменяется.\nВведите дополнительные данные."},
        {Plain(NoticeKind::Solved), "Кроссворд решён!"},
        {Plain(NoticeKind::SearchSolvedByPropagation), "Единственное решение найдено"},
        {Plain(NoticeKind::SearchAllFound), "Все решения найдены!"},
        {Plain(NoticeKind::SearchOneFound), "Единственное решение найдено!"},
        {Plain(NoticeKind::SearchNoSolution), "Этот кроссворд не имеет решений."},
        {Plain(NoticeKind::FileNotCrossword), "Неверный формат файла"},
        {Plain(NoticeKind::BmpWrongFormat), "Неверный формат файла!"},
        {Plain(NoticeKind::BmpNotOnePlane),
         "Неподходящий файл!\nВ изображении должна быть одна плоскость."},
        {Plain(NoticeKind::BmpNot16Colors), "Неподходящий файл!\nДолжно быть 16 цветов."},
        {Plain(NoticeKind::BmpCompressed), "Неподходящий файл!\nИзображение сжато."},
        {Plain(NoticeKind::BmpBadSize),
         "Неподходящий файл!\nШирина и высота изображения должны быть от 1 до 255 точек."},
        {Plain(NoticeKind::PictureUnreadable),
         "Неподходящий файл!\nИзображение не удалось прочитать."},
        {Plain(NoticeKind::PictureFormatUnknown),
         "Неподходящий файл!\nЧитаются только изображения PNG, JPEG, GIF, WebP и BMP."},
        {Plain(NoticeKind::PictureDamaged),
         "Неподходящий файл!\nИзображение повреждено или файл обрезан."},
        {TooLarge(5792, 5792, 174, 96),
         "Неподходящий файл!\nИзображение 5792 × 5792 слишком велико: для него нужно 174 МБ "
         "памяти, а можно не больше 96 МБ."},
        {TooLarge(0, 0, 97, 96),
         "Неподходящий файл!\nИзображение слишком велико: для него нужно больше 96 МБ памяти, а "
         "можно не больше 96 МБ."},
        {TooLarge(70000, 1, 0, 65535),
         "Неподходящий файл!\nИзображение 70000 × 1 слишком велико: сторона может быть не больше "
         "65535 точек."},
        {Counted(NoticeKind::PictureFileTooLarge, 64),
         "Неподходящий файл!\nФайл изображения слишком велик (можно не больше 64 МБ)."},
        {Counted(NoticeKind::JpegTooManyScans, 100),
         "Неподходящий файл!\nВ изображении JPEG слишком много проходов (можно не больше 100)."},
        {ReadFailed(PATH, ENOENT),
         "Ошибка: Не удалось открыть файл.\nФайл: " + PATH + "\nПричина: " + Reason(ENOENT)},
        {SaveFailed(PATH, EACCES),
         "Ошибка: Не удалось сохранить файл.\nФайл: " + PATH + "\nПричина: " + Reason(EACCES)},
        {SaveFailed(PATH, ENXIO, FileCause::Fifo),
         "Ошибка: Не удалось сохранить файл.\nФайл: " + PATH +
             "\nПричина: Это именованный канал (FIFO), из которого никто не читает"},
        {SaveFailed(PATH, ENXIO, FileCause::Socket),
         "Ошибка: Не удалось сохранить файл.\nФайл: " + PATH + "\nПричина: Это сокет, а не файл"},
        {SaveFailed(PATH, ENOENT, FileCause::NoCacheFolder),
         "Ошибка: Не удалось сохранить файл.\nФайл: " + PATH +
             "\nПричина: Нет папки, где можно сохранить копию прежнего содержимого (папка кэша "
             "недоступна)"},
        {SaveFailed(PATH, ENOSPC, FileCause::CacheCopyFailed, CACHE),
         "Ошибка: Не удалось сохранить файл.\nФайл: " + PATH +
             "\nПричина: Не удалось сохранить копию прежнего содержимого в " + CACHE + ": " +
             Reason(ENOSPC)},
        {SaveFailed(PATH, EIO, FileCause::System, "", CACHE + "/1-2.journal"),
         "Ошибка: Не удалось сохранить файл.\nФайл: " + PATH + "\nПричина: " + Reason(EIO) +
             "\nПрежнее содержимое вернётся при следующем открытии файла; оно сохранено в " +
             CACHE + "/1-2.journal"},
        {SaveFailed(PATH, EWOULDBLOCK, FileCause::SavedElsewhere),
         "Ошибка: Не удалось сохранить файл.\nФайл: " + PATH +
             "\nПричина: Этот файл сейчас сохраняет другая программа"},
        {RolledBack(PATH),
         "Сохранение файла было прервано, восстановлено прежнее содержимое: " + PATH},
    };
}

std::vector<Worded> EnglishWords() {
    return {
        {ClueFault(NoticeKind::ClueGap, ROW, 1, 1, 0),
         "Error: A gap in the numbers.\nPosition: numbers left of the rows, row 1, column 1."},
        {ClueFault(NoticeKind::ClueGap, COLUMN, 3, 1, 0),
         "Error: A gap in the numbers.\nPosition: numbers above the columns, column 3, row 1."},
        {ClueFault(NoticeKind::ClueNumberTooLarge, ROW, 1, 2, 100),
         "Error: A number too large.\nPosition: numbers left of the rows, row 1, column 2, number "
         "100."},
        {ClueFault(NoticeKind::ClueNumberTooLarge, COLUMN, 2, 1, 127),
         "Error: A number too large.\nPosition: numbers above the columns, column 2, row 1, number "
         "127."},
        {ClueFault(NoticeKind::ClueBadColor, ROW, 1, 1, 0),
         "Error: A wrong colour.\nPosition: numbers left of the rows, row 1, column 1, colour 0."},
        {ClueFault(NoticeKind::ClueBadColor, COLUMN, 1, 1, 20),
         "Error: A wrong colour.\nPosition: numbers above the columns, column 1, row 1, colour "
         "20."},
        {ClueFault(NoticeKind::ClueSumTooLarge, ROW, 1, 0, 3),
         "Error: The numbers add up to too much.\nPosition: numbers left of the rows, row 1, least "
         "length of the row 3."},
        {ClueFault(NoticeKind::ClueSumTooLarge, COLUMN, 1, 0, 6),
         "Error: The numbers add up to too much.\nPosition: numbers above the columns, column 1, "
         "least length of the column 6."},
        {TotalsDiffer(2, 1, 0),
         "Error: The numbers of colour 2 add up differently.\nTotals: left 1, above 0."},
        {Contradiction(ROW, 1), "Error while solving the crossword in row 1."},
        {Contradiction(COLUMN, 1), "Error while solving the crossword in column 1."},
        {Plain(NoticeKind::SolveStuck), "The crossword changes no further.\nEnter more data."},
        {Plain(NoticeKind::Solved), "The crossword is solved!"},
        {Plain(NoticeKind::SearchSolvedByPropagation), "The only solution found"},
        {Plain(NoticeKind::SearchAllFound), "All solutions found!"},
        {Plain(NoticeKind::SearchOneFound), "The only solution found!"},
        {Plain(NoticeKind::SearchNoSolution), "This crossword has no solution."},
        {Plain(NoticeKind::FileNotCrossword), "Wrong file format"},
        {Plain(NoticeKind::BmpWrongFormat), "Wrong file format!"},
        {Plain(NoticeKind::BmpNotOnePlane), "Unsuitable file!\nThe picture must have one plane."},
        {Plain(NoticeKind::BmpNot16Colors), "Unsuitable file!\nThere must be 16 colours."},
        {Plain(NoticeKind::BmpCompressed), "Unsuitable file!\nThe picture is compressed."},
        {Plain(NoticeKind::BmpBadSize),
         "Unsuitable file!\nThe picture's width and height must be 1 to 255 pixels."},
        {Plain(NoticeKind::PictureUnreadable), "Unsuitable file!\nThe picture could not be read."},
        {Plain(NoticeKind::PictureFormatUnknown),
         "Unsuitable file!\nOnly PNG, JPEG, GIF, WebP and BMP pictures are read."},
        {Plain(NoticeKind::PictureDamaged),
         "Unsuitable file!\nThe picture is damaged or the file is cut short."},
        {TooLarge(5792, 5792, 174, 96),
         "Unsuitable file!\nThe picture of 5792 x 5792 is too large: it needs 174 MB of memory, "
         "and at most 96 MB is allowed."},
        {TooLarge(0, 0, 97, 96),
         "Unsuitable file!\nThe picture is too large: it needs more than 96 MB of memory, and at "
         "most 96 MB is allowed."},
        {TooLarge(70000, 1, 0, 65535),
         "Unsuitable file!\nThe picture of 70000 x 1 is too large: a side may have at most 65535 "
         "pixels."},
        {Counted(NoticeKind::PictureFileTooLarge, 64),
         "Unsuitable file!\nThe picture file is too large (at most 64 MB)."},
        {Counted(NoticeKind::JpegTooManyScans, 100),
         "Unsuitable file!\nThe JPEG picture has too many scans (at most 100)."},
        {ReadFailed(PATH, ENOENT),
         "Error: The file could not be opened.\nFile: " + PATH + "\nReason: " + Reason(ENOENT)},
        {SaveFailed(PATH, EACCES),
         "Error: The file could not be saved.\nFile: " + PATH + "\nReason: " + Reason(EACCES)},
        {SaveFailed(PATH, ENXIO, FileCause::Fifo),
         "Error: The file could not be saved.\nFile: " + PATH +
             "\nReason: It is a named pipe (FIFO) that nobody reads"},
        {SaveFailed(PATH, ENXIO, FileCause::Socket),
         "Error: The file could not be saved.\nFile: " + PATH +
             "\nReason: It is a socket, not a file"},
        {SaveFailed(PATH, ENOENT, FileCause::NoCacheFolder),
         "Error: The file could not be saved.\nFile: " + PATH +
             "\nReason: There is no folder to keep a copy of the old content in (no cache "
             "folder)"},
        {SaveFailed(PATH, ENOSPC, FileCause::CacheCopyFailed, CACHE),
         "Error: The file could not be saved.\nFile: " + PATH +
             "\nReason: A copy of the old content could not be kept in " + CACHE + ": " +
             Reason(ENOSPC)},
        {SaveFailed(PATH, EIO, FileCause::System, "", CACHE + "/1-2.journal"),
         "Error: The file could not be saved.\nFile: " + PATH + "\nReason: " + Reason(EIO) +
             "\nThe old content comes back when the file is next opened; it is kept in " + CACHE +
             "/1-2.journal"},
        {SaveFailed(PATH, EWOULDBLOCK, FileCause::SavedElsewhere),
         "Error: The file could not be saved.\nFile: " + PATH +
             "\nReason: Another program is saving this file right now"},
        {RolledBack(PATH), "A save of the file was cut short; its old content is back: " + PATH},
    };
}

TEST(NoticeWords, RussianTable) {
    for (const Worded& w : RussianWords())
        EXPECT_EQ(NoticeText(w.notice), w.text) << testing::PrintToString(w.notice);
}

TEST(NoticeWords, EnglishTable) {
    for (const Worded& w : EnglishWords())
        EXPECT_EQ(NoticeText(w.notice, UiLanguage::English), w.text)
            << testing::PrintToString(w.notice);
}

// The Solve command's message is its result's notice, and nothing for clues that failed (their
// fault was said already).
TEST(NoticeWords, TheSolveMessageIsTheTextOfItsResultsNotice) {
    EXPECT_EQ(SolveMessage(SolveResult::Contradiction(254, true)),
              "Ошибка при решении кроссворда в строке 255.");
    EXPECT_EQ(SolveMessage(SolveResult::NoLine(SolveResult::STUCK), UiLanguage::English),
              "The crossword changes no further.\nEnter more data.");
    EXPECT_EQ(SolveMessage(SolveResult::NoLine(SolveResult::CLUES_FAILED)), "");
}

// A kind added without its words in both tables fails here.
TEST(NoticeWords, EveryKindIsWordedInBothTables) {
    for (const auto& table : {RussianWords(), EnglishWords()}) {
        std::set<NoticeKind> worded;
        for (const Worded& w : table)
            worded.insert(w.notice.kind);
        for (int kind = int(NoticeKind::None) + 1; kind <= int(NoticeKind::JpegTooManyScans);
             ++kind)
            EXPECT_TRUE(worded.count(NoticeKind(kind))) << NoticeKindName(NoticeKind(kind));
    }
}

} // namespace
