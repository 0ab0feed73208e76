// Faulty files: each reader refuses them with the file's name, the line or XML element, and what
// is wrong.

#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

struct FaultyFile {
    const char* key;
    std::string text;
    std::string message; // the whole message
};

std::ostream& operator<<(std::ostream& out, const FaultyFile& f) {
    return out << f.key << ": " << f.message;
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

std::string XmlColours(int count) {
    std::string out = "<color name='white' char='.'>fff</color>";
    for (int i = 1; i < count; ++i)
        out += "<color name='c" + std::to_string(i) + "' char='" + char('a' + i) + "'>000</color>";
    return out;
}

const std::string XML_CLUES = "<clues type='columns'><line><count>1</count></line></clues>"
                              "<clues type='rows'><line><count>1</count></line></clues>";

std::vector<FaultyFile> FaultyFiles() {
    return {
        {"xml", "<puzzleset><puzzle>\n</puzzleset>",
         "Файл «p.xml», строка 2: ошибка XML: закрывающий тег не тот, что открыт"},
        {"xml", "\n<nonogram/>",
         "Файл «p.xml», элемент <nonogram> (строка 2): это не головоломка webpbn: ожидался "
         "элемент <puzzleset> или <puzzle>"},
        {"xml", "<puzzleset/>",
         "Файл «p.xml», элемент <puzzleset> (строка 1): в наборе нет ни одной головоломки "
         "<puzzle>"},
        {"xml", "<puzzle type='triddler'/>",
         "Файл «p.xml», элемент <puzzle> (строка 1): это триддлер (шестиугольная головоломка), "
         "а не головоломка-сетка: Celvo открывает только сетки"},
        {"xml", "<puzzle>\n<clues type='rows'><line><count>x</count></line></clues></puzzle>",
         "Файл «p.xml», элемент <count> (строка 2): «x» не длина блока: нужно целое число от 1"},
        {"xml", "<puzzle><clues type='rows'><line><count>128</count></line></clues></puzzle>",
         "Файл «p.xml», элемент <count> (строка 1): число 128 больше 127, самого длинного "
         "блока, какой хранит Celvo"},
        {"xml",
         "<puzzle><clues type='rows'><line><count color='red'>1</count></line></clues></puzzle>",
         "Файл «p.xml», элемент <count> (строка 1): цвет «red» не определён"},
        {"xml",
         "<puzzle><clues type='rows'><line><count color='white'>1</count></line></clues></puzzle>",
         "Файл «p.xml», элемент <count> (строка 1): блок цвета фона «white»"},
        {"xml", "<puzzle>" + XmlColours(17) + XML_CLUES + "</puzzle>",
         "Файл «p.xml», элемент <color> (строка 1): 17 цветов вместе с фоном: Celvo работает не "
         "больше чем с 16"},
        {"xml", "<puzzle><color name='paper'>fff</color>" + XML_CLUES + "</puzzle>",
         "Файл «p.xml», элемент <puzzle> (строка 1): цвет фона «white» не определён"},
        {"xml", "<puzzle><color name='white'>ffff</color></puzzle>",
         "Файл «p.xml», элемент <color> (строка 1): цвет «ffff» не в виде RGB из 3 или 6 "
         "шестнадцатеричных цифр"},
        {"xml", "<puzzle><clues type='columns'>" + Repeat("<line/>", 256) + "</clues></puzzle>",
         "Файл «p.xml», элемент <line> (строка 1): больше 255 линий: Celvo работает с сетками до "
         "255 × 255"},
        {"xml", "<puzzle><clues type='rows'><line/></clues></puzzle>",
         "Файл «p.xml», элемент <clues> (строка 1): даны числа только одной стороны"},
        {"xml", "<puzzle><title>t</title></puzzle>",
         "Файл «p.xml», элемент <puzzle> (строка 1): в головоломке нет ни чисел <clues>, ни "
         "рисунка-ответа <solution>"},
        {"xml", "<puzzle><solution><image>\n|X.|\n|X|\n</image></solution></puzzle>",
         "Файл «p.xml», строка 3: строки изображения разной длины"},
        {"xml", "<puzzle><solution><image>\n|X?|\n</image></solution></puzzle>",
         "Файл «p.xml», строка 2: знак «?» не символ цвета"},
        {"xml", "<puzzle>" + XML_CLUES + "<solution><image>|XX|</image></solution></puzzle>",
         "Файл «p.xml», элемент <image> (строка 1): изображение 2 × 1 не того размера, что числа "
         "(1 × 1)"},

        {"non", "height 2\nrows\n1\n1\n", "Файл «p.non», строка 4: нет строки «width»"},
        {"non", "width 256\n",
         "Файл «p.non», строка 1: размер 256: Celvo работает с сетками до 255 клеток"},
        {"non", "width 2\nheight 2\nrows\n1\n",
         "Файл «p.non», строка 4: файл кончился: для «rows» нужно 2 строк чисел, дано 1"},
        {"non", "width 1\nheight 1\nrows\n1,x\n", "Файл «p.non», строка 4: «x» не число блока"},
        {"non", "width 2\nheight 1\nrows\n0,1\n",
         "Файл «p.non», строка 4: блок длиной 0 среди других чисел"},
        {"non", "width 1\nheight 1\nrows\n128\n",
         "Файл «p.non», строка 4: число 128 больше 127, самого длинного блока, какой хранит Celvo"},
        {"non", "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal 1\n",
         "Файл «p.non», строка 8: в рисунке-ответе 1 клеток, а в сетке 2"},
        {"non", "width 1\nheight 1\nrows\n1\ncolumns\n1\ngoal 2\n",
         "Файл «p.non», строка 7: знак «2» в рисунке-ответе: ожидались 0, 1 или буква цвета"},
        {"non", "width 1\nheight 1\ncolor a ff0000\n",
         "Файл «p.non», строка 3: цвет «ff0000» не в виде #rrggbb"},
        {"non", "title \"\xff\"\n", "Файл «p.non», строка 1: текст не в кодировке UTF-8"},
        {"non",
         [] {
             std::string text = "width 1\nheight 1\nrows\n1\ncolumns\n1\n";
             for (char c = 'a'; c <= 'p'; ++c)
                 text += std::string("color ") + c + " #000000\n";
             return text;
         }(),
         "Файл «p.non», строка 1: больше 15 цветов кроме фона: Celvo работает не больше чем с 16"},

        {"g", "#d\n   0:   #FFFFFF   white\n",
         "Файл «p.g», строка 2: нет чисел строк (раздела после первой строки «:»)"},
        {"g", ": rows\n2z\n: columns\n1\n",
         "Файл «p.g», строка 2: цвет «z» не задан в таблице цветов"},
        {"g", ": rows\n3aa\n: columns\n1\n", "Файл «p.g», строка 2: «3aa» не число блока"},
        {"g", "#d\n   a  #000000\n",
         "Файл «p.g», строка 2: строка таблицы цветов должна быть вида «a:X цвет»: знак, "
         "двоеточие, знак для печати, цвет"},
        {"g", ": rows\n" + Repeat("1\n", 256) + ": columns\n1\n",
         "Файл «p.g», строка 257: больше 255 линий: Celvo работает с сетками до 255 × 255"},

        {"nin", "", "Файл «p.nin», строка 1: файл пуст: первой строкой нужны ширина и высота"},
        {"nin", "5\n", "Файл «p.nin», строка 1: первой строкой нужны ширина и высота, два числа"},
        {"nin", "0 3\n", "Файл «p.nin», строка 1: «0» не размер сетки"},
        {"nin", "1 2\n1\n",
         "Файл «p.nin», строка 3: файл кончился: нужно 2 строк чисел рядов и 1 "
         "столбцов, дано 1"},
        {"nin", "1 1\n1\n1\n1\n",
         "Файл «p.nin», строка 4: лишняя строка после чисел всех рядов и столбцов"},
        {"nin", "1 1\n1 x\n", "Файл «p.nin», строка 2: «x» не число блока"},
    };
}

class FaultyFileRefused : public testing::TestWithParam<FaultyFile> {};

TEST_P(FaultyFileRefused, WithWhereAndWhat) {
    const FaultyFile& f = GetParam();
    const std::vector<std::uint8_t> bytes(f.text.begin(), f.text.end());
    Puzzle puzzle;
    FormatNotice error;
    std::vector<FormatNotice> notes;
    EXPECT_FALSE(
        FindFormatByKey(f.key)->Read(bytes, {std::string("p.") + f.key}, puzzle, error, notes));
    EXPECT_EQ(FormatNoticeText(error), f.message);
    EXPECT_EQ(puzzle.crossword, nullptr) << "a refused file changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Readers, FaultyFileRefused, testing::ValuesIn(FaultyFiles()));

} // namespace
