#include "messages/notice_texts_cli.h"

namespace celvo {

std::string StartsFromFinishedCellsText(std::string_view command, const std::string& path,
                                        UiLanguage language) {
    const std::string name(command);
    if (language == UiLanguage::English)
        return "the cells of " + path + " already give every clue, so " + name +
               " starts from them; --blank or rate checks the clues alone";
    return "клетки файла " + path + " уже дают все числа, и " + name +
           " начинает с них; одни числа проверяют --blank или rate";
}

std::string StandardInputUnreadableText(UiLanguage language) {
    return language == UiLanguage::English ? "standard input could not be read"
                                           : "не удалось прочитать стандартный ввод";
}

std::string StandardOutputUnwritableText(UiLanguage language) {
    return language == UiLanguage::English ? "standard output could not be written"
                                           : "не удалось записать в стандартный вывод";
}

} // namespace celvo
