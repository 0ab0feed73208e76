#include "crossword_builders.h"
#include "messages/format_texts.h"
#include "model/crossword_layout.h"
#include "model/crossword_painter.h"
#include "sheet/sheet_layout.h"
#include "sheet/svg_sheet.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <set>

using namespace celvo;

namespace {

constexpr COLORREF BLACK = MakeRgb(0, 0, 0);

// What a page of the SVG holds, read back from the file's text.
struct SvgText {
    std::string kind, text;
    double x, y, size;
    std::string fill;
};
struct SvgLine {
    double x1, y1, x2, y2, width;
};
struct SvgRect {
    double x, y, width, height;
    std::string fill;
};
struct SvgPage {
    std::vector<SvgText> texts;
    std::vector<SvgLine> lines;
    std::vector<SvgRect> boxes;
};

struct ParsedSvg {
    std::string width, height, viewBox;
    std::vector<SvgPage> pages;
};

ParsedSvg Parse(const std::string& svg) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_string(svg.c_str());
    EXPECT_TRUE(parsed) << parsed.description();
    const pugi::xml_node root = doc.child("svg");
    ParsedSvg out{root.attribute("width").value(),
                  root.attribute("height").value(),
                  root.attribute("viewBox").value(),
                  {}};
    for (int n = 1;; ++n) {
        const pugi::xml_node page =
            root.find_child_by_attribute("g", "id", ("page-" + std::to_string(n)).c_str());
        if (!page)
            break;
        SvgPage p;
        for (const pugi::xml_node text : page.find_child_by_attribute("g", "class", "texts"))
            p.texts.push_back({text.attribute("class").value(), text.child_value(),
                               text.attribute("x").as_double(), text.attribute("y").as_double(),
                               text.attribute("font-size").as_double(),
                               text.attribute("fill").value()});
        for (const pugi::xml_node line : page.find_child_by_attribute("g", "class", "lines"))
            p.lines.push_back({line.attribute("x1").as_double(), line.attribute("y1").as_double(),
                               line.attribute("x2").as_double(), line.attribute("y2").as_double(),
                               line.attribute("stroke-width").as_double()});
        for (const pugi::xml_node rect : page.find_child_by_attribute("g", "class", "boxes"))
            p.boxes.push_back({rect.attribute("x").as_double(), rect.attribute("y").as_double(),
                               rect.attribute("width").as_double(),
                               rect.attribute("height").as_double(),
                               rect.attribute("fill").value()});
        out.pages.push_back(p);
    }
    return out;
}

std::string Hex(COLORREF c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF),
                  unsigned((c >> 16) & 0xFF));
    return text;
}

// 7 columns, 6 rows, so both directions cross a fifth line.
std::vector<std::string> Picture() {
    return {"11.111.", //
            ".......", "1.1.1.1", "1111111", "......1", "11.11.."};
}

} // namespace

