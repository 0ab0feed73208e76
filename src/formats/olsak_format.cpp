// The .g text format of Mirek and Petr Olšák's griddler solver (www.olsak.net/grid.html; webpbn
// exports it as "olsak"), as its published files use it:
//
//   Any text: everything before the first line starting with '#' or ':' is a comment.
//   #d                      the colour table; "#t" instead marks a triddler
//      0:   white           the background (white when there is no such line)
//      1:*  black           the default colour of a block written as a bare number
//      r:%  #FF0000  red    any other input character, its printing character, the colour
//   : rows                  the first ':' line; text after the colon is ignored
//   1 1r                    one line a row, blocks separated by white space; a number followed
//                           by an input character has that colour
//                           an empty line (or "0") is a row without blocks
//   : columns               the second ':' line
//   ...
//   : end                   an optional third one; everything after it is ignored
//
// Colours are #RRGGBB or X11 colour names. Triddlers and triangle puzzles are no grids.

#include "formats/format_text.h"
#include "formats/puzzle_content.h"
#include "formats/puzzle_formats.h"
#include "formats/x11_colors.h"

#include <algorithm>
#include <map>

namespace celvo {

namespace {

constexpr COLORREF WHITE = MakeRgb(255, 255, 255);
constexpr COLORREF BLACK = MakeRgb(0, 0, 0);

// The most words an X11 colour name takes ("light goldenrod yellow").
constexpr std::size_t MAX_NAME_WORDS = 3;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The file's lines as bytes: comments may be in any encoding, so nothing is checked here.
std::vector<TextLine> RawLines(const std::vector<std::uint8_t>& bytes) {
    std::vector<TextLine> lines;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back({number++, line});
        start = end + 1;
    }
    return lines;
}

// Block lengths are separated by white space; a comma separates nothing else in the format.
std::vector<std::string_view> BlockWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    auto separator = [](char c) { return IsBlank(c) || c == ','; };
    while (i < text.size()) {
        while (i < text.size() && separator(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !separator(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class COlsakReader {
public:
    explicit COlsakReader(const ReadContext& context) : m_context(context) {}

    bool Read(const std::vector<std::uint8_t>& bytes, Puzzle& puzzle, FormatNotice& error) {
        using Kind = FormatNoticeKind;
        const std::vector<TextLine> lines = RawLines(bytes);
        enum class Part { Comment, Table, Rows, Columns } part = Part::Comment;
        std::vector<TextLine> rowLines, columnLines;
        bool ended = false;
        int firstSpare = 0; // an empty line after 255 columns
        for (const TextLine& line : lines) {
            const std::string_view text = TrimBlanks(line.text);
            const char first = line.text.empty() ? 0 : line.text.front();
            if (part == Part::Comment && first != '#' && first != ':')
                continue;
            // A colour whose input character is '#' or ':' is written "#:" or "::".
            const bool colorLine = part == Part::Table && text.size() > 1 && text[1] == ':' &&
                                   (text[0] == '#' || text[0] == ':');
            if (!colorLine && !text.empty() && text.front() == ':') {
                if (part == Part::Columns) {
                    ended = true;
                    break;
                }
                part = part == Part::Rows ? Part::Columns : Part::Rows;
                continue;
            }
            if (!colorLine && first == '#') {
                const char mark = line.text.size() > 1 ? char(line.text[1] | 0x20) : 0;
                if (mark == 't')
                    return Fail(line.number, Fault(Kind::NotGrid, {"triddler"}), error);
                if (mark == 'd') {
                    if (part != Part::Comment || m_tableSeen)
                        return Fail(line.number, Fault(Kind::OlsakTableMisplaced), error);
                    m_tableSeen = true;
                    part = Part::Table;
                }
                continue; // any other '#' line is a comment
            }
            switch (part) {
            case Part::Comment:
                break;
            case Part::Table:
                if (!text.empty() && !ReadColorLine(text, line.number, error))
                    return false;
                break;
            case Part::Rows:
            case Part::Columns: {
                auto& target = part == Part::Rows ? rowLines : columnLines;
                if (target.size() == std::size_t(MAX_GRID_SIZE)) {
                    // Empty lines may still be the editor's at the end of the file.
                    if (part == Part::Columns && text.empty()) {
                        firstSpare = firstSpare ? firstSpare : line.number;
                        break;
                    }
                    return Fail(firstSpare ? firstSpare : line.number, Fault(Kind::TooManyLines),
                                error);
                }
                target.push_back({line.number, text});
                break;
            }
            }
        }
        // Without an end line the columns run to the end of the file, where text editors leave
        // empty lines that are no columns.
        if (ended && firstSpare)
            return Fail(firstSpare, Fault(Kind::TooManyLines), error);
        if (!ended)
            while (!columnLines.empty() && columnLines.back().text.empty())
                columnLines.pop_back();
        const int lastLine = lines.empty() ? 1 : lines.back().number;
        if (rowLines.empty())
            return Fail(lastLine, Fault(Kind::OlsakNoRows), error);
        if (columnLines.empty())
            return Fail(lastLine, Fault(Kind::OlsakNoColumns), error);

        PuzzleContent content;
        content.width = int(columnLines.size());
        content.height = int(rowLines.size());
        content.hasClues = true;
        MakePalette(content);
        for (auto [source, target] :
             {std::pair{&rowLines, &content.rows}, std::pair{&columnLines, &content.columns}})
            for (const TextLine& line : *source) {
                ClueLine clues;
                if (!ParseLine(line.text, line.number, clues, error))
                    return false;
                target->push_back(std::move(clues));
            }
        return BuildPuzzleOrFail(content, m_context, puzzle, error);
    }

private:
    const ReadContext& m_context;
    bool m_tableSeen = false;
    std::vector<std::string> m_keys; // input characters in table order, '0' and '1' included
    std::map<std::string, COLORREF> m_rgb;
    std::map<std::string, std::uint8_t> m_index;

    bool Fail(int line, FormatNotice what, FormatNotice& error) const {
        error = LineFault(m_context, line, std::move(what));
        return false;
    }

    // "k:P colour comment": the input character, a colon, the printing character (which may be
    // a space), white space, the colour, anything.
    bool ReadColorLine(std::string_view text, int number, FormatNotice& error) {
        using Kind = FormatNoticeKind;
        const std::size_t keyLength = FirstCharLength(text);
        const std::string key(text.substr(0, keyLength));
        const bool digit = keyLength == 1 && IsDigit(key[0]);
        if ((digit && key != "0" && key != "1") || key == "," || text.size() <= keyLength ||
            text[keyLength] != ':')
            return Fail(number, Fault(Kind::OlsakBadTableLine), error);
        std::string_view rest = text.substr(keyLength + 1);
        if (rest.empty())
            return Fail(number, Fault(Kind::OlsakBadTableLine), error);
        if (!IsBlank(rest.front())) {
            // The printing character stands alone; "a:#FF0000" has none.
            const std::size_t printLength = FirstCharLength(rest);
            if (printLength == rest.size() || IsBlank(rest[printLength]))
                rest.remove_prefix(printLength);
        }
        const std::vector<std::string_view> words = SplitWords(rest);
        if (words.empty())
            return Fail(number, Fault(Kind::OlsakBadTableLine), error);
        // Triangles are declared as "/" or "\" with colours like "white/black", glued ones with
        // '<' or '>' opening the comment.
        const bool glued = words.size() > 1 && (words[1].front() == '<' || words[1].front() == '>');
        if (key == "/" || key == "\\" || words[0].find('/') != std::string_view::npos || glued)
            return Fail(number, Fault(Kind::NotGrid, {"triangles"}), error);
        std::optional<COLORREF> rgb;
        if (words[0].front() == '#') {
            if (words[0].size() == 4 || words[0].size() == 7)
                rgb = ParseHexColor(words[0]);
        } else {
            // The longest run of words that names a colour; the rest is the comment.
            for (std::size_t n = std::min(words.size(), MAX_NAME_WORDS); n > 0 && !rgb; --n) {
                std::string name;
                for (std::size_t k = 0; k < n; ++k)
                    name += std::string(words[k]);
                rgb = X11ColorByName(name);
            }
        }
        if (!rgb)
            return Fail(number, Fault(Kind::OlsakUnknownColor, {std::string(words[0])}), error);
        if (m_rgb.count(key))
            return Fail(number, Fault(Kind::ColorTwice, {key}), error);
        const auto colours = std::count_if(m_keys.begin(), m_keys.end(),
                                           [](const std::string& k) { return k != "0"; });
        if (key != "0" && colours == MAX_COLORS - 1)
            return Fail(number, Fault(Kind::OlsakTooManyColors), error);
        m_keys.push_back(key);
        m_rgb[key] = *rgb;
        return true;
    }

    // The background first, then the default colour, then the others in table order; a file
    // without colours is black on white.
    void MakePalette(PuzzleContent& content) {
        content.colors = {m_rgb.count("0") ? m_rgb["0"] : WHITE};
        const bool anyColour = std::any_of(m_keys.begin(), m_keys.end(),
                                           [](const std::string& k) { return k != "0"; });
        if (!anyColour) {
            m_index["1"] = 1;
            content.colors.push_back(BLACK);
            return;
        }
        if (m_rgb.count("1")) {
            m_index["1"] = 1;
            content.colors.push_back(m_rgb["1"]);
        }
        for (const std::string& key : m_keys)
            if (key != "0" && key != "1") {
                m_index[key] = std::uint8_t(content.colors.size());
                content.colors.push_back(m_rgb[key]);
            }
    }

    bool ParseLine(std::string_view text, int number, ClueLine& line, FormatNotice& error) {
        using Kind = FormatNoticeKind;
        const std::vector<std::string_view> words = BlockWords(text);
        if (words.size() == 1 && words[0] == "0")
            return true;
        for (std::string_view word : words) {
            std::size_t digits = 0;
            while (digits < word.size() && IsDigit(word[digits]))
                ++digits;
            const std::string_view count = word.substr(0, digits);
            const std::string_view tag = word.substr(digits);
            int length = 0;
            const NumberStatus status = ParseNumber(count, MAX_RUN_LENGTH, length);
            if (status == NumberStatus::TooLarge)
                return Fail(number, RunTooLong(count), error);
            if (status != NumberStatus::Ok || length == 0 || FirstCharLength(tag) != tag.size())
                return Fail(number, Fault(Kind::NotARun, {std::string(word)}), error);
            const std::string key = tag.empty() ? "1" : std::string(tag);
            const auto found = m_index.find(key);
            if (found == m_index.end()) {
                if (tag.empty())
                    return Fail(number, Fault(Kind::OlsakNoDefaultColor, {std::string(word)}),
                                error);
                return Fail(number, Fault(Kind::OlsakColorUndefined, {key}), error);
            }
            if (line.size() == std::size_t(MAX_GRID_SIZE))
                return Fail(number, TooManyRuns(line.size() + 1), error);
            line.push_back({length, found->second});
        }
        return true;
    }
};

// The input character of palette entry `color` in a written file: '1' the default colour, then
// letters.
std::string WrittenKey(std::size_t color) {
    return color == 1 ? std::string("1") : std::string(1, char('a' + color - 2));
}

class COlsakFormat : public CNamedPuzzleFormat {
public:
    COlsakFormat() : CNamedPuzzleFormat("g", {"g"}, true) {}

    bool Read(const std::vector<std::uint8_t>& bytes, const ReadContext& context, Puzzle& puzzle,
              FormatNotice& fault, std::vector<FormatNotice>&) const override {
        return COlsakReader(context).Read(bytes, puzzle, fault);
    }

    WritePlan Plan(const CCrossword& crossword, const PuzzleInfo& info,
                   CellMeaning cells) const override {
        return PlanFor(crossword, info, cells, {false, false, false, true}, ".g");
    }

    // As the format's own example: the background '0', the default colour '1' written as bare
    // numbers, an empty line for a line without blocks, and an end line, so that empty last
    // columns are not taken for the empty lines editors add.
    std::vector<std::uint8_t> Write(const CCrossword& crossword, const PuzzleInfo& info,
                                    CellMeaning cells) const override {
        const PuzzleContent content = ContentOf(crossword, info, cells);
        std::string out = "#d\n";
        for (std::size_t i = 0; i < content.colors.size(); ++i) {
            std::string color = FormatHexColor(content.colors[i]);
            std::transform(color.begin(), color.end(), color.begin(),
                           [](char c) { return c >= 'a' && c <= 'f' ? char(c - 32) : c; });
            const std::string key = i == 0 ? "0" : WrittenKey(i);
            const char print = i == 0 ? ' ' : i == 1 ? '*' : char(key[0] - 32);
            out += "   " + key + ":" + print + "  #" + color + "\n";
        }
        const auto tag = [](std::uint8_t color) {
            return color == 1 ? std::string() : WrittenKey(color);
        };
        out += ": rows\n" + ClueLinesText(content.rows, " ", tag, "");
        out += ": columns\n" + ClueLinesText(content.columns, " ", tag, "");
        out += ": end\n";
        return std::vector<std::uint8_t>(out.begin(), out.end());
    }
};

} // namespace

const IPuzzleFormat& OlsakFormat() {
    static const COlsakFormat format;
    return format;
}

} // namespace celvo
