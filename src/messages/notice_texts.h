#pragma once

#include "messages/ui_language.h"
#include "model/crossword_types.h"
#include "model/notice.h"

#include <string>

namespace celvo {

// The texts of the core's notices, shared by the window and celvo-cli: a translation changes
// them here and nowhere else. UTF-8.
std::string NoticeText(const Notice& notice, UiLanguage language = UiLanguage::Russian);

// The text of SolveNotice(result); empty for a result that shows no message.
std::string SolveMessage(const SolveResult& result, UiLanguage language = UiLanguage::Russian);

// Texts that tests and callers compare with what is shown. Kept exactly as users know them, down
// to the marks: a crossword file refused has no "!" where a picture refused has one (pinned by
// tests/model/crossword_file_test.cpp, tests/app/window_test.cpp, tests/bmp/bmp_import_test.cpp),
// and the search solved by its first propagation has none where "one solution found" has one
// (pinned by tests/solver/solution_search_test.cpp and tests/app/find_all_test.cpp).
inline constexpr const char* WRONG_FORMAT_MESSAGE = "Неверный формат файла";
inline constexpr const char* SOLVED_BY_PROPAGATION_MESSAGE = "Единственное решение найдено";
inline constexpr const char* ALL_SOLUTIONS_FOUND_MESSAGE = "Все решения найдены!";
inline constexpr const char* ONE_SOLUTION_FOUND_MESSAGE = "Единственное решение найдено!";
inline constexpr const char* NO_SOLUTION_MESSAGE = "Этот кроссворд не имеет решений.";
inline constexpr const char* BMP_WRONG_FORMAT_MESSAGE = "Неверный формат файла!";
inline constexpr const char* BMP_NOT_ONE_PLANE_MESSAGE =
    "Неподходящий файл!\nВ изображении должна быть одна плоскость.";
inline constexpr const char* BMP_NOT_16_COLORS_MESSAGE =
    "Неподходящий файл!\nДолжно быть 16 цветов.";
inline constexpr const char* BMP_COMPRESSED_MESSAGE = "Неподходящий файл!\nИзображение сжато.";
inline constexpr const char* BMP_BAD_SIZE_MESSAGE =
    "Неподходящий файл!\nШирина и высота изображения должны быть от 1 до 255 точек.";
inline constexpr const char* PICTURE_UNREADABLE_MESSAGE =
    "Неподходящий файл!\nИзображение не удалось прочитать.";
inline constexpr const char* PICTURE_FORMAT_UNKNOWN_MESSAGE =
    "Неподходящий файл!\nЧитаются только изображения PNG, JPEG, GIF, WebP и BMP.";
inline constexpr const char* PICTURE_DAMAGED_MESSAGE =
    "Неподходящий файл!\nИзображение повреждено или файл обрезан.";

} // namespace celvo