TEST(SheetLayout, EveryClueIsItsOwnTextCentredInItsBoxAndTheGridIsLines) {
    auto cw = FromPicture(Picture(), 2);
    cw->m_rowClues[0][cw->m_nLeftDepth - 1].count |= CLUE_CROSSED; // never printed
    ASSERT_EQ(cw->m_nLeftDepth, 4);
    ASSERT_EQ(cw->m_nTopDepth, 3);
    const ParsedSvg svg = Parse(SheetToSvg({PuzzlePage(*cw, 210, 297, {})}, ""));
    EXPECT_EQ(svg.width, "210mm");
    EXPECT_EQ(svg.height, "297mm");
    EXPECT_EQ(svg.viewBox, "0 0 210 297");
    ASSERT_EQ(svg.pages.size(), 1u);
    const SvgPage& page = svg.pages[0];

    // By hand: 11 x 9 cells of the largest size, 8 mm, centred, from the top margin.
    const double cell = 8, left = (210 - 11 * cell) / 2, top = 12;
    std::multiset<std::tuple<double, int, std::string>> expected, found;
    for (int c = 0; c < 7; ++c) {
        for (int s = 0; s < 3; ++s) {
            if (const int n = cw->m_colClues[c][s].Length())
                expected.insert({left + (4 + c + 0.5) * cell, s, std::to_string(n)});
        }
    }
    for (int r = 0; r < 6; ++r) {
        for (int s = 0; s < 4; ++s) {
            if (const int n = cw->m_rowClues[r][s].Length())
                expected.insert({left + (s + 0.5) * cell, 100 + r, std::to_string(n)});
        }
    }
    for (const SvgText& t : page.texts) {
        ASSERT_EQ(t.kind, "clue");
        EXPECT_EQ(t.fill, "#000000"); // two colours: black and white
        // Its box: the slot of a column above the grid, or of a row beside it.
        const double boxTop = t.y < top + 3 * cell ? top + int((t.y - top) / cell) * cell
                                                   : top + int((t.y - top) / cell) * cell;
        const int slotOrRow =
            t.y < top + 3 * cell ? int((t.y - top) / cell) : 100 + int((t.y - top) / cell) - 3;
        EXPECT_GT(t.y - t.size * 0.7, boxTop) << t.text; // the digits stay inside the box
        EXPECT_LT(t.y, boxTop + cell) << t.text;
        found.insert({t.x, slotOrRow, t.text});
    }
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(page.boxes.empty());

    // Vertical lines across the grid, thick on the outside and every fifth; rows likewise.
    std::map<double, double> columns, rows;
    for (const SvgLine& l : page.lines) {
        if (l.x1 == l.x2 && l.y2 == top + 9 * cell)
            columns[l.x1] = l.width;
        if (l.y1 == l.y2 && l.x2 == left + 11 * cell)
            rows[l.y1] = l.width;
    }
    std::map<double, double> expectedColumns, expectedRows;
    for (int c = 0; c <= 7; ++c)
        expectedColumns[left + (4 + c) * cell] = c % 5 == 0 || c == 7 ? 0.6 : 0.25;
    for (int s = 0; s < 4; ++s)
        expectedColumns[left + s * cell] = s == 0 ? 0.6 : 0.25;
    for (int r = 0; r <= 6; ++r)
        expectedRows[top + (3 + r) * cell] = r % 5 == 0 || r == 6 ? 0.6 : 0.25;
    for (int s = 0; s < 3; ++s)
        expectedRows[top + s * cell] = s == 0 ? 0.6 : 0.25;
    EXPECT_EQ(columns, expectedColumns);
    EXPECT_EQ(rows, expectedRows);
    // The column lines of the grid run up through the column clues, not through the corner.
    for (const SvgLine& l : page.lines) {
        if (l.x1 != l.x2)
            continue;
        EXPECT_EQ(l.y1, l.x1 >= left + 4 * cell ? top : top + 3 * cell) << l.x1;
    }
}

TEST(SheetLayout, TheSolutionPageFillsTheCellsBlackOrInTheirColours) {
    for (const int colors : {2, 4}) {
        std::vector<std::string> picture = Picture();
        if (colors == 4) {
            picture[3] = "1223331";
            picture[5] = "33.22..";
        }
        auto cw = FromPicture(picture, colors);
        const SheetGeometry g = LayoutSheet(*cw, 210, 297, {"Кот", "", ""});
        const ParsedSvg svg = Parse(
            SheetToSvg({PuzzlePage(*cw, 210, 297, {}),
                        SolutionPage(*cw, cw->m_cells, 210, 297, SolutionHeading({"Кот", "", ""}))},
                       ""));
        EXPECT_EQ(svg.height, "594mm");
        ASSERT_EQ(svg.pages.size(), 2u);
        const SvgPage& solution = svg.pages[1];
        EXPECT_EQ(solution.texts[0].kind, "title");
        EXPECT_EQ(solution.texts[0].text, "Кот: решение");

        std::set<std::tuple<double, double, std::string>> cells, clueBoxes;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 7; ++c) {
                if (const int v = cw->m_cells[r][c])
                    cells.insert({g.ItemX(AREA_GRID, c), g.ItemY(AREA_GRID, r),
                                  colors == 2 ? "#000000" : Hex(cw->m_colors[v])});
            }
        }
        for (const SvgRect& box : solution.boxes) {
            EXPECT_EQ(box.width, g.cell);
            EXPECT_EQ(box.height, g.cell);
            if (box.y >= g.ItemY(AREA_GRID, 0) && box.x >= g.ItemX(AREA_GRID, 0))
                EXPECT_EQ(cells.erase({box.x, box.y, box.fill}), 1u) << box.x << ' ' << box.y;
            else
                clueBoxes.insert({box.x, box.y, box.fill});
        }
        EXPECT_TRUE(cells.empty());
        // Colour clues sit on their colour with the view's ink; black and white has no fills.
        if (colors == 2) {
            EXPECT_TRUE(clueBoxes.empty());
            continue;
        }
        for (const SvgText& t : solution.texts) {
            if (t.kind != "clue")
                continue;
            const auto box = std::find_if(clueBoxes.begin(), clueBoxes.end(), [&](const auto& b) {
                return t.x == std::get<0>(b) + g.cell / 2 && t.y > std::get<1>(b) &&
                       t.y < std::get<1>(b) + g.cell;
            });
            ASSERT_NE(box, clueBoxes.end()) << t.text;
            COLORREF fill = 0;
            for (int k = 0; k < colors; ++k) {
                if (Hex(cw->m_colors[k]) == std::get<2>(*box))
                    fill = cw->m_colors[k];
            }
            EXPECT_EQ(t.fill, ChooseInk(fill) == BLACK ? "#000000" : "#ffffff");
        }
    }
}

