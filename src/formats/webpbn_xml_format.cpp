// The webpbn puzzle XML (Jan Wolter's "XML Format for Paint-by-Number Puzzles",
// webpbn.com/pbn_fmt.html): a <puzzleset> of <puzzle> elements, each with its colours (name,
// character, RGB), the row and column clues as <line>s of <count>s, and solutions as images of
// colour characters: the goal, and a saved solving state where '?' is an unknown cell.

#include "formats/format_text.h"
#include "formats/puzzle_content.h"
#include "formats/puzzle_formats.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace celvo {

namespace {

constexpr unsigned PARSE_OPTIONS =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute;

// The line of a byte offset of the file image, from 1.
int LineAt(const std::vector<std::uint8_t>& bytes, std::ptrdiff_t offset) {
    if (offset < 0)
        return 1;
    const auto end = bytes.begin() + std::min<std::ptrdiff_t>(offset, std::ptrdiff_t(bytes.size()));
    return 1 + int(std::count(bytes.begin(), end, std::uint8_t('\n')));
}

FormatNoticeKind ParseStatusKind(pugi::xml_parse_status status) {
    using Kind = FormatNoticeKind;
    switch (status) {
    case pugi::status_unrecognized_tag:
        return Kind::XmlUnrecognizedTag;
    case pugi::status_bad_pi:
    case pugi::status_bad_comment:
    case pugi::status_bad_cdata:
    case pugi::status_bad_doctype:
        return Kind::XmlBadMarkup;
    case pugi::status_bad_pcdata:
        return Kind::XmlBadText;
    case pugi::status_bad_start_element:
        return Kind::XmlBadStartTag;
    case pugi::status_bad_attribute:
        return Kind::XmlBadAttribute;
    case pugi::status_bad_end_element:
        return Kind::XmlBadEndTag;
    case pugi::status_end_element_mismatch:
        return Kind::XmlTagMismatch;
    case pugi::status_append_invalid_root:
    case pugi::status_no_document_element:
        return Kind::XmlNoElement;
    default:
        return Kind::XmlNotXml;
    }
}

struct XmlColor {
    std::string name;
    std::string symbol; // its character in images (one, UTF-8), empty when it has none
    COLORREF rgb = 0;
};

// The encoding named by the XML declaration, lower case; empty when there is none.
std::string DeclaredEncoding(const std::vector<std::uint8_t>& bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                                std::min<std::size_t>(bytes.size(), 200));
    if (text.rfind("<?xml", 0) != 0)
        return {};
    const std::size_t end = text.find("?>");
    const std::size_t at = text.find("encoding");
    if (end == std::string_view::npos || at == std::string_view::npos || at > end)
        return {};
    const std::size_t open = text.find_first_of("\"'", at);
    if (open == std::string_view::npos || open > end)
        return {};
    const std::size_t close = text.find(text[open], open + 1);
    if (close == std::string_view::npos || close > end)
        return {};
    std::string name(text.substr(open + 1, close - open - 1));
    for (char& c : name)
        c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    return name;
}

// `bytes` with each reference to an HTML entity the XML parser does not know ("&copy;") written
// as its number ("&#169;"); references the parser reads itself stay as they are. Lengths shift,
// so the image must not be used for offsets; lines stay where they were.
std::vector<std::uint8_t> WithNumericEntities(const std::vector<std::uint8_t>& bytes) {
    static const std::string_view xmlOwn[] = {"amp", "lt", "gt", "quot", "apos"};
    std::vector<std::uint8_t> out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '&') {
            std::size_t end = i + 1;
            while (end < bytes.size() && end - i <= 8 &&
                   ((bytes[end] >= 'a' && bytes[end] <= 'z') ||
                    (bytes[end] >= 'A' && bytes[end] <= 'Z')))
                ++end;
            if (end < bytes.size() && bytes[end] == ';' && end > i + 1) {
                const std::string_view name(reinterpret_cast<const char*>(bytes.data()) + i + 1,
                                            end - i - 1);
                const auto code = HtmlEntityCode(name);
                if (code &&
                    std::find(std::begin(xmlOwn), std::end(xmlOwn), name) == std::end(xmlOwn)) {
                    const std::string number = "&#" + std::to_string(*code) + ";";
                    out.insert(out.end(), number.begin(), number.end());
                    i = end;
                    continue;
                }
            }
        }
        out.push_back(bytes[i]);
    }
    return out;
}

