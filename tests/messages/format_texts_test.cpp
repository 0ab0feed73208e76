// The exchange formats' notices and the sheet's heading in both languages.

#include "messages/format_texts.h"
#include "notice_fixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace celvo;

namespace {

bool HasCyrillic(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3)
            return true;
    return false;
}

// Every kind has its Russian text and an English one with no Russian left in it and every
// value in its place, wherever the notice stands.
TEST(FormatTexts, EveryNoticeHasAnEnglishTextWithoutRussian) {
    for (int kind = int(FormatNoticeKind::None) + 1; kind <= int(LAST_FORMAT_NOTICE_KIND); ++kind) {
        FormatNotice notice;
        notice.kind = FormatNoticeKind(kind);
        notice.values = {"v1", "v2", "v3", "v4"};
        const std::string russian = FormatNoticeText(notice);
        const std::string english = FormatNoticeText(notice, UiLanguage::English);
        EXPECT_TRUE(HasCyrillic(russian)) << kind << ": " << russian;
        EXPECT_FALSE(english.empty()) << kind;
        EXPECT_FALSE(HasCyrillic(english)) << kind << ": " << english;
        // The same values in both; none dropped by one language only.
        for (const char* value : {"v1", "v2", "v3", "v4"})
            EXPECT_EQ(russian.find(value) == std::string::npos,
                      english.find(value) == std::string::npos)
                << kind << ": " << russian << " / " << english;

        for (bool write : {false, true}) {
            notice.file = "p.xml";
            notice.line = 7;
            notice.element = write ? "" : "count";
            notice.write = write;
            notice.side = FormatSide::Column;
            notice.sideLine = 4;
            const std::string placed = FormatNoticeText(notice, UiLanguage::English);
            EXPECT_FALSE(HasCyrillic(placed)) << placed;
            EXPECT_NE(placed.find("p.xml"), std::string::npos) << placed;
            EXPECT_NE(placed.find("column 4: "), std::string::npos) << placed;
        }
    }
}

TEST(FormatTexts, EnglishNamesTheFileTheLineAndTheElement) {
    FormatNotice fault;
    fault.kind = FormatNoticeKind::NotARun;
    fault.file = "bad.g";
    fault.line = 2;
    fault.values = {"x1"};
    EXPECT_EQ(FormatNoticeText(fault), "Файл «bad.g», строка 2: «x1» не число блока");
    EXPECT_EQ(FormatNoticeText(fault, UiLanguage::English),
              "File “bad.g”, line 2: “x1” is no run's number");
    fault.kind = FormatNoticeKind::XmlColorUndefined;
    fault.element = "count";
    fault.values = {"red"};
    EXPECT_EQ(FormatNoticeText(fault, UiLanguage::English),
              "File “bad.g”, element <count> (line 2): the colour “red” is not defined");
    // A value is written as the file has it, never read as a pattern.
    fault.values = {"%2"};
    EXPECT_EQ(FormatNoticeText(fault), "Файл «bad.g», элемент <count> (строка 2): цвет «%2» не "
                                       "определён");

    FormatNotice several;
    several.kind = FormatNoticeKind::XmlSeveralPuzzles;
    several.values = {"21"};
    EXPECT_EQ(FormatNoticeText(several, UiLanguage::English),
              "The file holds 21 puzzles; the first is open.");
    several.values = {"5"};
    EXPECT_EQ(FormatNoticeText(several), "В файле 5 головоломок; открыта первая.");
    EXPECT_EQ(FormatNoticeText(several, UiLanguage::English),
              "The file holds 5 puzzles; the first is open.");
}

TEST(FormatTexts, LossesTitlesAndTheSolutionHeadingInBothLanguages) {
    const std::vector<FormatLoss> all = {FormatLoss::CrossedNumbers, FormatLoss::Details,
                                         FormatLoss::Picture, FormatLoss::SolvingCells};
    for (FormatLoss loss : all) {
        EXPECT_TRUE(HasCyrillic(FormatLossText(loss)));
        EXPECT_FALSE(HasCyrillic(FormatLossText(loss, UiLanguage::English)));
    }
    EXPECT_EQ(WrittenWithoutText("a.g", {FormatLoss::CrossedNumbers, FormatLoss::Details}),
              "Файл «a.g» записан без того, чего формат не хранит: зачёркнутые числа, название, "
              "автор и авторские права.");
    EXPECT_EQ(WrittenWithoutText("a.g", {FormatLoss::Picture}, UiLanguage::English),
              "The file “a.g” was written without what its format does not keep: the goal "
              "picture.");
    for (const char* key : {"nmg", "xml", "non", "g", "nin"}) {
        EXPECT_TRUE(HasCyrillic(FormatTitle(key))) << key;
        EXPECT_FALSE(HasCyrillic(FormatTitle(key, UiLanguage::English))) << key;
    }
    EXPECT_EQ(FormatTitle("non"), "Головоломки .non");
    EXPECT_EQ(SolutionHeading({}).title, "Решение");
    EXPECT_EQ(SolutionHeading({"Кот", "А", ""}).title, "Кот: решение");
    EXPECT_EQ(SolutionHeading({"Кот", "А", ""}).author, "А");
    EXPECT_EQ(SolutionHeading({}, UiLanguage::English).title, "Solution");
    EXPECT_EQ(SolutionHeading({"Cat", "", ""}, UiLanguage::English).title, "Cat: solution");
}

