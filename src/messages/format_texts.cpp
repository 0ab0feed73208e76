#include "messages/format_texts.h"

#include "messages/notice_texts.h"

#include <charconv>

namespace celvo {

namespace {

using Kind = FormatNoticeKind;

// One text in both languages; %1 to %4 are the notice's values in order.
struct Entry {
    Kind kind;
    const char* russian;
    const char* english;
};

// The Russian column keeps every text exactly as users know it, marks and all.
constexpr Entry TEXTS[] = {
    {Kind::FileTooLarge, "файл больше 16 МБ, Celvo такие не открывает",
     "the file is larger than 16 MB, Celvo does not open such files"},
    {Kind::NotCrossword, WRONG_FORMAT_MESSAGE, "Wrong file format"},
    {Kind::NotUtf8, "текст не в кодировке UTF-8", "the text is not in UTF-8"},
    {Kind::XmlUnrecognizedTag, "ошибка XML: неизвестная разметка", "XML error: unknown markup"},
    {Kind::XmlBadMarkup, "ошибка XML: испорченное объявление, комментарий или блок CDATA",
     "XML error: a broken declaration, comment or CDATA block"},
    {Kind::XmlBadText, "ошибка XML: испорченный текст", "XML error: broken text"},
    {Kind::XmlBadStartTag, "ошибка XML: испорченный открывающий тег",
     "XML error: a broken start tag"},
    {Kind::XmlBadAttribute, "ошибка XML: испорченный атрибут", "XML error: a broken attribute"},
    {Kind::XmlBadEndTag, "ошибка XML: испорченный закрывающий тег", "XML error: a broken end tag"},
    {Kind::XmlTagMismatch, "ошибка XML: закрывающий тег не тот, что открыт",
     "XML error: the end tag does not match the open one"},
    {Kind::XmlNoElement, "ошибка XML: в документе нет ни одного элемента",
     "XML error: the document has no element"},
    {Kind::XmlNotXml, "ошибка XML: это не XML", "XML error: this is not XML"},
    {Kind::XmlUnsupportedEncoding,
     "кодировка «%1» не поддерживается: нужны UTF-8, UTF-16 или ISO-8859-1",
     "the encoding “%1” is not supported: UTF-8, UTF-16 or ISO-8859-1 is needed"},
    {Kind::NotGrid, "это %1, а не головоломка-сетка: Celvo открывает только сетки",
     "this is %1, not a grid puzzle: Celvo opens grids only"},
    {Kind::PuzzleNotInSet, "головоломки %1 в файле нет: в нём %2",
     "there is no puzzle %1 in the file: it holds %2"},
    {Kind::XmlEmptySet, "в наборе нет ни одной головоломки <puzzle>", "the set holds no <puzzle>"},
    {Kind::XmlNotWebpbn, "это не головоломка webpbn: ожидался элемент <puzzleset> или <puzzle>",
     "this is no webpbn puzzle: a <puzzleset> or <puzzle> element was expected"},
    {Kind::XmlBadClueType, "тип чисел «%1» не rows и не columns",
     "the clue type “%1” is neither rows nor columns"},
    {Kind::CluesTwice, "числа «%1» даны дважды", "the clues “%1” are given twice"},
    {Kind::XmlCluesOneSide, "даны числа только одной стороны", "clues are given for one side only"},
    {Kind::XmlBadSolutionType, "неизвестный вид решения «%1»", "unknown solution type “%1”"},
    {Kind::XmlNoCluesNorGoal, "в головоломке нет ни чисел <clues>, ни рисунка-ответа <solution>",
     "the puzzle has neither <clues> nor a goal picture <solution>"},
    {Kind::XmlColorWithoutName, "у цвета нет имени (атрибут name)",
     "a colour has no name (attribute name)"},
    {Kind::XmlBadColorChar, "символ цвета «%1» не годится: нужен один знак",
     "the colour character “%1” will not do: one character is needed"},
    {Kind::XmlBadRgb, "цвет «%1» не в виде RGB из 3 или 6 шестнадцатеричных цифр",
     "the colour “%1” is not RGB in 3 or 6 hexadecimal digits"},
    {Kind::ColorTwice, "цвет «%1» определён дважды", "the colour “%1” is defined twice"},
    {Kind::XmlCharTwice, "символ «%1» у двух цветов", "two colours have the character “%1”"},
    {Kind::XmlBackgroundUndefined, "цвет фона «%1» не определён",
     "the background colour “%1” is not defined"},
    {Kind::XmlTooManyColors, "%1 цветов вместе с фоном: Celvo работает не больше чем с 16",
     "%1 colours with the background: Celvo works with at most 16"},
    {Kind::XmlLineExpected, "ожидался элемент <line>", "a <line> element was expected"},
    {Kind::XmlCountExpected, "ожидался элемент <count>", "a <count> element was expected"},
    {Kind::XmlBadRunLength, "«%1» не длина блока: нужно целое число от 1",
     "“%1” is no run length: a whole number from 1 is needed"},
    {Kind::XmlColorUndefined, "цвет «%1» не определён", "the colour “%1” is not defined"},
    {Kind::XmlBackgroundRun, "блок цвета фона «%1»", "a run of the background colour “%1”"},
    {Kind::XmlNoLines, "нет ни одной линии <line>", "there is no <line>"},
    {Kind::XmlNoImage, "в решении нет изображения <image>", "the solution has no <image>"},
    {Kind::XmlImageRowBars, "строка изображения должна стоять между знаками |",
     "a row of the image must stand between | characters"},
    {Kind::XmlImageTooManyRows, "больше 255 строк в изображении",
     "more than 255 rows in the image"},
    {Kind::XmlImageTooManyCells, "больше 255 клеток в строке изображения",
     "more than 255 cells in a row of the image"},
    {Kind::XmlImageNoBracket, "нет закрывающей скобки ]", "no closing bracket ]"},
    {Kind::XmlImageBadChar, "знак «%1» не символ цвета",
     "the character “%1” is no colour's character"},
    {Kind::XmlImageRowLengths, "строки изображения разной длины",
     "the rows of the image differ in length"},
    {Kind::XmlImageEmpty, "изображение пусто", "the image is empty"},
    {Kind::XmlImageSize, "изображение %1 × %2 не того размера, что числа (%3 × %4)",
     "the image %1 × %2 is not the size of the clues (%3 × %4)"},
    {Kind::TooManyLines, "больше 255 линий: Celvo работает с сетками до 255 × 255",
     "more than 255 lines: Celvo works with grids up to 255 × 255"},
    {Kind::RunTooLong, "число %1 больше %2, самого длинного блока, какой хранит Celvo",
     "the number %1 is larger than %2, the longest run Celvo keeps"},
    {Kind::TooManyRuns, "в линии %1 чисел, а Celvo хранит не больше %2",
     "the line has %1 numbers, and Celvo keeps at most %2"},
    {Kind::NotARun, "«%1» не число блока", "“%1” is no run's number"},
    {Kind::SizeTooLarge, "размер %1: Celvo работает с сетками до 255 клеток",
     "size %1: Celvo works with grids up to 255 cells"},
    {Kind::NotASize, "«%1» не размер сетки", "“%1” is no grid size"},
    {Kind::NonWidthTwice, "ширина дана дважды", "the width is given twice"},
    {Kind::NonHeightTwice, "высота дана дважды", "the height is given twice"},
    {Kind::NonOneNumberAfter, "после «%1» нужно одно число", "one number is needed after “%1”"},
    {Kind::NonSizeBefore, "перед «%1» нужна строка «%2»", "a line “%2” is needed before “%1”"},
    {Kind::NonFileEnded, "файл кончился: для «%1» нужно %2 строк чисел, дано %3",
     "the file ended: “%1” needs %2 lines of numbers, %3 given"},
    {Kind::NonGoalTwice, "рисунок-ответ дан дважды", "the goal picture is given twice"},
    {Kind::NonGoalEmpty, "рисунок-ответ пуст", "the goal picture is empty"},
    {Kind::NonBadColorLine, "строка цвета должна быть вида «color a #rrggbb»",
     "a colour line must read “color a #rrggbb”"},
    {Kind::HexColorExpected, "цвет «%1» не в виде #rrggbb", "the colour “%1” is not #rrggbb"},
    {Kind::NonNoWidth, "нет строки «width»", "no line “width”"},
    {Kind::NonNoHeight, "нет строки «height»", "no line “height”"},
    {Kind::NonNoRows, "нет чисел строк «rows»", "no row clues “rows”"},
    {Kind::NonNoColumns, "нет чисел столбцов «columns»", "no column clues “columns”"},
    {Kind::NonZeroAmongRuns, "блок длиной 0 среди других чисел",
     "a run of length 0 among other numbers"},
    {Kind::NonTooManyColors, "больше 15 цветов кроме фона: Celvo работает не больше чем с 16",
     "more than 15 colours besides the background: Celvo works with at most 16"},
    {Kind::NonGoalCellCount, "в рисунке-ответе %1 клеток, а в сетке %2",
     "the goal picture has %1 cells, and the grid %2"},
    {Kind::NonGoalBadChar, "знак «%1» в рисунке-ответе: ожидались 0, 1 или буква цвета",
     "the character “%1” in the goal picture: 0, 1 or a colour's letter was expected"},
    {Kind::NonExtraClueLine, "лишняя строка чисел: для «%1» уже даны все %2",
     "an extra line of numbers: all %2 lines of “%1” are given"},
    {Kind::OlsakTableMisplaced, "таблица цветов «#d» должна стоять в начале и один раз",
     "the colour table “#d” must come first and once"},
    {Kind::OlsakNoRows, "нет чисел строк (раздела после первой строки «:»)",
     "no row clues (the section after the first “:” line)"},
    {Kind::OlsakNoColumns, "нет чисел столбцов (раздела после второй строки «:»)",
     "no column clues (the section after the second “:” line)"},
    {Kind::OlsakBadTableLine,
     "строка таблицы цветов должна быть вида «a:X цвет»: знак, двоеточие, знак для печати, цвет",
     "a line of the colour table must read “a:X colour”: a character, a colon, a character for "
     "printing, the colour"},
    {Kind::OlsakTooManyColors, "больше 16 цветов вместе с фоном: Celvo работает не больше чем с 16",
     "more than 16 colours with the background: Celvo works with at most 16"},
    {Kind::OlsakColorUndefined, "цвет «%1» не задан в таблице цветов",
     "the colour “%1” is not in the colour table"},
    {Kind::OlsakUnknownColor, "«%1» не цвет: нужен #rrggbb или имя цвета X11",
     "“%1” is no colour: #rrggbb or an X11 colour name is needed"},
    {Kind::OlsakNoDefaultColor,
     "у блока «%1» нет знака цвета, а цвета по умолчанию (строки «1:») в таблице нет",
     "the block “%1” has no colour character, and the table has no default colour (line “1:”)"},
    {Kind::NinEmpty, "файл пуст: первой строкой нужны ширина и высота",
     "the file is empty: the first line must give the width and height"},
    {Kind::NinSizeLine, "первой строкой нужны ширина и высота, два числа",
     "the first line must give the width and height, two numbers"},
    {Kind::NinFileEnded, "файл кончился: нужно %1 строк чисел рядов и %2 столбцов, дано %3",
     "the file ended: %1 lines of row numbers and %2 of columns are needed, %3 given"},
    {Kind::NinExtraLine, "лишняя строка после чисел всех рядов и столбцов",
     "an extra line after the numbers of all rows and columns"},
    {Kind::GridSize, "сетка %1 × %2: Celvo работает с сетками от 1 до 255 клеток в каждую сторону",
     "grid %1 × %2: Celvo works with grids of 1 to 255 cells each way"},
    {Kind::ColorCount, "%1 цветов вместе с фоном: Celvo работает с 2–16 цветами",
     "%1 colours with the background: Celvo works with 2 to 16 colours"},
    {Kind::DetailsNotUtf8, "название, автор или авторские права не в кодировке UTF-8",
     "the title, author or copyright is not in UTF-8"},
    {Kind::GoalSize, "рисунок-ответ не того размера, что сетка",
     "the goal picture is not the size of the grid"},
    {Kind::GoalColor, "в рисунке-ответе цвет не из палитры",
     "the goal picture has a colour outside the palette"},
    {Kind::SavedSize, "сохранённое решение не того размера, что сетка",
     "the saved solution is not the size of the grid"},
    {Kind::SavedColor, "в сохранённом решении цвет не из палитры",
     "the saved solution has a colour outside the palette"},
    {Kind::NoCluesNorGoal, "в файле нет ни чисел, ни рисунка-ответа",
     "the file has neither clues nor a goal picture"},
    {Kind::RowCluesCount, "числа даны для %1 строк вместо %2",
     "clues are given for %1 rows instead of %2"},
    {Kind::ColumnCluesCount, "числа даны для %1 столбцов вместо %2",
     "clues are given for %1 columns instead of %2"},
    {Kind::ClueColor, "цвет числа не из палитры", "a number's colour is outside the palette"},
    {Kind::GoalRunTooLong, "в рисунке-ответе блок из %1 клеток, а Celvo хранит блоки не длиннее %2",
     "the goal picture has a run of %1 cells, and Celvo keeps runs of at most %2"},
    {Kind::XmlSeveralPuzzles, "В файле %1; открыта первая.",
     "The file holds %1; the first is open."},
    {Kind::XmlPuzzleOfSet, "В файле %1; открыта головоломка %2.",
     "The file holds %1; puzzle %2 is open."},
    {Kind::XmlLeftOut, "Не взяты из файла: %1.", "Not taken from the file: %1."},
    {Kind::XmlSavedNotOpened, "Сохранённое в файле решение не открыто: открыт рисунок-ответ.",
     "The solution saved in the file is not open: the goal picture is."},
    {Kind::XmlPartialCells,
     "Клетки сохранённого решения, где оставлено несколько цветов на выбор, открыты нерешёнными.",
     "The cells of the saved solution left with a choice of colours are open unsolved."},
    {Kind::NonLeftOut, "Не взяты из файла строки: %1.", "Lines not taken from the file: %1."},
    {Kind::NonSpareColors, "Цвета букв %1 в файле не заданы: Celvo выбрал их сам.",
     "The colours of the letters %1 are not given in the file: Celvo chose them."},
    {Kind::ReadOnlyFormat, "Celvo только читает формат %1, записать в нём нельзя",
     "Celvo only reads the format %1 and cannot write it"},
    {Kind::RowClueWithoutColor,
     "у числа %1 (строка %2) нет цвета палитры: исправьте его перед сохранением в %3",
     "the number %1 (row %2) has no colour of the palette: correct it before saving as %3"},
    {Kind::ColumnClueWithoutColor,
     "у числа %1 (столбец %2) нет цвета палитры: исправьте его перед сохранением в %3",
     "the number %1 (column %2) has no colour of the palette: correct it before saving as %3"},
    {Kind::CellColor, "в клетках есть цвет не из палитры",
     "the cells have a colour outside the palette"},
    {Kind::NoBackground, "формат %1 не хранит цвет фона, а фон кроссворда не белый",
     "the format %1 keeps no background colour, and the crossword's background is not white"},
};

// Where a fault is and the words around the list of losses.
struct PlaceWords {
    const char* file;    // file
    const char* line;    // file, line
    const char* element; // file, element, line
    const char* notWritten;
    const char* row;            // the line before a clue fault of a built puzzle
    const char* column;         //
    const char* writtenWithout; // file, the losses
    const char* losses[5];
};

constexpr PlaceWords RUSSIAN{
    "Файл «%1»: ",
    "Файл «%1», строка %2: ",
    "Файл «%1», элемент <%2> (строка %3): ",
    "Файл «%1» не записан: ",
    "строка %1: ",
    "столбец %1: ",
    "Файл «%1» записан без того, чего формат не хранит: %2.",
    {"зачёркнутые числа", "название, автор и авторские права", "рисунок-ответ",
     "закрашенные и зачёркнутые клетки решения", "части файла, которыми Celvo не пользуется"},
};

constexpr PlaceWords ENGLISH{
    "File “%1”: ",
    "File “%1”, line %2: ",
    "File “%1”, element <%2> (line %3): ",
    "File “%1” not written: ",
    "row %1: ",
    "column %1: ",
    "The file “%1” was written without what its format does not keep: %2.",
    {"crossed-out numbers", "title, author and copyright", "the goal picture",
     "the filled and crossed cells of the solution", "the parts of the file Celvo does not use"},
};

// `pattern` with %1 to %9 replaced by `values` in one pass: a value is never read as a pattern.
std::string Filled(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const std::size_t index = std::size_t(pattern[i + 1] - '1');
            if (index < values.size())
                text += values[index];
            ++i;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

const Entry* Find(Kind kind) {
    for (const Entry& entry : TEXTS)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

// "3 головоломки", "3 puzzles"; the count as the notice has it.
std::string PuzzleCount(const std::string& count, UiLanguage language) {
    std::size_t n = 0;
    std::from_chars(count.data(), count.data() + count.size(), n);
    if (language == UiLanguage::English)
        return count + (n == 1 ? " puzzle" : " puzzles");
    const std::string counted = CountedNoun(n, "головоломка", "головоломки", "головоломок");
    return count + counted.substr(counted.find(' '));
}

// What a puzzle that is no grid is, from the word a reader gives it.
std::string NotGridName(const std::string& what, UiLanguage language) {
    const bool english = language == UiLanguage::English;
    if (what == "triddler")
        return english ? "a triddler (a hexagonal puzzle)" : "триддлер (шестиугольная головоломка)";
    if (what == "triangles")
        return english ? "a puzzle of triangles" : "головоломка из треугольников";
    return Filled(english ? "a puzzle of type “%1”" : "головоломка вида «%1»", {what});
}

std::string JoinedNames(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

} // namespace

std::string FormatNoticeText(const FormatNotice& n, UiLanguage language) {
    const Entry* entry = Find(n.kind);
    if (!entry)
        return {};
    const bool english = language == UiLanguage::English;
    const PlaceWords& w = english ? ENGLISH : RUSSIAN;
    std::vector<std::string> values = n.values;
    if ((n.kind == Kind::XmlSeveralPuzzles || n.kind == Kind::XmlPuzzleOfSet) && !values.empty())
        values[0] = PuzzleCount(values[0], language);
    if (n.kind == Kind::PuzzleNotInSet && values.size() > 1)
        values[1] = PuzzleCount(values[1], language);
    if (n.kind == Kind::NotGrid && !values.empty())
        values[0] = NotGridName(values[0], language);
    std::string text;
    if (!n.file.empty()) {
        if (n.write)
            text = Filled(w.notWritten, {n.file});
        else if (!n.element.empty())
            text = Filled(w.element, {n.file, n.element, std::to_string(n.line)});
        else if (n.line > 0)
            text = Filled(w.line, {n.file, std::to_string(n.line)});
        else
            text = Filled(w.file, {n.file});
    }
    if (n.side != FormatSide::None && n.sideLine > 0)
        text += Filled(n.side == FormatSide::Row ? w.row : w.column, {std::to_string(n.sideLine)});
    return text + Filled(english ? entry->english : entry->russian, values);
}

std::vector<std::string> FormatNoteTexts(const std::vector<FormatNotice>& notes,
                                         UiLanguage language) {
    std::vector<std::string> texts;
    for (const FormatNotice& note : notes)
        texts.push_back(FormatNoticeText(note, language));
    return texts;
}

std::string PuzzleEntryText(std::size_t number, const PuzzleEntry& entry, UiLanguage language) {
    const bool english = language == UiLanguage::English;
    const std::string title =
        entry.info.title.empty() ? (english ? "(untitled)" : "(без названия)") : entry.info.title;
    if (entry.fault.kind != Kind::None) {
        FormatNotice why = entry.fault;
        why.file.clear();
        why.element.clear();
        return Filled(english ? "%1. %2 — cannot be opened: %3" : "%1. %2 — не открывается: %3",
                      {std::to_string(number), title, FormatNoticeText(why, language)});
    }
    const std::string colors =
        english ? std::to_string(entry.colors) + " colours"
                : CountedNoun(std::size_t(entry.colors), "цвет", "цвета", "цветов");
    return Filled("%1. %2 — %3 × %4, %5",
                  {std::to_string(number), title, std::to_string(entry.width),
                   std::to_string(entry.height), colors});
}

PuzzlePickWords PuzzlePickTexts(const std::string& fileName, std::size_t count,
                                UiLanguage language) {
    const std::string puzzles = PuzzleCount(std::to_string(count), language);
    if (language == UiLanguage::English)
        return {"Choose a puzzle",
                Filled("The file “%1” holds %2. Which one to open?", {fileName, puzzles}), "Open",
                "Cancel"};
    return {"Выбор головоломки", Filled("В файле «%1» %2. Какую открыть?", {fileName, puzzles}),
            "Открыть", "Отмена"};
}

std::string FormatTitle(std::string_view key, UiLanguage language) {
    struct Title {
        std::string_view key;
        const char* russian;
        const char* english;
    };
    static constexpr Title TITLES[] = {
        {"nmg", "Кроссворды Celvo", "Celvo crosswords"},
        {"xml", "Головоломки webpbn XML", "webpbn XML puzzles"},
        {"non", "Головоломки .non", ".non puzzles"},
        {"g", "Головоломки Olšák .g", "Olšák .g puzzles"},
        {"nin", "Головоломки .nin", ".nin puzzles"},
    };
    for (const Title& title : TITLES)
        if (title.key == key)
            return language == UiLanguage::English ? title.english : title.russian;
    return std::string(key);
}

std::string FormatLossText(FormatLoss loss, UiLanguage language) {
    const PlaceWords& w = language == UiLanguage::English ? ENGLISH : RUSSIAN;
    return w.losses[std::size_t(loss)];
}

std::string FormatLossList(const std::vector<FormatLoss>& losses, UiLanguage language,
                           const std::vector<std::string>& parts) {
    std::string list;
    for (FormatLoss loss : losses) {
        list += (list.empty() ? "" : ", ") + FormatLossText(loss, language);
        if (loss == FormatLoss::FileParts && !parts.empty())
            list += " (" + JoinedNames(parts) + ")";
    }
    return list;
}

std::string WrittenWithoutText(const std::string& fileName, const std::vector<FormatLoss>& losses,
                               UiLanguage language, const std::vector<std::string>& parts) {
    const PlaceWords& w = language == UiLanguage::English ? ENGLISH : RUSSIAN;
    return Filled(w.writtenWithout, {fileName, FormatLossList(losses, language, parts)});
}

std::string CountedNoun(std::size_t count, std::string_view one, std::string_view few,
                        std::string_view many) {
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    std::string_view noun = many;
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            noun = one;
        else if (last >= 2 && last <= 4)
            noun = few;
    }
    return std::to_string(count) + " " + std::string(noun);
}

PuzzleInfo SolutionHeading(const PuzzleInfo& info, UiLanguage language) {
    const bool english = language == UiLanguage::English;
    PuzzleInfo heading = info;
    if (info.title.empty())
        heading.title = english ? "Solution" : SHEET_SOLUTION_HEADING;
    else
        heading.title = info.title + (english ? ": solution" : SHEET_SOLUTION_SUFFIX);
    return heading;
}

} // namespace celvo