class CXmlReader {
public:
    CXmlReader(const std::vector<std::uint8_t>& bytes, const ReadContext& context)
        : m_bytes(bytes), m_context(context) {}

    // Parses the file and finds its puzzles; false with the fault when it is no webpbn file.
    bool Parse(FormatNotice& error) {
        pugi::xml_encoding encoding = pugi::encoding_auto;
        if (const std::string declared = DeclaredEncoding(m_bytes); !declared.empty()) {
            if (declared == "iso-8859-1" || declared == "latin1" || declared == "latin-1")
                encoding = pugi::encoding_latin1;
            else if (declared != "utf-8" && declared != "utf8" && declared != "us-ascii" &&
                     declared != "ascii" && declared.rfind("utf-16", 0) != 0)
                return FailLine(1, Fault(Kind::XmlUnsupportedEncoding, {declared}), error);
        }
        // Files written against the format's DTD use its HTML entities (&copy;), which an XML
        // parser without the DTD leaves as they stand: they become numeric references first.
        // Only a file of bytes (UTF-8, Latin-1) is rewritten; UTF-16 and UTF-32 are read as they
        // are.
        const bool wide = m_bytes.size() >= 2 && (m_bytes[0] == 0 || m_bytes[1] == 0 ||
                                                  (m_bytes[0] == 0xFE && m_bytes[1] == 0xFF) ||
                                                  (m_bytes[0] == 0xFF && m_bytes[1] == 0xFE));
        m_text = wide ? m_bytes : WithNumericEntities(m_bytes);
        const pugi::xml_parse_result parsed =
            m_doc.load_buffer(m_text.data(), m_text.size(), PARSE_OPTIONS, encoding);
        if (!parsed) {
            error = LineFault(m_context, LineAt(m_text, parsed.offset),
                              Fault(ParseStatusKind(parsed.status)));
            return false;
        }
        pugi::xml_node root = m_doc.document_element();
        if (std::string_view(root.name()) == "puzzle") {
            m_puzzles.push_back(root);
        } else if (std::string_view(root.name()) == "puzzleset") {
            for (pugi::xml_node p : root.children("puzzle"))
                m_puzzles.push_back(p);
            if (m_puzzles.empty())
                return Fail(root, Fault(Kind::XmlEmptySet), error);
        } else {
            return Fail(root, Fault(Kind::XmlNotWebpbn), error);
        }
        return true;
    }

    bool Read(Puzzle& puzzle, FormatNotice& error, std::vector<FormatNotice>& notes) {
        if (!Parse(error))
            return false;
        const std::size_t index = m_context.puzzleIndex;
        if (index >= m_puzzles.size()) {
            error = FileFault(m_context,
                              Fault(Kind::PuzzleNotInSet,
                                    {std::to_string(index + 1), std::to_string(m_puzzles.size())}));
            return false;
        }
        if (m_puzzles.size() > 1 && index == 0)
            notes.push_back(Fault(Kind::XmlSeveralPuzzles, {std::to_string(m_puzzles.size())}));
        else if (m_puzzles.size() > 1)
            notes.push_back(Fault(Kind::XmlPuzzleOfSet,
                                  {std::to_string(m_puzzles.size()), std::to_string(index + 1)}));
        if (!ReadOne(m_puzzles[index], puzzle, error, notes))
            return false;
        puzzle.puzzlesInFile = m_puzzles.size();
        return true;
    }