// The words of every kind, one table a language, with the values in place; the notice names no
// file, so the text is the kind's alone.
struct FormatWorded {
    FormatNoticeKind kind;
    std::vector<std::string> values;
    const char* text;
};

const FormatWorded RUSSIAN_FORMAT_WORDS[] = {
    {FormatNoticeKind::FileTooLarge, {}, "файл больше 16 МБ, Celvo такие не открывает"},
    {FormatNoticeKind::NotCrossword, {}, "Неверный формат файла"},
    {FormatNoticeKind::NotUtf8, {}, "текст не в кодировке UTF-8"},
    {FormatNoticeKind::XmlUnrecognizedTag, {}, "ошибка XML: неизвестная разметка"},
    {FormatNoticeKind::XmlBadMarkup,
     {},
     "ошибка XML: испорченное объявление, комментарий или блок CDATA"},
    {FormatNoticeKind::XmlBadText, {}, "ошибка XML: испорченный текст"},
    {FormatNoticeKind::XmlBadStartTag, {}, "ошибка XML: испорченный открывающий тег"},
    {FormatNoticeKind::XmlBadAttribute, {}, "ошибка XML: испорченный атрибут"},
    {FormatNoticeKind::XmlBadEndTag, {}, "ошибка XML: испорченный закрывающий тег"},
    {FormatNoticeKind::XmlTagMismatch, {}, "ошибка XML: закрывающий тег не тот, что открыт"},
    {FormatNoticeKind::XmlNoElement, {}, "ошибка XML: в документе нет ни одного элемента"},
    {FormatNoticeKind::XmlNotXml, {}, "ошибка XML: это не XML"},
    {FormatNoticeKind::XmlUnsupportedEncoding,
     {"KOI8-R"},
     "кодировка «KOI8-R» не поддерживается: нужны UTF-8, UTF-16 или ISO-8859-1"},
    {FormatNoticeKind::NotGrid,
     {"triddler"},
     "это триддлер (шестиугольная головоломка), а не головоломка-сетка: Celvo открывает только "
     "сетки"},
    {FormatNoticeKind::NotGrid,
     {"triangles"},
     "это головоломка из треугольников, а не головоломка-сетка: Celvo открывает только сетки"},
    {FormatNoticeKind::NotGrid,
     {"hexagon"},
     "это головоломка вида «hexagon», а не головоломка-сетка: Celvo открывает только сетки"},
    {FormatNoticeKind::PuzzleNotInSet,
     {"3", "2"},
     "головоломки 3 в файле нет: в нём 2 головоломки"},
    {FormatNoticeKind::XmlEmptySet, {}, "в наборе нет ни одной головоломки <puzzle>"},
    {FormatNoticeKind::XmlNotWebpbn,
     {},
     "это не головоломка webpbn: ожидался элемент <puzzleset> или <puzzle>"},
    {FormatNoticeKind::XmlBadClueType, {"diagonal"}, "тип чисел «diagonal» не rows и не columns"},
    {FormatNoticeKind::CluesTwice, {"rows"}, "числа «rows» даны дважды"},
    {FormatNoticeKind::XmlCluesOneSide, {}, "даны числа только одной стороны"},
    {FormatNoticeKind::XmlBadSolutionType, {"guess"}, "неизвестный вид решения «guess»"},
    {FormatNoticeKind::XmlNoCluesNorGoal,
     {},
     "в головоломке нет ни чисел <clues>, ни рисунка-ответа <solution>"},
    {FormatNoticeKind::XmlColorWithoutName, {}, "у цвета нет имени (атрибут name)"},
    {FormatNoticeKind::XmlBadColorChar, {"ab"}, "символ цвета «ab» не годится: нужен один знак"},
    {FormatNoticeKind::XmlBadRgb,
     {"ffff"},
     "цвет «ffff» не в виде RGB из 3 или 6 шестнадцатеричных цифр"},
    {FormatNoticeKind::ColorTwice, {"red"}, "цвет «red» определён дважды"},
    {FormatNoticeKind::XmlCharTwice, {"X"}, "символ «X» у двух цветов"},
    {FormatNoticeKind::XmlBackgroundUndefined, {"white"}, "цвет фона «white» не определён"},
    {FormatNoticeKind::XmlTooManyColors,
     {"17"},
     "17 цветов вместе с фоном: Celvo работает не больше чем с 16"},
    {FormatNoticeKind::XmlLineExpected, {}, "ожидался элемент <line>"},
    {FormatNoticeKind::XmlCountExpected, {}, "ожидался элемент <count>"},
    {FormatNoticeKind::XmlBadRunLength, {"x"}, "«x» не длина блока: нужно целое число от 1"},
    {FormatNoticeKind::XmlColorUndefined, {"red"}, "цвет «red» не определён"},
    {FormatNoticeKind::XmlBackgroundRun, {"white"}, "блок цвета фона «white»"},
    {FormatNoticeKind::XmlNoLines, {}, "нет ни одной линии <line>"},
    {FormatNoticeKind::XmlNoImage, {}, "в решении нет изображения <image>"},
    {FormatNoticeKind::XmlImageRowBars, {}, "строка изображения должна стоять между знаками |"},
    {FormatNoticeKind::XmlImageTooManyRows, {}, "больше 255 строк в изображении"},
    {FormatNoticeKind::XmlImageTooManyCells, {}, "больше 255 клеток в строке изображения"},
    {FormatNoticeKind::XmlImageNoBracket, {}, "нет закрывающей скобки ]"},
    {FormatNoticeKind::XmlImageBadChar, {"?"}, "знак «?» не символ цвета"},
    {FormatNoticeKind::XmlImageRowLengths, {}, "строки изображения разной длины"},
    {FormatNoticeKind::XmlImageEmpty, {}, "изображение пусто"},
    {FormatNoticeKind::XmlImageSize,
     {"2", "1", "1", "1"},
     "изображение 2 × 1 не того размера, что числа (1 × 1)"},
    {FormatNoticeKind::TooManyLines, {}, "больше 255 линий: Celvo работает с сетками до 255 × 255"},
    {FormatNoticeKind::RunTooLong,
     {"128", "127"},
     "число 128 больше 127, самого длинного блока, какой хранит Celvo"},
    {FormatNoticeKind::TooManyRuns,
     {"129", "128"},
     "в линии 129 чисел, а Celvo хранит не больше 128"},
    {FormatNoticeKind::NotARun, {"x"}, "«x» не число блока"},
    {FormatNoticeKind::SizeTooLarge, {"256"}, "размер 256: Celvo работает с сетками до 255 клеток"},
    {FormatNoticeKind::NotASize, {"0"}, "«0» не размер сетки"},
    {FormatNoticeKind::NonWidthTwice, {}, "ширина дана дважды"},
    {FormatNoticeKind::NonHeightTwice, {}, "высота дана дважды"},
    {FormatNoticeKind::NonOneNumberAfter, {"width"}, "после «width» нужно одно число"},
    {FormatNoticeKind::NonSizeBefore, {"rows", "height"}, "перед «rows» нужна строка «height»"},
    {FormatNoticeKind::NonFileEnded,
     {"rows", "2", "1"},
     "файл кончился: для «rows» нужно 2 строк чисел, дано 1"},
    {FormatNoticeKind::NonGoalTwice, {}, "рисунок-ответ дан дважды"},
    {FormatNoticeKind::NonGoalEmpty, {}, "рисунок-ответ пуст"},
    {FormatNoticeKind::NonBadColorLine, {}, "строка цвета должна быть вида «color a #rrggbb»"},
    {FormatNoticeKind::HexColorExpected, {"ff0000"}, "цвет «ff0000» не в виде #rrggbb"},
    {FormatNoticeKind::NonNoWidth, {}, "нет строки «width»"},
    {FormatNoticeKind::NonNoHeight, {}, "нет строки «height»"},
    {FormatNoticeKind::NonNoRows, {}, "нет чисел строк «rows»"},
    {FormatNoticeKind::NonNoColumns, {}, "нет чисел столбцов «columns»"},
    {FormatNoticeKind::NonZeroAmongRuns, {}, "блок длиной 0 среди других чисел"},
    {FormatNoticeKind::NonTooManyColors,
     {},
     "больше 15 цветов кроме фона: Celvo работает не больше чем с 16"},
    {FormatNoticeKind::NonGoalCellCount, {"1", "2"}, "в рисунке-ответе 1 клеток, а в сетке 2"},
    {FormatNoticeKind::NonGoalBadChar,
     {"2"},
     "знак «2» в рисунке-ответе: ожидались 0, 1 или буква цвета"},
    {FormatNoticeKind::NonExtraClueLine,
     {"rows", "2"},
     "лишняя строка чисел: для «rows» уже даны все 2"},
    {FormatNoticeKind::OlsakTableMisplaced,
     {},
     "таблица цветов «#d» должна стоять в начале и один раз"},
    {FormatNoticeKind::OlsakNoRows, {}, "нет чисел строк (раздела после первой строки «:»)"},
    {FormatNoticeKind::OlsakNoColumns, {}, "нет чисел столбцов (раздела после второй строки «:»)"},
    {FormatNoticeKind::OlsakBadTableLine,
     {},
     "строка таблицы цветов должна быть вида «a:X цвет»: знак, двоеточие, знак для печати, цвет"},
    {FormatNoticeKind::OlsakTooManyColors,
     {},
     "больше 16 цветов вместе с фоном: Celvo работает не больше чем с 16"},
    {FormatNoticeKind::OlsakColorUndefined, {"z"}, "цвет «z» не задан в таблице цветов"},
    {FormatNoticeKind::OlsakUnknownColor,
     {"#12"},
     "«#12» не цвет: нужен #rrggbb или имя цвета X11"},
    {FormatNoticeKind::OlsakNoDefaultColor,
     {"3"},
     "у блока «3» нет знака цвета, а цвета по умолчанию (строки «1:») в таблице нет"},
    {FormatNoticeKind::NinEmpty, {}, "файл пуст: первой строкой нужны ширина и высота"},
    {FormatNoticeKind::NinSizeLine, {}, "первой строкой нужны ширина и высота, два числа"},
    {FormatNoticeKind::NinFileEnded,
     {"2", "1", "1"},
     "файл кончился: нужно 2 строк чисел рядов и 1 столбцов, дано 1"},
    {FormatNoticeKind::NinExtraLine, {}, "лишняя строка после чисел всех рядов и столбцов"},
    {FormatNoticeKind::GridSize,
     {"0", "3"},
     "сетка 0 × 3: Celvo работает с сетками от 1 до 255 клеток в каждую сторону"},
    {FormatNoticeKind::ColorCount, {"1"}, "1 цветов вместе с фоном: Celvo работает с 2–16 цветами"},
    {FormatNoticeKind::DetailsNotUtf8,
     {},
     "название, автор или авторские права не в кодировке UTF-8"},
    {FormatNoticeKind::GoalSize, {}, "рисунок-ответ не того размера, что сетка"},
    {FormatNoticeKind::GoalColor, {}, "в рисунке-ответе цвет не из палитры"},
    {FormatNoticeKind::SavedSize, {}, "сохранённое решение не того размера, что сетка"},
    {FormatNoticeKind::SavedColor, {}, "в сохранённом решении цвет не из палитры"},
    {FormatNoticeKind::NoCluesNorGoal, {}, "в файле нет ни чисел, ни рисунка-ответа"},
    {FormatNoticeKind::RowCluesCount, {"2", "3"}, "числа даны для 2 строк вместо 3"},
    {FormatNoticeKind::ColumnCluesCount, {"4", "5"}, "числа даны для 4 столбцов вместо 5"},
    {FormatNoticeKind::ClueColor, {}, "цвет числа не из палитры"},
    {FormatNoticeKind::GoalRunTooLong,
     {"200", "127"},
     "в рисунке-ответе блок из 200 клеток, а Celvo хранит блоки не длиннее 127"},
    {FormatNoticeKind::XmlSeveralPuzzles, {"2"}, "В файле 2 головоломки; открыта первая."},
    {FormatNoticeKind::XmlPuzzleOfSet, {"3", "2"}, "В файле 3 головоломки; открыта головоломка 2."},
    {FormatNoticeKind::XmlLeftOut, {"<source>"}, "Не взяты из файла: <source>."},
    {FormatNoticeKind::XmlSavedNotOpened,
     {},
     "Сохранённое в файле решение не открыто: открыт рисунок-ответ."},
    {FormatNoticeKind::XmlPartialCells,
     {},
     "Клетки сохранённого решения, где оставлено несколько цветов на выбор, открыты нерешёнными."},
    {FormatNoticeKind::NonLeftOut, {"catalogue"}, "Не взяты из файла строки: catalogue."},
    {FormatNoticeKind::NonSpareColors,
     {"c"},
     "Цвета букв c в файле не заданы: Celvo выбрал их сам."},
    {FormatNoticeKind::ReadOnlyFormat,
     {".nin"},
     "Celvo только читает формат .nin, записать в нём нельзя"},
    {FormatNoticeKind::RowClueWithoutColor,
     {"1", "1", "webpbn XML"},
     "у числа 1 (строка 1) нет цвета палитры: исправьте его перед сохранением в webpbn XML"},
    {FormatNoticeKind::ColumnClueWithoutColor,
     {"2", "3", ".g"},
     "у числа 2 (столбец 3) нет цвета палитры: исправьте его перед сохранением в .g"},
    {FormatNoticeKind::CellColor, {}, "в клетках есть цвет не из палитры"},
    {FormatNoticeKind::NoBackground,
     {".non"},
     "формат .non не хранит цвет фона, а фон кроссворда не белый"},
};

