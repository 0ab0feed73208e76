// The .non text format of Steve Simpson's nonogram solvers
// (stevocity.me.uk/nonogram/fmt2, formerly www.comp.lancs.ac.uk/~ss/nonogram/fmt2): "width W",
// "height H", then "rows" and "columns" each followed by one line a rule ("1,2", "0" for none),
// properties such as title, by and copyright, and an optional goal. The common colour extension
// (the nonogram-db FORMAT.md) adds "color a #rrggbb" lines, numbers tagged with their colour letter
// ("3a,1b") and colour letters in the goal, '0' being the background, which is always white.

#include "formats/format_text.h"
#include "formats/puzzle_content.h"
#include "formats/puzzle_formats.h"

#include <algorithm>
#include <map>
#include <set>

namespace celvo {

namespace {

constexpr COLORREF WHITE = MakeRgb(255, 255, 255);
constexpr COLORREF BLACK = MakeRgb(0, 0, 0);

// Colours for letters a file uses without a colour line (the format lets a program choose).
const COLORREF SPARE_COLORS[] = {
    MakeRgb(0, 0, 0),       MakeRgb(255, 0, 0),   MakeRgb(0, 128, 0),    MakeRgb(0, 0, 255),
    MakeRgb(255, 255, 0),   MakeRgb(255, 0, 255), MakeRgb(0, 255, 255),  MakeRgb(128, 0, 0),
    MakeRgb(0, 0, 128),     MakeRgb(128, 128, 0), MakeRgb(128, 0, 128),  MakeRgb(0, 128, 128),
    MakeRgb(128, 128, 128), MakeRgb(255, 165, 0), MakeRgb(192, 192, 192)};

// A string value: quoted or bare, with HTML character references.
std::string DecodeString(std::string_view text) {
    text = TrimSpaces(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return DecodeCharacterReferences(text);
}

std::string EncodeString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '\n' || c == '\r')
            out += ' ';
        else
            out += c;
    }
    return out + "\"";
}