    bool List(std::vector<PuzzleEntry>& entries, FormatNotice& error) {
        m_listing = true;
        if (!Parse(error))
            return false;
        entries.clear();
        for (pugi::xml_node p : m_puzzles) {
            Puzzle puzzle;
            FormatNotice fault;
            std::vector<FormatNotice> notes;
            if (ReadOne(p, puzzle, fault, notes)) {
                entries.push_back(EntryOf(puzzle));
            } else {
                PuzzleEntry entry;
                entry.info.title = NormalizedDetail(Text(p.child("title")));
                entry.fault = std::move(fault);
                entries.push_back(std::move(entry));
            }
        }
        return true;
    }

private:
    const std::vector<std::uint8_t>& m_bytes;
    const ReadContext& m_context;
    std::vector<std::uint8_t> m_text; // what the parser reads: its offsets count in here
    pugi::xml_document m_doc;
    std::vector<pugi::xml_node> m_puzzles;
    bool m_listing = false;         // a listing keeps nothing
    std::vector<XmlColor> m_colors; // the background first
    std::map<std::string, std::uint8_t> m_byName;

    using Kind = FormatNoticeKind;

    FormatNotice Problem(pugi::xml_node node, FormatNotice what) const {
        return ElementFault(m_context, node.name(), LineAt(m_text, node.offset_debug()),
                            std::move(what));
    }
    bool Fail(pugi::xml_node node, FormatNotice what, FormatNotice& error) const {
        error = Problem(node, std::move(what));
        return false;
    }

    static std::string Text(pugi::xml_node node) {
        return std::string(TrimText(node.child_value()));
    }
    static std::string_view TrimText(std::string_view text) {
        while (!text.empty() &&
               std::string_view(" \t\r\n").find(text.front()) != std::string_view::npos)
            text.remove_prefix(1);
        while (!text.empty() &&
               std::string_view(" \t\r\n").find(text.back()) != std::string_view::npos)
            text.remove_suffix(1);
        return text;
    }

    bool ReadOne(pugi::xml_node p, Puzzle& puzzle, FormatNotice& error,
                 std::vector<FormatNotice>& notes) {
        PuzzleContent content;
        if (!ReadPuzzle(p, content, error, notes))
            return false;
        if (FormatNotice fault = BuildPuzzle(content, puzzle); fault.kind != Kind::None) {
            error = Problem(p, std::move(fault));
            return false;
        }
        return true;
    }

