#include "formats/format_text.h"

#include "formats/puzzle_content.h"

#include <charconv>
#include <cstdio>
#include <map>

namespace celvo {

namespace {

// Length of the UTF-8 sequence starting at `p` (at most `left` bytes), 0 when it is no valid
// sequence: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t Utf8SequenceLength(const std::uint8_t* p, std::size_t left) {
    const std::uint8_t b = p[0];
    if (b < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t min = 0;
    std::uint32_t code = 0;
    if ((b & 0xE0) == 0xC0) {
        length = 2, min = 0x80, code = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, min = 0x800, code = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, code = b & 0x07;
    } else {
        return 0;
    }
    if (length > left)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

bool SplitTextLines(const std::vector<std::uint8_t>& bytes, std::vector<TextLine>& lines,
                    int& badLine) {
    lines.clear();
    const std::uint8_t* data = bytes.data();
    std::size_t size = bytes.size();
    std::size_t pos = 0;
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
        pos = 3;
    int number = 1;
    std::size_t lineStart = pos;
    auto endLine = [&](std::size_t end) {
        std::size_t stop = end;
        if (stop > lineStart && data[stop - 1] == '\r')
            --stop;
        lines.push_back({number, std::string_view(reinterpret_cast<const char*>(data) + lineStart,
                                                  stop - lineStart)});
    };
    while (pos < size) {
        const std::uint8_t b = data[pos];
        if (b == 0) {
            badLine = number;
            return false;
        }
        if (b == '\n') {
            endLine(pos);
            ++number;
            lineStart = ++pos;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(data + pos, size - pos);
        if (length == 0) {
            badLine = number;
            return false;
        }
        pos += length;
    }
    if (lineStart < size)
        endLine(size);
    return true;
}

std::size_t FirstCharLength(std::string_view text) {
    if (text.empty())
        return 0;
    const std::size_t length =
        Utf8SequenceLength(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return length == 0 ? 1 : length;
}

bool IsUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(p + i, text.size() - i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string NormalizedDetail(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == 0x7F) {
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

std::optional<std::uint32_t> HtmlEntityCode(std::string_view name) {
    static const std::map<std::string_view, std::uint32_t> codes = {
        {"amp", '&'},      {"lt", '<'},       {"gt", '>'},        {"quot", '"'},
        {"apos", '\''},    {"nbsp", 0xA0},    {"copy", 0xA9},     {"reg", 0xAE},
        {"deg", 0xB0},     {"laquo", 0xAB},   {"raquo", 0xBB},    {"trade", 0x2122},
        {"ndash", 0x2013}, {"mdash", 0x2014}, {"hellip", 0x2026}, {"agrave", 0xE0},
        {"aacute", 0xE1},  {"auml", 0xE4},    {"ccedil", 0xE7},   {"egrave", 0xE8},
        {"eacute", 0xE9},  {"ouml", 0xF6},    {"uuml", 0xFC},     {"szlig", 0xDF}};
    const auto found = codes.find(name);
    if (found == codes.end())
        return std::nullopt;
    return found->second;
}

namespace {

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The character a reference "&...;" names (`ref` without '&' and ';'), if any.
std::optional<std::uint32_t> ReferencedCode(std::string_view ref) {
    if (ref.size() < 2 || ref[0] != '#')
        return HtmlEntityCode(ref);
    const bool hex = ref[1] == 'x' || ref[1] == 'X';
    const std::string_view digits = ref.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t code = 0;
    for (char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0)
            return std::nullopt;
        code = code * (hex ? 16 : 10) + std::uint32_t(d);
    }
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

} // namespace

std::string DecodeCharacterReferences(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            const std::size_t semi = text.find(';', i);
            if (semi != std::string_view::npos && semi - i <= 12) {
                if (const auto code = ReferencedCode(text.substr(i + 1, semi - i - 1))) {
                    AppendUtf8(out, *code);
                    i = semi;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (IsSpace(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (IsSpace(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

NumberStatus ParseNumber(std::string_view text, int limit, int& value) {
    if (text.empty())
        return NumberStatus::NotANumber;
    for (char c : text)
        if (c < '0' || c > '9')
            return NumberStatus::NotANumber;
    // Leading zeros are harmless; skip them so a long run of them is no overflow.
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    if (text.size() > 9)
        return NumberStatus::TooLarge;
    int parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (parsed > limit)
        return NumberStatus::TooLarge;
    value = parsed;
    return NumberStatus::Ok;
}

std::optional<COLORREF> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6)
        return std::nullopt;
    std::uint8_t digits[6];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits[i] = std::uint8_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            digits[i] = std::uint8_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digits[i] = std::uint8_t(c - 'A' + 10);
        else
            return std::nullopt;
    }
    std::uint8_t rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = text.size() == 3 ? std::uint8_t(digits[i] * 17)
                                  : std::uint8_t(digits[2 * i] * 16 + digits[2 * i + 1]);
    return MakeRgb(rgb[0], rgb[1], rgb[2]);
}

std::string FormatHexColor(COLORREF color) {
    char text[7];
    std::snprintf(text, sizeof text, "%02x%02x%02x", unsigned(color & 0xFF),
                  unsigned((color >> 8) & 0xFF), unsigned((color >> 16) & 0xFF));
    return text;
}

std::string JoinedList(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items)
        list += (list.empty() ? "" : ", ") + item;
    return list;
}

FormatNotice Fault(FormatNoticeKind kind, std::vector<std::string> values) {
    FormatNotice notice;
    notice.kind = kind;
    notice.values = std::move(values);
    return notice;
}

FormatNotice FileFault(const ReadContext& context, FormatNotice what) {
    what.file = context.fileName;
    return what;
}

FormatNotice LineFault(const ReadContext& context, int line, FormatNotice what) {
    what.file = context.fileName;
    what.line = line;
    return what;
}

FormatNotice ElementFault(const ReadContext& context, std::string_view element, int line,
                          FormatNotice what) {
    what.file = context.fileName;
    what.element = std::string(element);
    what.line = line;
    return what;
}

FormatNotice RunTooLong(std::string_view number) {
    return Fault(FormatNoticeKind::RunTooLong,
                 {std::string(number), std::to_string(MAX_RUN_LENGTH)});
}

FormatNotice TooManyRuns(std::size_t count) {
    return Fault(FormatNoticeKind::TooManyRuns,
                 {std::to_string(count), std::to_string(MAX_GRID_SIZE)});
}

} // namespace celvo
