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

std::string StoppedEarlyText(StopCause cause, UiLanguage language) {
    const bool english = language == UiLanguage::English;
    std::string why;
    switch (cause) {
    case StopCause::TimeLimit:
        why = english ? "the time limit (--timeout) ran out" : "истекло время (--timeout)";
        break;
    case StopCause::Interrupt:
        why = english ? "interrupted (SIGINT)" : "прервано (SIGINT)";
        break;
    case StopCause::Terminate:
        why = english ? "terminated (SIGTERM)" : "остановлено (SIGTERM)";
        break;
    }
    return why + (english ? ": the answer above is only what was found so far"
                          : ": выше только то, что найдено до сих пор");
}

std::string SolutionsSoFarText(std::uint64_t solutions, UiLanguage language) {
    return (language == UiLanguage::English ? "solutions found: " : "найдено решений: ") +
           std::to_string(solutions);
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