const FormatWorded ENGLISH_FORMAT_WORDS[] = {
    {FormatNoticeKind::FileTooLarge,
     {},
     "the file is larger than 16 MB, Celvo does not open such files"},
    {FormatNoticeKind::NotCrossword, {}, "Wrong file format"},
    {FormatNoticeKind::NotUtf8, {}, "the text is not in UTF-8"},
    {FormatNoticeKind::XmlUnrecognizedTag, {}, "XML error: unknown markup"},
    {FormatNoticeKind::XmlBadMarkup, {}, "XML error: a broken declaration, comment or CDATA block"},
    {FormatNoticeKind::XmlBadText, {}, "XML error: broken text"},
    {FormatNoticeKind::XmlBadStartTag, {}, "XML error: a broken start tag"},
    {FormatNoticeKind::XmlBadAttribute, {}, "XML error: a broken attribute"},
    {FormatNoticeKind::XmlBadEndTag, {}, "XML error: a broken end tag"},
    {FormatNoticeKind::XmlTagMismatch, {}, "XML error: the end tag does not match the open one"},
    {FormatNoticeKind::XmlNoElement, {}, "XML error: the document has no element"},
    {FormatNoticeKind::XmlNotXml, {}, "XML error: this is not XML"},
    {FormatNoticeKind::XmlUnsupportedEncoding,
     {"KOI8-R"},
     "the encoding “KOI8-R” is not supported: UTF-8, UTF-16 or ISO-8859-1 is needed"},
    {FormatNoticeKind::NotGrid,
     {"triddler"},
     "this is a triddler (a hexagonal puzzle), not a grid puzzle: Celvo opens grids only"},
    {FormatNoticeKind::NotGrid,
     {"triangles"},
     "this is a puzzle of triangles, not a grid puzzle: Celvo opens grids only"},
    {FormatNoticeKind::NotGrid,
     {"hexagon"},
     "this is a puzzle of type “hexagon”, not a grid puzzle: Celvo opens grids only"},
    {FormatNoticeKind::PuzzleNotInSet,
     {"3", "2"},
     "there is no puzzle 3 in the file: it holds 2 puzzles"},
    {FormatNoticeKind::XmlEmptySet, {}, "the set holds no <puzzle>"},
    {FormatNoticeKind::XmlNotWebpbn,
     {},
     "this is no webpbn puzzle: a <puzzleset> or <puzzle> element was expected"},
    {FormatNoticeKind::XmlBadClueType,
     {"diagonal"},
     "the clue type “diagonal” is neither rows nor columns"},
    {FormatNoticeKind::CluesTwice, {"rows"}, "the clues “rows” are given twice"},
    {FormatNoticeKind::XmlCluesOneSide, {}, "clues are given for one side only"},
    {FormatNoticeKind::XmlBadSolutionType, {"guess"}, "unknown solution type “guess”"},
    {FormatNoticeKind::XmlNoCluesNorGoal,
     {},
     "the puzzle has neither <clues> nor a goal picture <solution>"},
    {FormatNoticeKind::XmlColorWithoutName, {}, "a colour has no name (attribute name)"},
    {FormatNoticeKind::XmlBadColorChar,
     {"ab"},
     "the colour character “ab” will not do: one character is needed"},
    {FormatNoticeKind::XmlBadRgb,
     {"ffff"},
     "the colour “ffff” is not RGB in 3 or 6 hexadecimal digits"},
    {FormatNoticeKind::ColorTwice, {"red"}, "the colour “red” is defined twice"},
    {FormatNoticeKind::XmlCharTwice, {"X"}, "two colours have the character “X”"},
    {FormatNoticeKind::XmlBackgroundUndefined,
     {"white"},
     "the background colour “white” is not defined"},
    {FormatNoticeKind::XmlTooManyColors,
     {"17"},
     "17 colours with the background: Celvo works with at most 16"},
    {FormatNoticeKind::XmlLineExpected, {}, "a <line> element was expected"},
    {FormatNoticeKind::XmlCountExpected, {}, "a <count> element was expected"},
    {FormatNoticeKind::XmlBadRunLength,
     {"x"},
     "“x” is no run length: a whole number from 1 is needed"},
    {FormatNoticeKind::XmlColorUndefined, {"red"}, "the colour “red” is not defined"},
    {FormatNoticeKind::XmlBackgroundRun, {"white"}, "a run of the background colour “white”"},
    {FormatNoticeKind::XmlNoLines, {}, "there is no <line>"},
    {FormatNoticeKind::XmlNoImage, {}, "the solution has no <image>"},
    {FormatNoticeKind::XmlImageRowBars, {}, "a row of the image must stand between | characters"},
    {FormatNoticeKind::XmlImageTooManyRows, {}, "more than 255 rows in the image"},
    {FormatNoticeKind::XmlImageTooManyCells, {}, "more than 255 cells in a row of the image"},
    {FormatNoticeKind::XmlImageNoBracket, {}, "no closing bracket ]"},
    {FormatNoticeKind::XmlImageBadChar, {"?"}, "the character “?” is no colour's character"},
    {FormatNoticeKind::XmlImageRowLengths, {}, "the rows of the image differ in length"},
    {FormatNoticeKind::XmlImageEmpty, {}, "the image is empty"},
    {FormatNoticeKind::XmlImageSize,
     {"2", "1", "1", "1"},
     "the image 2 × 1 is not the size of the clues (1 × 1)"},
    {FormatNoticeKind::TooManyLines,
     {},
     "more than 255 lines: Celvo works with grids up to 255 × 255"},
    {FormatNoticeKind::RunTooLong,
     {"128", "127"},
     "the number 128 is larger than 127, the longest run Celvo keeps"},
    {FormatNoticeKind::TooManyRuns,
     {"129", "128"},
     "the line has 129 numbers, and Celvo keeps at most 128"},
    {FormatNoticeKind::NotARun, {"x"}, "“x” is no run's number"},
    {FormatNoticeKind::SizeTooLarge, {"256"}, "size 256: Celvo works with grids up to 255 cells"},
    {FormatNoticeKind::NotASize, {"0"}, "“0” is no grid size"},
    {FormatNoticeKind::NonWidthTwice, {}, "the width is given twice"},
    {FormatNoticeKind::NonHeightTwice, {}, "the height is given twice"},
    {FormatNoticeKind::NonOneNumberAfter, {"width"}, "one number is needed after “width”"},
    {FormatNoticeKind::NonSizeBefore,
     {"rows", "height"},
     "a line “height” is needed before “rows”"},
    {FormatNoticeKind::NonFileEnded,
     {"rows", "2", "1"},
     "the file ended: “rows” needs 2 lines of numbers, 1 given"},
    {FormatNoticeKind::NonGoalTwice, {}, "the goal picture is given twice"},
    {FormatNoticeKind::NonGoalEmpty, {}, "the goal picture is empty"},
    {FormatNoticeKind::NonBadColorLine, {}, "a colour line must read “color a #rrggbb”"},
    {FormatNoticeKind::HexColorExpected, {"ff0000"}, "the colour “ff0000” is not #rrggbb"},
    {FormatNoticeKind::NonNoWidth, {}, "no line “width”"},
    {FormatNoticeKind::NonNoHeight, {}, "no line “height”"},
    {FormatNoticeKind::NonNoRows, {}, "no row clues “rows”"},
    {FormatNoticeKind::NonNoColumns, {}, "no column clues “columns”"},
    {FormatNoticeKind::NonZeroAmongRuns, {}, "a run of length 0 among other numbers"},
    {FormatNoticeKind::NonTooManyColors,
     {},
     "more than 15 colours besides the background: Celvo works with at most 16"},
    {FormatNoticeKind::NonGoalCellCount,
     {"1", "2"},
     "the goal picture has 1 cells, and the grid 2"},
    {FormatNoticeKind::NonGoalBadChar,
     {"2"},
     "the character “2” in the goal picture: 0, 1 or a colour's letter was expected"},
    {FormatNoticeKind::NonExtraClueLine,
     {"rows", "2"},
     "an extra line of numbers: all 2 lines of “rows” are given"},
    {FormatNoticeKind::OlsakTableMisplaced, {}, "the colour table “#d” must come first and once"},
    {FormatNoticeKind::OlsakNoRows, {}, "no row clues (the section after the first “:” line)"},
    {FormatNoticeKind::OlsakNoColumns,
     {},
     "no column clues (the section after the second “:” line)"},
    {FormatNoticeKind::OlsakBadTableLine,
     {},
     "a line of the colour table must read “a:X colour”: a character, a colon, a character for "
     "printing, the colour"},
    {FormatNoticeKind::OlsakTooManyColors,
     {},
     "more than 16 colours with the background: Celvo works with at most 16"},
    {FormatNoticeKind::OlsakColorUndefined, {"z"}, "the colour “z” is not in the colour table"},
    {FormatNoticeKind::OlsakUnknownColor,
     {"#12"},
     "“#12” is no colour: #rrggbb or an X11 colour name is needed"},
    {FormatNoticeKind::OlsakNoDefaultColor,
     {"3"},
     "the block “3” has no colour character, and the table has no default colour (line “1:”)"},
    {FormatNoticeKind::NinEmpty,
     {},
     "the file is empty: the first line must give the width and height"},
    {FormatNoticeKind::NinSizeLine,
     {},
     "the first line must give the width and height, two numbers"},
    {FormatNoticeKind::NinFileEnded,
     {"2", "1", "1"},
     "the file ended: 2 lines of row numbers and 1 of columns are needed, 1 given"},
    {FormatNoticeKind::NinExtraLine, {}, "an extra line after the numbers of all rows and columns"},
    {FormatNoticeKind::GridSize,
     {"0", "3"},
     "grid 0 × 3: Celvo works with grids of 1 to 255 cells each way"},
    {FormatNoticeKind::ColorCount,
     {"1"},
     "1 colours with the background: Celvo works with 2 to 16 colours"},
    {FormatNoticeKind::DetailsNotUtf8, {}, "the title, author or copyright is not in UTF-8"},
    {FormatNoticeKind::GoalSize, {}, "the goal picture is not the size of the grid"},
    {FormatNoticeKind::GoalColor, {}, "the goal picture has a colour outside the palette"},
    {FormatNoticeKind::SavedSize, {}, "the saved solution is not the size of the grid"},
    {FormatNoticeKind::SavedColor, {}, "the saved solution has a colour outside the palette"},
    {FormatNoticeKind::NoCluesNorGoal, {}, "the file has neither clues nor a goal picture"},
    {FormatNoticeKind::RowCluesCount, {"2", "3"}, "clues are given for 2 rows instead of 3"},
    {FormatNoticeKind::ColumnCluesCount, {"4", "5"}, "clues are given for 4 columns instead of 5"},
    {FormatNoticeKind::ClueColor, {}, "a number's colour is outside the palette"},
    {FormatNoticeKind::GoalRunTooLong,
     {"200", "127"},
     "the goal picture has a run of 200 cells, and Celvo keeps runs of at most 127"},
    {FormatNoticeKind::XmlSeveralPuzzles, {"2"}, "The file holds 2 puzzles; the first is open."},
    {FormatNoticeKind::XmlPuzzleOfSet, {"3", "2"}, "The file holds 3 puzzles; puzzle 2 is open."},
    {FormatNoticeKind::XmlLeftOut, {"<source>"}, "Not taken from the file: <source>."},
    {FormatNoticeKind::XmlSavedNotOpened,
     {},
     "The solution saved in the file is not open: the goal picture is."},
    {FormatNoticeKind::XmlPartialCells,
     {},
     "The cells of the saved solution left with a choice of colours are open unsolved."},
    {FormatNoticeKind::NonLeftOut, {"catalogue"}, "Lines not taken from the file: catalogue."},
    {FormatNoticeKind::NonSpareColors,
     {"c"},
     "The colours of the letters c are not given in the file: Celvo chose them."},
    {FormatNoticeKind::ReadOnlyFormat,
     {".nin"},
     "Celvo only reads the format .nin and cannot write it"},
    {FormatNoticeKind::RowClueWithoutColor,
     {"1", "1", "webpbn XML"},
     "the number 1 (row 1) has no colour of the palette: correct it before saving as webpbn XML"},
    {FormatNoticeKind::ColumnClueWithoutColor,
     {"2", "3", ".g"},
     "the number 2 (column 3) has no colour of the palette: correct it before saving as .g"},
    {FormatNoticeKind::CellColor, {}, "the cells have a colour outside the palette"},
    {FormatNoticeKind::NoBackground,
     {".non"},
     "the format .non keeps no background colour, and the crossword's background is not white"},
};

