#pragma once

#include "formats/format_notice.h"
#include "formats/puzzle_format.h"
#include "formats/puzzle_info.h"
#include "messages/ui_language.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace celvo {

// The texts of the exchange formats' notices and of the printed sheet, shared by the window and
// celvo-cli: a translation changes them here and nowhere else. UTF-8.
//
// The Russian texts are kept exactly as users know them (pinned by tests/formats, tests/cli and
// tests/app/exchange_formats_test.cpp): a reader's fault names the file, then the line or the XML
// element and its line, then what is wrong without a full stop; a note is a sentence of its own.

// The whole text: «Файл «name», строка 3: what» for a reader's fault, «Файл «name» не записан:
// what» for a writer's refusal, the bare text when the notice names no file.
std::string FormatNoticeText(const FormatNotice& notice, UiLanguage language = UiLanguage::Russian);
// The notes of a file read, one sentence each.
std::vector<std::string> FormatNoteTexts(const std::vector<FormatNotice>& notes,
                                         UiLanguage language = UiLanguage::Russian);

// The puzzles of a set to pick from: "2. Title — 20 × 15, 4 цвета", or why one cannot open.
std::string PuzzleEntryText(std::size_t number, const PuzzleEntry& entry,
                            UiLanguage language = UiLanguage::Russian);
// The picker's title and its line above the list (the file's name, how many it holds) and its
// two buttons.
struct PuzzlePickWords {
    std::string title, question, open, cancel;
};
PuzzlePickWords PuzzlePickTexts(const std::string& fileName, std::size_t count,
                                UiLanguage language = UiLanguage::Russian);

// The name of the format `key` names (IPuzzleFormat::Key) as file dialogs and questions show it.
std::string FormatTitle(std::string_view key, UiLanguage language = UiLanguage::Russian);

// What a format writes a crossword without: one item, and the items listed ("a, b").
std::string FormatLossText(FormatLoss loss, UiLanguage language = UiLanguage::Russian);
// `parts` names what FormatLoss::FileParts stands for ("<description>", "catalogue").
std::string FormatLossList(const std::vector<FormatLoss>& losses,
                           UiLanguage language = UiLanguage::Russian,
                           const std::vector<std::string>& parts = {});
// After a file was written without what its format does not hold.
std::string WrittenWithoutText(const std::string& fileName, const std::vector<FormatLoss>& losses,
                               UiLanguage language = UiLanguage::Russian,
                               const std::vector<std::string>& parts = {});

// A count with the Russian noun form that goes with it: 1 головоломка, 3 головоломки, 5
// головоломок.
std::string CountedNoun(std::size_t count, std::string_view one, std::string_view few,
                        std::string_view many);

// The heading of the solution page of a printed sheet: the puzzle's details titled "Решение", or
// the puzzle's title and ": решение".
PuzzleInfo SolutionHeading(const PuzzleInfo& info, UiLanguage language = UiLanguage::Russian);

// Pinned by tests/sheet/sheet_layout_test.cpp and tests/doc/sheet_output_test.cpp.
inline constexpr const char* SHEET_SOLUTION_HEADING = "Решение";
inline constexpr const char* SHEET_SOLUTION_SUFFIX = ": решение";

} // namespace celvo