bool IsColorLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// A line of numbers: no key starts with a digit.
bool IsRuleLine(std::string_view text) {
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

class CNonReader {
public:
    explicit CNonReader(const ReadContext& context) : m_context(context) {}

    bool Read(const std::vector<std::uint8_t>& bytes, Puzzle& puzzle, FormatNotice& error,
              std::vector<FormatNotice>& notes) {
        using Kind = FormatNoticeKind;
        std::vector<TextLine> lines;
        int badLine = 0;
        if (!SplitTextLines(bytes, lines, badLine))
            return Fail(badLine, Fault(Kind::NotUtf8), error);

        std::set<std::string> ignored;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view text = TrimSpaces(lines[i].text);
            const int number = lines[i].number;
            if (text.empty())
                continue;
            const std::vector<std::string_view> words = SplitWords(text);
            const std::string_view key = words[0];
            const std::string_view rest = TrimSpaces(text.substr(key.size()));
            if (key == "width" || key == "height" ||
                ((key == "rows" || key == "columns") && words.size() > 1)) {
                const bool isWidth = key == "width" || key == "columns";
                int& size = isWidth ? m_width : m_height;
                if (size != 0)
                    return Fail(number, Fault(isWidth ? Kind::NonWidthTwice : Kind::NonHeightTwice),
                                error);
                if (words.size() != 2)
                    return Fail(number, Fault(Kind::NonOneNumberAfter, {std::string(key)}), error);
                const NumberStatus status = ParseNumber(words[1], MAX_GRID_SIZE, size);
                if (status == NumberStatus::TooLarge)
                    return Fail(number, Fault(Kind::SizeTooLarge, {std::string(words[1])}), error);
                if (status != NumberStatus::Ok || size == 0)
                    return Fail(number, Fault(Kind::NotASize, {std::string(words[1])}), error);
            } else if (key == "rows" || key == "columns") {
                const bool isRows = key == "rows";
                const int count = isRows ? m_height : m_width;
                std::vector<ClueLine>& target = isRows ? m_rows : m_columns;
                bool& seen = isRows ? m_haveRows : m_haveColumns;
                if (seen)
                    return Fail(number, Fault(Kind::CluesTwice, {std::string(key)}), error);
                if (count == 0)
                    return Fail(
                        number,
                        Fault(Kind::NonSizeBefore, {std::string(key), isRows ? "height" : "width"}),
                        error);
                seen = true;
                // Blank lines between rules are ignored; an empty line is written "0".
                while (int(target.size()) < count) {
                    ++i;
                    while (i < lines.size() && TrimSpaces(lines[i].text).empty())
                        ++i;
                    if (i >= lines.size())
                        return Fail(
                            lines.back().number,
                            Fault(Kind::NonFileEnded, {std::string(key), std::to_string(count),
                                                       std::to_string(target.size())}),
                            error);
                    ClueLine line;
                    if (!ParseRule(TrimSpaces(lines[i].text), lines[i].number, line, error))
                        return false;
                    target.push_back(std::move(line));
                }
                // A rule beyond the size given is refused: dropped, the puzzle would differ.
                std::size_t next = i + 1;
                while (next < lines.size() && TrimSpaces(lines[next].text).empty())
                    ++next;
                if (next < lines.size() && IsRuleLine(TrimSpaces(lines[next].text)))
                    return Fail(
                        lines[next].number,
                        Fault(Kind::NonExtraClueLine, {std::string(key), std::to_string(count)}),
                        error);
            } else if (key == "goal") {
                if (!m_goalText.empty())
                    return Fail(number, Fault(Kind::NonGoalTwice), error);
                m_goalText = DecodeString(rest);
                m_goalLine = number;
                // A bare "goal" is followed by the picture, one line a row.
                if (rest.empty()) {
                    if (m_width == 0 || m_height == 0)
                        return Fail(number,
                                    Fault(Kind::NonSizeBefore,
                                          {"goal", m_height == 0 ? "height" : "width"}),
                                    error);
                    for (int row = 0; row < m_height; ++row) {
                        ++i;
                        while (i < lines.size() && TrimSpaces(lines[i].text).empty())
                            ++i;
                        if (i >= lines.size())
                            break;
                        m_goalText += TrimSpaces(lines[i].text);
                    }
                }
                if (m_goalText.empty())
                    return Fail(number, Fault(Kind::NonGoalEmpty), error);
            } else if (key == "color") {
                if (words.size() != 3 || words[1].size() != 1 || !IsColorLetter(words[1][0]))
                    return Fail(number, Fault(Kind::NonBadColorLine), error);
                const auto rgb = ParseHexColor(words[2]);
                if (!rgb || words[2].front() != '#')
                    return Fail(number, Fault(Kind::HexColorExpected, {std::string(words[2])}),
                                error);
                if (m_defined.count(words[1][0]))
                    return Fail(number, Fault(Kind::ColorTwice, {std::string(words[1])}), error);
                m_defined[words[1][0]] = *rgb;
                m_order.push_back(words[1][0]);
            } else if (key == "title") {
                m_info.title = DecodeString(rest);
            } else if (key == "by") {
                m_info.author = DecodeString(rest);
            } else if (key == "copyright") {
                m_info.copyright = DecodeString(rest);
            } else if (key == "maxrule") {
                // Obsolete and of no use: the rules show how long they are.
            } else {
                ignored.insert(std::string(key));
                m_kept.lines.push_back(std::string(text));
            }
        }
        const int lastLine = lines.empty() ? 1 : lines.back().number;
        if (m_width == 0)
            return Fail(lastLine, Fault(Kind::NonNoWidth), error);
        if (m_height == 0)
            return Fail(lastLine, Fault(Kind::NonNoHeight), error);
        if (!m_haveRows)
            return Fail(lastLine, Fault(Kind::NonNoRows), error);
        if (!m_haveColumns)
            return Fail(lastLine, Fault(Kind::NonNoColumns), error);

        PuzzleContent content;
        content.width = m_width;
        content.height = m_height;
        content.hasClues = true;
        content.info = m_info;
        if (!m_kept.lines.empty()) {
            m_kept.format = "non";
            m_kept.names.assign(ignored.begin(), ignored.end());
            content.info.kept = m_kept;
        }
        if (!MakePalette(content, error, notes))
            return false;
        content.rows = std::move(m_rows);
        content.columns = std::move(m_columns);
        if (!m_goalText.empty() && !ReadGoal(content, error))
            return false;
        if (!ignored.empty())
            notes.push_back(
                Fault(Kind::NonLeftOut, {JoinedList({ignored.begin(), ignored.end()})}));
        return BuildPuzzleOrFail(content, m_context, puzzle, error);
    }

private:
    const ReadContext& m_context;
    int m_width = 0, m_height = 0;
    bool m_haveRows = false, m_haveColumns = false;
    // Runs as read: the colour is the letter, 0 for a plain number (the first colour).
    std::vector<ClueLine> m_rows, m_columns;
    std::map<char, COLORREF> m_defined;
    std::vector<char> m_order;       // letters in the order their colour lines came
    std::vector<char> m_usedLetters; // letters in the order of their first use
    std::map<char, std::uint8_t> m_index;
    std::string m_goalText;
    int m_goalLine = 0;
    PuzzleInfo m_info;
    KeptParts m_kept; // property lines Celvo does not use, as written

    bool Fail(int line, FormatNotice what, FormatNotice& error) const {
        error = LineFault(m_context, line, std::move(what));
        return false;
    }

    void UseLetter(char c) {
        if (std::find(m_usedLetters.begin(), m_usedLetters.end(), c) == m_usedLetters.end())
            m_usedLetters.push_back(c);
    }

    bool ParseRule(std::string_view text, int number, ClueLine& line, FormatNotice& error) {
        using Kind = FormatNoticeKind;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t comma = text.find(',', start);
            if (comma == std::string_view::npos)
                comma = text.size();
            std::string_view item = TrimSpaces(text.substr(start, comma - start));
            char letter = 0;
            if (!item.empty() && IsColorLetter(item.back())) {
                letter = item.back();
                item.remove_suffix(1);
            }
            int length = 0;
            const NumberStatus status = ParseNumber(item, MAX_RUN_LENGTH, length);
            if (status == NumberStatus::TooLarge)
                return Fail(number, RunTooLong(item), error);
            if (status != NumberStatus::Ok)
                return Fail(number,
                            Fault(Kind::NotARun,
                                  {std::string(TrimSpaces(text.substr(start, comma - start)))}),
                            error);
            if (length == 0) {
                // "0" alone is a line without runs.
                if (letter != 0 || text.find(',') != std::string_view::npos)
                    return Fail(number, Fault(Kind::NonZeroAmongRuns), error);
                return true;
            }
            if (line.size() == std::size_t(MAX_GRID_SIZE))
                return Fail(number, TooManyRuns(line.size() + 1), error);
            if (letter != 0)
                UseLetter(letter);
            line.push_back({length, std::uint8_t(letter)});
            start = comma + 1;
        }
        return true;
    }

    // Background white, then the colours: the plain ones, those of the colour lines in their
    // order, then letters used without a colour line.
    bool MakePalette(PuzzleContent& content, FormatNotice& error,
                     std::vector<FormatNotice>& notes) {
        using Kind = FormatNoticeKind;
        if (m_goalText.size() > 0)
            for (char c : m_goalText)
                if (IsColorLetter(c))
                    UseLetter(c);
        content.colors = {WHITE};
        bool plainUsed = m_order.empty() && m_usedLetters.empty();
        for (const auto* lines : {&m_rows, &m_columns})
            for (const ClueLine& line : *lines)
                for (const ClueRun& run : line)
                    plainUsed = plainUsed || run.color == 0;
        std::vector<char> letters = m_order;
        std::vector<char> undefined;
        for (char c : m_usedLetters)
            if (!m_defined.count(c)) {
                letters.push_back(c);
                undefined.push_back(c);
            }
        // A plain number is the first colour of the file, or black when there is none.
        if (plainUsed && letters.empty())
            content.colors.push_back(BLACK);
        std::size_t spare = 0;
        for (char c : letters) {
            if (content.colors.size() == std::size_t(MAX_COLORS))
                return Fail(1, Fault(Kind::NonTooManyColors), error);
            m_index[c] = std::uint8_t(content.colors.size());
            content.colors.push_back(m_defined.count(c) ? m_defined[c] : SPARE_COLORS[spare++]);
        }
        if (!undefined.empty())
            notes.push_back(
                Fault(Kind::NonSpareColors, {std::string(undefined.begin(), undefined.end())}));
        for (auto* lines : {&m_rows, &m_columns})
            for (ClueLine& line : *lines)
                for (ClueRun& run : line)
                    run.color = run.color == 0 ? 1 : m_index[char(run.color)];
        return true;
    }

    bool ReadGoal(PuzzleContent& content, FormatNotice& error) {
        using Kind = FormatNoticeKind;
        const std::size_t cells = std::size_t(content.width) * content.height;
        if (m_goalText.size() != cells)
            return Fail(m_goalLine,
                        Fault(Kind::NonGoalCellCount,
                              {std::to_string(m_goalText.size()), std::to_string(cells)}),
                        error);
        content.goal.resize(cells);
        for (std::size_t i = 0; i < cells; ++i) {
            const char c = m_goalText[i];
            if (c == '0')
                content.goal[i] = 0;
            else if (c == '1')
                content.goal[i] = 1;
            else if (IsColorLetter(c))
                content.goal[i] = m_index[c];
            else
                return Fail(m_goalLine, Fault(Kind::NonGoalBadChar, {std::string(1, c)}), error);
        }
        return true;
    }
};

