#pragma once

#include "formats/format_notice.h"
#include "formats/puzzle_format.h"
#include "model/crossword_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace celvo {

// Small pieces the text readers and writers share: lines with their numbers, numbers, colours,
// and the notices of a reader.

struct TextLine {
    int number = 0;        // from 1
    std::string_view text; // without the line break (LF or CR LF)
};

// Splits a file image into lines, dropping a UTF-8 byte order mark. False, with the line in
// `badLine`, for a NUL byte or text that is not UTF-8 (a text format holds neither).
bool SplitTextLines(const std::vector<std::uint8_t>& bytes, std::vector<TextLine>& lines,
                    int& badLine);

// The bytes of the first character of `text`: its UTF-8 sequence, or its first byte when that
// starts no valid one (a file in another encoding); 0 for an empty text.
std::size_t FirstCharLength(std::string_view text);

// True when `text` is UTF-8 throughout (no overlong forms, surrogates or codes above U+10FFFF).
bool IsUtf8(std::string_view text);

// A detail text as every format keeps it: one line, each run of white space or control
// characters one space, none at either end.
std::string NormalizedDetail(std::string_view text);

// The code point of an HTML named character ("copy", "amp"): the XML five and the few others
// puzzle files use; nullopt for any other name.
std::optional<std::uint32_t> HtmlEntityCode(std::string_view name);
// HTML character references (&#233; &#xE9; and the named ones above) as the characters, each
// read once; anything else stays as written.
std::string DecodeCharacterReferences(std::string_view text);

std::string_view TrimSpaces(std::string_view text);
// Words separated by spaces or tabs.
std::vector<std::string_view> SplitWords(std::string_view text);

// A whole number written in decimal digits only (no sign); TooLarge above `limit`.
enum class NumberStatus { Ok, NotANumber, TooLarge };
NumberStatus ParseNumber(std::string_view text, int limit, int& value);

// "rgb" or "rrggbb" in hexadecimal digits, with or without a leading '#'.
std::optional<COLORREF> ParseHexColor(std::string_view text);
// Six lower-case hexadecimal digits, red first.
std::string FormatHexColor(COLORREF color);

// "a, b, c"
std::string JoinedList(const std::vector<std::string>& items);

// A notice of `kind` with its values, not yet placed in a file.
FormatNotice Fault(FormatNoticeKind kind, std::vector<std::string> values = {});
// A reader's fault placed: in the file as a whole, at a line, or at an XML element and its line.
FormatNotice FileFault(const ReadContext& context, FormatNotice what);
FormatNotice LineFault(const ReadContext& context, int line, FormatNotice what);
FormatNotice ElementFault(const ReadContext& context, std::string_view element, int line,
                          FormatNotice what);

// A run longer than a clue can hold (the number as written) or a line with more numbers than
// slots.
FormatNotice RunTooLong(std::string_view number);
FormatNotice TooManyRuns(std::size_t count);

} // namespace celvo