    bool ReadPuzzle(pugi::xml_node p, PuzzleContent& content, FormatNotice& error,
                    std::vector<FormatNotice>& notes) {
        const std::string type = p.attribute("type").as_string("grid");
        if (type != "grid")
            return Fail(p, Fault(Kind::NotGrid, {type}), error);
        content.info.title = Text(p.child("title"));
        content.info.author = Text(p.child("author"));
        content.info.copyright = Text(p.child("copyright"));

        std::vector<std::string> leftOut;
        for (const char* name : {"description", "note", "source", "id", "authorid"})
            if (p.child(name))
                leftOut.push_back(std::string("<") + name + ">");
        if (!leftOut.empty())
            notes.push_back(Fault(Kind::XmlLeftOut, {JoinedList(leftOut)}));
        KeepUnused(p, content.info.kept);

        if (!ReadColors(p, error))
            return false;
        content.colors.clear();
        for (const XmlColor& c : m_colors)
            content.colors.push_back(c.rgb);

        pugi::xml_node rows, columns;
        for (pugi::xml_node clues : p.children("clues")) {
            const std::string kind = clues.attribute("type").as_string();
            pugi::xml_node* slot = kind == "rows" ? &rows : kind == "columns" ? &columns : nullptr;
            if (!slot)
                return Fail(clues, Fault(Kind::XmlBadClueType, {kind}), error);
            if (*slot)
                return Fail(clues, Fault(Kind::CluesTwice, {kind}), error);
            *slot = clues;
        }
        const std::string defaultName = p.attribute("defaultcolor").as_string("black");
        if (rows && !ReadClueLines(rows, defaultName, content.rows, error))
            return false;
        if (columns && !ReadClueLines(columns, defaultName, content.columns, error))
            return false;
        if (bool(rows) != bool(columns))
            return Fail(rows ? rows : columns, Fault(Kind::XmlCluesOneSide), error);
        content.hasClues = bool(rows);
        content.height = int(content.rows.size());
        content.width = int(content.columns.size());

        pugi::xml_node goal, saved;
        for (pugi::xml_node s : p.children("solution")) {
            const std::string kind = s.attribute("type").as_string("goal");
            if (kind == "goal" || kind == "solution") {
                // A puzzle may list several solutions; the goal is the first one.
                if (!goal || (std::string(goal.attribute("type").as_string("goal")) == "solution" &&
                              kind == "goal"))
                    goal = s;
            } else if (kind == "saved") {
                if (!saved)
                    saved = s;
            } else {
                return Fail(s, Fault(Kind::XmlBadSolutionType, {kind}), error);
            }
        }
        if (goal && !ReadImage(goal, false, content, content.goal, error, notes))
            return false;
        if (saved) {
            if (goal) {
                notes.push_back(Fault(Kind::XmlSavedNotOpened));
            } else if (!ReadImage(saved, true, content, content.saved, error, notes)) {
                return false;
            }
        }
        if (!content.hasClues && !goal)
            return Fail(p, Fault(Kind::XmlNoCluesNorGoal), error);
        // Solutions not opened are lost on any save: the user is told so then.
        for (pugi::xml_node s : p.children("solution"))
            if (s != goal && (s != saved || goal)) {
                const std::string shown = std::string("<solution type=\"") +
                                          s.attribute("type").as_string("goal") + "\">";
                auto& unkept = content.info.kept.unkept;
                if (std::find(unkept.begin(), unkept.end(), shown) == unkept.end())
                    unkept.push_back(shown);
            }
        return true;
    }

    // What the puzzle (and its set) holds that Celvo does not use, as the file wrote it, with
    // the place of each element among those Celvo writes.
    void KeepUnused(pugi::xml_node p, KeptParts& kept) const {
        if (m_listing)
            return;
        static const std::string_view used[] = {"title", "author", "copyright",
                                                "color", "clues",  "solution"};
        static const std::string_view ownAttributes[] = {"type", "defaultcolor", "backgroundcolor"};
        auto print = [](pugi::xml_node node) {
            std::ostringstream out;
            node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
            return out.str();
        };
        int place = 0;
        for (pugi::xml_node child : p.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const std::string_view name = child.name();
            const auto at = std::find(std::begin(used), std::end(used), name);
            if (at != std::end(used)) {
                place =
                    std::max(place, int(std::min<std::ptrdiff_t>(at - std::begin(used), 3)) + 1);
                continue;
            }
            kept.elements.push_back({place, print(child)});
            const std::string shown = "<" + std::string(name) + ">";
            if (std::find(kept.names.begin(), kept.names.end(), shown) == kept.names.end())
                kept.names.push_back(shown);
        }
        for (pugi::xml_attribute a : p.attributes())
            if (std::find(std::begin(ownAttributes), std::end(ownAttributes),
                          std::string_view(a.name())) == std::end(ownAttributes)) {
                kept.attributes.push_back({a.name(), a.value()});
                kept.names.push_back(std::string(a.name()) + "=\"" + a.value() + "\"");
            }
        if (m_puzzles.size() > 1) {
            bool before = true;
            for (pugi::xml_node other : m_puzzles) {
                if (other == p) {
                    before = false;
                    continue;
                }
                (before ? kept.setBefore : kept.setAfter) += print(other);
            }
            kept.names.push_back("<puzzle> × " + std::to_string(m_puzzles.size() - 1));
        }
        if (!kept.elements.empty() || !kept.attributes.empty() || m_puzzles.size() > 1)
            kept.format = "xml";
    }