FormatNotice Bare(const FormatWorded& worded) {
    FormatNotice notice;
    notice.kind = worded.kind;
    notice.values = worded.values;
    return notice;
}

TEST(FormatWords, RussianTable) {
    for (const FormatWorded& w : RUSSIAN_FORMAT_WORDS)
        EXPECT_EQ(FormatNoticeText(Bare(w)), w.text) << FormatNoticeKindName(w.kind);
}

TEST(FormatWords, EnglishTable) {
    for (const FormatWorded& w : ENGLISH_FORMAT_WORDS)
        EXPECT_EQ(FormatNoticeText(Bare(w), UiLanguage::English), w.text)
            << FormatNoticeKindName(w.kind);
}

// A kind added without its words in both tables fails here.
TEST(FormatWords, EveryKindIsWordedInBothTables) {
    for (const auto* table : {&RUSSIAN_FORMAT_WORDS, &ENGLISH_FORMAT_WORDS}) {
        std::set<FormatNoticeKind> worded;
        for (const FormatWorded& w : *table)
            worded.insert(w.kind);
        for (int kind = int(FormatNoticeKind::None) + 1; kind <= int(LAST_FORMAT_NOTICE_KIND);
             ++kind)
            EXPECT_TRUE(worded.count(FormatNoticeKind(kind)))
                << FormatNoticeKindName(FormatNoticeKind(kind));
    }
}