TEST(SheetLayout, AnyCrosswordFitsThePageWithSquareCellsAndTheBetterOrientation) {
    struct Case {
        int cols, rows, left, top;
        bool landscape;
    };
    for (const Case& c : std::vector<Case>{{255, 255, 128, 128, false},
                                           {60, 10, 30, 5, true},
                                           {10, 60, 5, 30, false},
                                           {1, 1, 1, 1, false}}) {
        auto cw = MakeBlank(c.cols, c.rows, c.left, c.top);
        const PuzzleInfo info{"Заголовок", "Автор", "© 2026"};
        const SheetPaper paper = BestA4(*cw, info);
        EXPECT_EQ(paper.width > paper.height, c.landscape) << c.cols << 'x' << c.rows;
        const SheetPage page = PuzzlePage(*cw, paper.width, paper.height, info);
        for (const SheetLine& l : page.lines) {
            for (const double x : {l.x1, l.x2}) {
                EXPECT_GE(x, SHEET_MARGIN - 1e-9);
                EXPECT_LE(x, paper.width - SHEET_MARGIN + 1e-9);
            }
            for (const double y : {l.y1, l.y2}) {
                EXPECT_GT(y, page.texts.back().y); // below the heading
                EXPECT_LE(y, paper.height - SHEET_MARGIN + 1e-9);
            }
        }
        // One cell's width down and across: the first two column lines and the first two row
        // lines of the grid are as far apart.
        const SheetGeometry g = LayoutSheet(*cw, paper.width, paper.height, info);
        EXPECT_LE(g.cell, SHEET_MAX_CELL);
        EXPECT_NEAR(g.ItemX(AREA_GRID, 1) - g.ItemX(AREA_GRID, 0),
                    g.ItemY(AREA_GRID, 1) - g.ItemY(AREA_GRID, 0), 1e-9);
    }
}

TEST(SheetLayout, TheHeadingKeepsItsTextExactlyAndStaysOnThePage) {
    auto cw = MakeBlank(3, 3, 1, 1);
    const std::string title = "Кот & <мышь> \"1\"";
    const std::string longAuthor(200, 'W');
    const ParsedSvg svg =
        Parse(SheetToSvg({PuzzlePage(*cw, 210, 297, {title, longAuthor, "© 2026 Кот"})}, title));
    ASSERT_EQ(svg.pages.size(), 1u);
    const std::vector<SvgText>& texts = svg.pages[0].texts;
    ASSERT_EQ(texts.size(), 3u); // no clue is filled
    EXPECT_EQ(texts[0].kind, "title");
    EXPECT_EQ(texts[0].text, title);
    EXPECT_EQ(texts[0].x, 105);
    EXPECT_EQ(texts[1].kind, "author");
    EXPECT_EQ(texts[1].text, longAuthor);
    EXPECT_LE(texts[1].size * 0.6 * 200, 210 - 2 * SHEET_MARGIN + 1e-6);
    EXPECT_GT(texts[1].y, texts[0].y);
    EXPECT_EQ(texts[2].kind, "copyright");
    EXPECT_EQ(texts[2].text, "© 2026 Кот");
    EXPECT_GT(texts[2].y, texts[1].y);
}

TEST(SheetLayout, ThePuzzleAndItsSolutionLieOneOnTheOther) {
    auto cw = FromPicture(Picture(), 2);
    for (const PuzzleInfo& info : {PuzzleInfo{}, PuzzleInfo{"Кот", "Автор", ""}}) {
        const std::vector<SheetPage> pages =
            SheetPages(*cw, 210, 297, info, {&cw->m_cells, SolutionHeading(info)});
        ASSERT_EQ(pages.size(), 2u);
        ASSERT_EQ(pages[0].lines.size(), pages[1].lines.size());
        for (std::size_t i = 0; i < pages[0].lines.size(); ++i) {
            EXPECT_EQ(pages[0].lines[i].x1, pages[1].lines[i].x1);
            EXPECT_EQ(pages[0].lines[i].y1, pages[1].lines[i].y1);
        }
        // The puzzle page says only what it knows; the solution page says what it is.
        EXPECT_EQ(pages[0].texts.front().kind,
                  info.title.empty() ? SheetTextKind::Clue : SheetTextKind::Title);
        EXPECT_EQ(pages[1].texts.front().text, SolutionHeading(info).title);
        EXPECT_EQ(SheetPages(*cw, 210, 297, info, {}).size(), 1u);
    }
}