    bool ReadColors(pugi::xml_node p, FormatNotice& error) {
        std::vector<XmlColor> listed;
        std::vector<pugi::xml_node> nodes;
        for (pugi::xml_node c : p.children("color")) {
            XmlColor color;
            color.name = c.attribute("name").as_string();
            if (color.name.empty())
                return Fail(c, Fault(Kind::XmlColorWithoutName), error);
            // Any one character, a space too; only a line break cannot stand in an image row.
            const std::string symbol = c.attribute("char").as_string();
            if (FirstCharLength(symbol) != symbol.size() || symbol == "\n" || symbol == "\r")
                return Fail(c, Fault(Kind::XmlBadColorChar, {symbol}), error);
            color.symbol = symbol;
            const std::string value(TrimText(c.child_value()));
            const auto rgb = ParseHexColor(value);
            if (!rgb)
                return Fail(c, Fault(Kind::XmlBadRgb, {value}), error);
            color.rgb = *rgb;
            for (const XmlColor& other : listed) {
                if (other.name == color.name)
                    return Fail(c, Fault(Kind::ColorTwice, {color.name}), error);
                if (!color.symbol.empty() && other.symbol == color.symbol)
                    return Fail(c, Fault(Kind::XmlCharTwice, {color.symbol}), error);
            }
            listed.push_back(color);
            nodes.push_back(c);
        }
        // Without colours a puzzle is black on white.
        if (listed.empty()) {
            listed.push_back({"white", ".", MakeRgb(255, 255, 255)});
            listed.push_back({"black", "X", MakeRgb(0, 0, 0)});
        }
        const std::string background = p.attribute("backgroundcolor").as_string("white");
        const auto bg = std::find_if(listed.begin(), listed.end(),
                                     [&](const XmlColor& c) { return c.name == background; });
        if (bg == listed.end())
            return Fail(p, Fault(Kind::XmlBackgroundUndefined, {background}), error);
        if (listed.size() > std::size_t(MAX_COLORS))
            return Fail(nodes.empty() ? p : nodes[MAX_COLORS],
                        Fault(Kind::XmlTooManyColors, {std::to_string(listed.size())}), error);
        m_colors.clear();
        m_colors.push_back(*bg);
        for (auto it = listed.begin(); it != listed.end(); ++it)
            if (it != bg)
                m_colors.push_back(*it);
        m_byName.clear();
        for (std::size_t i = 0; i < m_colors.size(); ++i)
            m_byName[m_colors[i].name] = std::uint8_t(i);
        return true;
    }