FormatNotice Placed(FormatNoticeKind kind, const char* file, int line, const char* element,
                    bool write, FormatSide side, int sideLine, std::vector<std::string> values) {
    FormatNotice notice;
    notice.kind = kind;
    notice.file = file;
    notice.line = line;
    notice.element = element;
    notice.write = write;
    notice.side = side;
    notice.sideLine = sideLine;
    notice.values = std::move(values);
    return notice;
}

// Before the kind's words: the file as a whole, its line, the XML element and its line, a file
// not written, and the row or column of a built puzzle's fault.
TEST(FormatWords, WhereComesBeforeWhatInBothLanguages) {
    const std::pair<FormatNotice, const char*> russian[] = {
        {Placed(FormatNoticeKind::FileTooLarge, "big.non", 0, "", false, FormatSide::None, 0, {}),
         "Файл «big.non»: файл больше 16 МБ, Celvo такие не открывает"},
        {Placed(FormatNoticeKind::NonNoHeight, "bad.non", 1, "", false, FormatSide::None, 0, {}),
         "Файл «bad.non», строка 1: нет строки «height»"},
        {Placed(FormatNoticeKind::XmlNotWebpbn, "p.xml", 2, "nonogram", false, FormatSide::None, 0,
                {}),
         "Файл «p.xml», элемент <nonogram> (строка 2): это не головоломка webpbn: ожидался элемент "
         "<puzzleset> или <puzzle>"},
        {Placed(FormatNoticeKind::ReadOnlyFormat, "a.nin", 0, "", true, FormatSide::None, 0,
                {".nin"}),
         "Файл «a.nin» не записан: Celvo только читает формат .nin, записать в нём нельзя"},
        {Placed(FormatNoticeKind::ClueColor, "p.non", 0, "", false, FormatSide::Row, 3, {}),
         "Файл «p.non»: строка 3: цвет числа не из палитры"},
        {Placed(FormatNoticeKind::ClueColor, "p.xml", 0, "", false, FormatSide::Column, 4, {}),
         "Файл «p.xml»: столбец 4: цвет числа не из палитры"},
        {Placed(FormatNoticeKind::ClueColor, "", 0, "", false, FormatSide::Column, 4, {}),
         "столбец 4: цвет числа не из палитры"},
    };
    for (const auto& [notice, text] : russian)
        EXPECT_EQ(FormatNoticeText(notice), text);
    const std::pair<FormatNotice, const char*> english[] = {
        {Placed(FormatNoticeKind::FileTooLarge, "big.non", 0, "", false, FormatSide::None, 0, {}),
         "File “big.non”: the file is larger than 16 MB, Celvo does not open such files"},
        {Placed(FormatNoticeKind::NonNoHeight, "bad.non", 1, "", false, FormatSide::None, 0, {}),
         "File “bad.non”, line 1: no line “height”"},
        {Placed(FormatNoticeKind::XmlNotWebpbn, "p.xml", 2, "nonogram", false, FormatSide::None, 0,
                {}),
         "File “p.xml”, element <nonogram> (line 2): this is no webpbn puzzle: a <puzzleset> or "
         "<puzzle> element was expected"},
        {Placed(FormatNoticeKind::ReadOnlyFormat, "a.nin", 0, "", true, FormatSide::None, 0,
                {".nin"}),
         "File “a.nin” not written: Celvo only reads the format .nin and cannot write it"},
        {Placed(FormatNoticeKind::ClueColor, "p.non", 0, "", false, FormatSide::Row, 3, {}),
         "File “p.non”: row 3: a number's colour is outside the palette"},
        {Placed(FormatNoticeKind::ClueColor, "p.xml", 0, "", false, FormatSide::Column, 4, {}),
         "File “p.xml”: column 4: a number's colour is outside the palette"},
        {Placed(FormatNoticeKind::ClueColor, "", 0, "", false, FormatSide::Column, 4, {}),
         "column 4: a number's colour is outside the palette"},
    };
    for (const auto& [notice, text] : english)
        EXPECT_EQ(FormatNoticeText(notice, UiLanguage::English), text);
}

TEST(FormatWords, EachLossInBothLanguages) {
    const std::pair<FormatLoss, const char*> russian[] = {
        {FormatLoss::CrossedNumbers, "зачёркнутые числа"},
        {FormatLoss::Details, "название, автор и авторские права"},
        {FormatLoss::Picture, "рисунок-ответ"},
        {FormatLoss::SolvingCells, "закрашенные и зачёркнутые клетки решения"},
    };
    for (const auto& [loss, text] : russian)
        EXPECT_EQ(FormatLossText(loss), text);
    const std::pair<FormatLoss, const char*> english[] = {
        {FormatLoss::CrossedNumbers, "crossed-out numbers"},
        {FormatLoss::Details, "title, author and copyright"},
        {FormatLoss::Picture, "the goal picture"},
        {FormatLoss::SolvingCells, "the filled and crossed cells of the solution"},
    };
    for (const auto& [loss, text] : english)
        EXPECT_EQ(FormatLossText(loss, UiLanguage::English), text);
}

} // namespace