// The classic two-colour form when the colours are black on white, else the colour extension.
bool IsBlackOnWhite(const PuzzleContent& content) {
    return content.colors.size() == 2 && content.colors[0] == WHITE && content.colors[1] == BLACK;
}

class CNonFormat : public CNamedPuzzleFormat {
public:
    CNonFormat() : CNamedPuzzleFormat("non", {"non"}, true) {}

    bool Read(const std::vector<std::uint8_t>& bytes, const ReadContext& context, Puzzle& puzzle,
              FormatNotice& fault, std::vector<FormatNotice>& notes) const override {
        return CNonReader(context).Read(bytes, puzzle, fault, notes);
    }

    WritePlan Plan(const CCrossword& crossword, const PuzzleInfo& info,
                   CellMeaning cells) const override {
        return PlanFor(crossword, info, cells, {true, true, false, false, "non"}, ".non");
    }

    std::vector<std::uint8_t> Write(const CCrossword& crossword, const PuzzleInfo& info,
                                    CellMeaning cells) const override {
        const PuzzleContent content = ContentOf(crossword, info, cells);
        const bool classic = IsBlackOnWhite(content);
        auto letter = [&](std::uint8_t color) {
            return classic ? std::string() : std::string(1, char('a' + color - 1));
        };
        std::string out;
        if (!content.info.title.empty())
            out += "title " + EncodeString(content.info.title) + "\n";
        if (!content.info.author.empty())
            out += "by " + EncodeString(content.info.author) + "\n";
        if (!content.info.copyright.empty())
            out += "copyright " + EncodeString(content.info.copyright) + "\n";
        // What the file held and Celvo does not use goes back as it was.
        if (content.info.kept.format == Key())
            for (const std::string& line : content.info.kept.lines)
                out += line + "\n";
        out += "width " + std::to_string(content.width) + "\n";
        out += "height " + std::to_string(content.height) + "\n";
        if (!classic)
            for (std::size_t i = 1; i < content.colors.size(); ++i)
                out += "color " + letter(std::uint8_t(i)) + " #" +
                       FormatHexColor(content.colors[i]) + "\n";
        out += "\nrows\n" + ClueLinesText(content.rows, ",", letter);
        out += "\ncolumns\n" + ClueLinesText(content.columns, ",", letter);
        if (!content.goal.empty()) {
            out += "\ngoal \"";
            for (std::uint8_t v : content.goal)
                out += v == 0 ? "0" : classic ? "1" : letter(v);
            out += "\"\n";
        }
        return std::vector<std::uint8_t>(out.begin(), out.end());
    }
};

} // namespace

const IPuzzleFormat& NonFormat() {
    static const CNonFormat format;
    return format;
}

} // namespace celvo