    bool ReadClueLines(pugi::xml_node clues, const std::string& defaultName,
                       std::vector<ClueLine>& lines, FormatNotice& error) {
        for (pugi::xml_node child : clues.children()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::string_view(child.name()) != "line")
                return Fail(child, Fault(Kind::XmlLineExpected), error);
            if (lines.size() == std::size_t(MAX_GRID_SIZE))
                return Fail(child, Fault(Kind::TooManyLines), error);
            ClueLine line;
            for (pugi::xml_node count : child.children()) {
                if (count.type() != pugi::node_element)
                    continue;
                if (std::string_view(count.name()) != "count")
                    return Fail(count, Fault(Kind::XmlCountExpected), error);
                if (line.size() == std::size_t(MAX_GRID_SIZE))
                    return Fail(count, TooManyRuns(line.size() + 1), error);
                const std::string text(TrimText(count.child_value()));
                int length = 0;
                const NumberStatus status = ParseNumber(text, MAX_RUN_LENGTH, length);
                if (status == NumberStatus::TooLarge)
                    return Fail(count, RunTooLong(text), error);
                if (status != NumberStatus::Ok || length == 0)
                    return Fail(count, Fault(Kind::XmlBadRunLength, {text}), error);
                const std::string name = count.attribute("color").as_string(defaultName.c_str());
                const auto found = m_byName.find(name);
                if (found == m_byName.end())
                    return Fail(count, Fault(Kind::XmlColorUndefined, {name}), error);
                if (found->second == 0)
                    return Fail(count, Fault(Kind::XmlBackgroundRun, {name}), error);
                line.push_back({length, found->second});
            }
            lines.push_back(std::move(line));
        }
        if (lines.empty())
            return Fail(clues, Fault(Kind::XmlNoLines), error);
        return true;
    }

    // The image of a solution: one row a text line between '|' characters, a colour's character
    // a cell; a saved state also has '?' (unknown) and [..] (one of the colours listed).
    bool ReadImage(pugi::xml_node solution, bool isSaved, PuzzleContent& content,
                   std::vector<std::uint8_t>& cells, FormatNotice& error,
                   std::vector<FormatNotice>& notes) {
        pugi::xml_node image = solution.child("image");
        if (!image)
            return Fail(solution, Fault(Kind::XmlNoImage), error);
        std::map<std::string, std::uint8_t, std::less<>> bySymbol;
        for (std::size_t i = 0; i < m_colors.size(); ++i)
            if (!m_colors[i].symbol.empty())
                bySymbol[m_colors[i].symbol] = std::uint8_t(i);
        const int firstLine = LineAt(m_text, image.offset_debug());
        const std::string_view text = image.child_value();
        std::vector<std::vector<std::uint8_t>> rows;
        bool partial = false;
        int lineNumber = firstLine;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view raw = TrimText(text.substr(start, end - start));
            if (!raw.empty()) {
                if (raw.size() < 2 || raw.front() != '|' || raw.back() != '|')
                    return FailLine(lineNumber, Fault(Kind::XmlImageRowBars), error);
                if (rows.size() == std::size_t(MAX_GRID_SIZE))
                    return FailLine(lineNumber, Fault(Kind::XmlImageTooManyRows), error);
                std::vector<std::uint8_t> row;
                const std::string_view body = raw.substr(1, raw.size() - 2);
                for (std::size_t i = 0; i < body.size();) {
                    if (row.size() == std::size_t(MAX_GRID_SIZE))
                        return FailLine(lineNumber, Fault(Kind::XmlImageTooManyCells), error);
                    const std::string_view c = body.substr(i, FirstCharLength(body.substr(i)));
                    i += c.size();
                    if (isSaved && c == "?") {
                        row.push_back(CELL_EMPTY);
                        continue;
                    }
                    if (isSaved && c == "[") {
                        const std::size_t close = body.find(']', i);
                        if (close == std::string_view::npos)
                            return FailLine(lineNumber, Fault(Kind::XmlImageNoBracket), error);
                        const std::string_view set = body.substr(i, close - i);
                        std::vector<std::uint8_t> choices;
                        for (std::size_t k = 0; k < set.size();) {
                            const std::string_view s =
                                set.substr(k, FirstCharLength(set.substr(k)));
                            k += s.size();
                            const auto found = bySymbol.find(s);
                            if (found == bySymbol.end())
                                return FailLine(lineNumber,
                                                Fault(Kind::XmlImageBadChar, {std::string(s)}),
                                                error);
                            choices.push_back(found->second);
                        }
                        if (choices.size() == 1) {
                            row.push_back(ToSavedCell(choices[0]));
                        } else {
                            partial = true;
                            row.push_back(CELL_EMPTY);
                        }
                        i = close + 1;
                        continue;
                    }
                    const auto found = bySymbol.find(c);
                    if (found == bySymbol.end())
                        return FailLine(lineNumber, Fault(Kind::XmlImageBadChar, {std::string(c)}),
                                        error);
                    row.push_back(isSaved ? ToSavedCell(found->second) : found->second);
                }
                if (!rows.empty() && row.size() != rows.front().size())
                    return FailLine(lineNumber, Fault(Kind::XmlImageRowLengths), error);
                rows.push_back(std::move(row));
            }
            start = end + 1;
            ++lineNumber;
        }
        if (rows.empty() || rows.front().empty())
            return Fail(image, Fault(Kind::XmlImageEmpty), error);
        const int w = int(rows.front().size()), h = int(rows.size());
        if (!content.hasClues && content.width == 0) {
            content.width = w;
            content.height = h;
        }
        if (w != content.width || h != content.height)
            return Fail(image,
                        Fault(Kind::XmlImageSize,
                              {std::to_string(w), std::to_string(h), std::to_string(content.width),
                               std::to_string(content.height)}),
                        error);
        cells.clear();
        for (const auto& row : rows)
            cells.insert(cells.end(), row.begin(), row.end());
        if (partial)
            notes.push_back(Fault(Kind::XmlPartialCells));
        return true;
    }

    // In a saved state the background is known background: a cross.
    static std::uint8_t ToSavedCell(std::uint8_t color) { return color == 0 ? CELL_CROSS : color; }

    bool FailLine(int line, FormatNotice what, FormatNotice& error) const {
        error = LineFault(m_context, line, std::move(what));
        return false;
    }
};

// The names and characters a written file gives the palette: a common name when the colour is
// one, else "colorN"; characters from the grid alphabet, '.' the background.
struct WrittenColor {
    std::string name;
    char symbol;
};

std::vector<WrittenColor> NameColors(const std::vector<COLORREF>& colors) {
    static const std::vector<std::pair<COLORREF, const char*>> known = {
        {MakeRgb(255, 255, 255), "white"}, {MakeRgb(0, 0, 0), "black"},
        {MakeRgb(255, 0, 0), "red"},       {MakeRgb(0, 128, 0), "green"},
        {MakeRgb(0, 0, 255), "blue"},      {MakeRgb(255, 255, 0), "yellow"},
        {MakeRgb(0, 255, 255), "cyan"},    {MakeRgb(255, 0, 255), "magenta"},
        {MakeRgb(128, 128, 128), "gray"},  {MakeRgb(192, 192, 192), "silver"},
        {MakeRgb(128, 0, 0), "maroon"},    {MakeRgb(128, 128, 0), "olive"},
        {MakeRgb(0, 0, 128), "navy"},      {MakeRgb(128, 0, 128), "purple"},
        {MakeRgb(0, 128, 128), "teal"},    {MakeRgb(255, 165, 0), "orange"},
        {MakeRgb(0, 255, 0), "lime"}};
    static const char symbols[] = ".123456789abcdef";
    std::vector<WrittenColor> named;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        std::string name = "color" + std::to_string(i);
        for (const auto& entry : known)
            if (entry.first == colors[i] &&
                std::none_of(named.begin(), named.end(),
                             [&](const WrittenColor& n) { return n.name == entry.second; }))
                name = entry.second;
        named.push_back({name, symbols[i]});
    }
    return named;
}

class CWebpbnXmlFormat : public CNamedPuzzleFormat {
public:
    CWebpbnXmlFormat() : CNamedPuzzleFormat("xml", {"xml", "pbn"}, true) {}

    bool Read(const std::vector<std::uint8_t>& bytes, const ReadContext& context, Puzzle& puzzle,
              FormatNotice& fault, std::vector<FormatNotice>& notes) const override {
        return CXmlReader(bytes, context).Read(puzzle, fault, notes);
    }

    bool List(const std::vector<std::uint8_t>& bytes, const ReadContext& context,
              std::vector<PuzzleEntry>& entries, FormatNotice& fault) const override {
        return CXmlReader(bytes, context).List(entries, fault);
    }

    WritePlan Plan(const CCrossword& crossword, const PuzzleInfo& info,
                   CellMeaning cells) const override {
        return PlanFor(crossword, info, cells, {true, true, true, true, "xml"}, "webpbn XML");
    }

    std::vector<std::uint8_t> Write(const CCrossword& crossword, const PuzzleInfo& info,
                                    CellMeaning cells) const override {
        const PuzzleContent content = ContentOf(crossword, info, cells);
        const std::vector<WrittenColor> names = NameColors(content.colors);
        pugi::xml_document doc;
        pugi::xml_node decl = doc.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "UTF-8";
        doc.append_child(pugi::node_doctype)
            .set_value("pbn SYSTEM \"https://webpbn.com/pbn-0.3.dtd\"");
        const KeptParts* kept = content.info.kept.format == Key() ? &content.info.kept : nullptr;
        pugi::xml_node set = doc.append_child("puzzleset");
        // The file's other puzzles and unused elements go back as they were.
        auto insertKept = [](pugi::xml_node parent, const std::string& text) {
            if (!text.empty())
                parent.append_buffer(text.data(), text.size(), PARSE_OPTIONS, pugi::encoding_utf8);
        };
        if (kept)
            insertKept(set, kept->setBefore);
        pugi::xml_node p = set.append_child("puzzle");
        auto keptAt = [&](int place) {
            if (kept)
                for (const auto& [at, text] : kept->elements)
                    if (at == place)
                        insertKept(p, text);
        };
        p.append_attribute("type") = "grid";
        p.append_attribute("defaultcolor") = names[1].name.c_str();
        p.append_attribute("backgroundcolor") = names[0].name.c_str();
        auto textChild = [&](const char* name, const std::string& text) {
            if (!text.empty())
                p.append_child(name).text().set(text.c_str());
        };
        if (kept)
            for (const auto& [name, value] : kept->attributes)
                p.append_attribute(name.c_str()) = value.c_str();
        keptAt(0);
        textChild("title", content.info.title);
        keptAt(1);
        textChild("author", content.info.author);
        keptAt(2);
        textChild("copyright", content.info.copyright);
        keptAt(3);
        for (std::size_t i = 0; i < content.colors.size(); ++i) {
            pugi::xml_node c = p.append_child("color");
            c.append_attribute("name") = names[i].name.c_str();
            c.append_attribute("char") = std::string(1, names[i].symbol).c_str();
            c.text().set(FormatHexColor(content.colors[i]).c_str());
        }
        auto writeClues = [&](const char* kind, const std::vector<ClueLine>& lines) {
            pugi::xml_node clues = p.append_child("clues");
            clues.append_attribute("type") = kind;
            for (const ClueLine& line : lines) {
                pugi::xml_node l = clues.append_child("line");
                for (const ClueRun& run : line) {
                    pugi::xml_node count = l.append_child("count");
                    if (run.color != 1)
                        count.append_attribute("color") = names[run.color].name.c_str();
                    count.text().set(run.length);
                }
            }
        };
        writeClues("columns", content.columns);
        writeClues("rows", content.rows);
        auto writeImage = [&](const char* kind, const std::vector<std::uint8_t>& grid, bool saved) {
            pugi::xml_node s = p.append_child("solution");
            s.append_attribute("type") = kind;
            std::string text = "\n";
            for (int r = 0; r < content.height; ++r) {
                text += '|';
                for (int c = 0; c < content.width; ++c) {
                    const std::uint8_t v = grid[std::size_t(r) * content.width + c];
                    if (v == CELL_CROSS)
                        text += names[0].symbol;
                    else if (v == CELL_EMPTY && saved)
                        text += '?';
                    else
                        text += names[v].symbol;
                }
                text += "|\n";
            }
            s.append_child("image").text().set(text.c_str());
        };
        if (!content.goal.empty())
            writeImage("goal", content.goal, false);
        if (!content.saved.empty())
            writeImage("saved", content.saved, true);
        keptAt(4);
        if (kept)
            insertKept(set, kept->setAfter);
        std::ostringstream out;
        doc.save(out, " ", pugi::format_indent, pugi::encoding_utf8);
        const std::string text = out.str();
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
};

} // namespace

const IPuzzleFormat& WebpbnXmlFormat() {
    static const CWebpbnXmlFormat format;
    return format;
}

} // namespace celvo
