#include "crossword_builders.h"
#include "memory_view_host.h"
#include "model/caret_placement.h"
#include "model/crossword_painter.h"
#include "view/view_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace celvo;

namespace {

struct Cell {
    int column;
    int row;
};

// A document point inside the box of grid cell `cell`.
void CellPoint(const CCrossword& cw, Cell cell, int& x, int& y) {
    const auto pos = CrosswordLayout(cw).GetItemPos(Item::Cell(cell.column, cell.row));
    ASSERT_TRUE(pos.has_value());
    x = pos->x + 5;
    y = pos->y + 5;
}

struct Editor {
    explicit Editor(std::unique_ptr<CCrossword> cw) : host(std::move(cw)), input(host) {
        input.ReallocateStrokeBuffer(host.crossword->m_nCols * host.crossword->m_nRows);
    }
    void Press(Cell cell, bool right = false) {
        int x = 0, y = 0;
        CellPoint(*host.crossword, cell, x, y);
        right ? input.OnRButtonDown(x, y) : input.OnLButtonDown(x, y);
    }
    void Move(Cell cell) {
        int x = 0, y = 0;
        CellPoint(*host.crossword, cell, x, y);
        input.OnMouseMove(x, y);
    }
    void Drag(std::initializer_list<Cell> path, bool right = false) {
        Press(*path.begin(), right);
        for (auto it = path.begin() + 1; it != path.end(); ++it)
            Move(*it);
        right ? input.OnRButtonUp() : input.OnLButtonUp();
    }
    bool ScreenShowsStoredCells() const {
        return host.screen.Samples() == host.FreshPicture().Samples();
    }

    MemoryViewHost host;
    CViewInput input;
};

} // namespace

TEST(ViewInput, LineStrokesTakeTheCellNearestTheLineInEachColumnOrRowEitherWay) {
    struct Case {
        Cell from, to;
        std::vector<std::string> grid;
    };
    const std::vector<std::string> shallowFalling{"1....", ".11..", "...11", ".....", "....."};
    const std::vector<std::string> shallowRising{"....1", "..11.", "11...", ".....", "....."};
    const std::vector<std::string> steep{"1....", ".1...", ".1...", "..1..", "..1.."};
    const Case cases[] = {
        {{0, 0}, {4, 2}, shallowFalling}, {{4, 2}, {0, 0}, shallowFalling},
        {{0, 2}, {4, 0}, shallowRising},  {{4, 0}, {0, 2}, shallowRising},
        {{0, 0}, {2, 4}, steep},          {{2, 4}, {0, 0}, steep},
    };
    for (const Case& c : cases) {
        Editor editor(MakeBlank(5, 5, 1, 1));
        editor.host.drawLines = true;
        // The line shown on the way through the far corner is taken back cell by cell.
        editor.Drag({c.from, {4, 4}, c.to});
        EXPECT_EQ(GridText(*editor.host.crossword), c.grid)
            << c.from.column << "," << c.from.row << " -> " << c.to.column << "," << c.to.row;
        EXPECT_TRUE(editor.ScreenShowsStoredCells());
    }
}

// A random drag in each rectangle mode: after every move the screen shows the stored cells with
// the rectangle spanned by the anchor and the pointer's nearest cell painted over them, or an
// outline of it; the release writes that rectangle.
TEST(ViewInput, RectangleStrokesShowExactlyTheRectangleWhileDraggingAndWriteItOnRelease) {
    std::mt19937 rng(7);
    for (const bool fillAtOnce : {true, false}) {
        for (const bool right : {false, true}) {
            const Cell anchor{5, 4};
            auto cw = FromPicture(RandomPicture(rng, 9, 12, 3, 40), 3);
            if (right)
                cw->m_cells[anchor.row][anchor.column] = 1; // starts on a cell without a cross
            Editor editor(std::move(cw));
            editor.host.fillAtOnce = fillAtOnce;
            editor.host.color = 2;
            const std::uint8_t value = right ? CELL_CROSS : 2;
            CCrossword& stored = *editor.host.crossword;
            const auto before = stored.m_cells;
            editor.Press(anchor, right);
            Cell last = anchor;
            for (int step = 0; step < 60; ++step) {
                // Beyond the grid on every side now and then: the nearest edge cell counts.
                std::uniform_int_distribution<int> px(-30, 12 * 10 + 60), py(-30, 9 * 10 + 60);
                const int x = px(rng), y = py(rng);
                editor.input.OnMouseMove(x, y);
                const Item under = CrosswordLayout(stored).HitTestGrid(x, y);
                last = {under.Column(), under.Row()};

                auto expected = stored.MakeCopy();
                const int l = std::min(anchor.column, last.column);
                const int r = std::max(anchor.column, last.column);
                const int t = std::min(anchor.row, last.row);
                const int b = std::max(anchor.row, last.row);
                if (fillAtOnce) {
                    for (int row = t; row <= b; ++row)
                        std::fill(expected->m_cells[row] + l, expected->m_cells[row] + r + 1,
                                  value);
                }
                RgbImage picture(editor.host.screen.Width(), editor.host.screen.Height(),
                                 VIEW_BACKGROUND);
                PaintCrossword(*expected, picture, true);
                ASSERT_EQ(editor.host.screen.Samples(), picture.Samples())
                    << fillAtOnce << right << " step " << step;
                ASSERT_EQ(editor.host.focusRect.has_value(), !fillAtOnce);
                EXPECT_EQ(stored.m_cells, before);
            }
            right ? editor.input.OnRButtonUp() : editor.input.OnLButtonUp();
            EXPECT_FALSE(editor.host.focusRect);
            EXPECT_TRUE(editor.ScreenShowsStoredCells());
            for (int row = 0; row < 9; ++row) {
                for (int col = 0; col < 12; ++col) {
                    const bool inside = col >= std::min(anchor.column, last.column) &&
                                        col <= std::max(anchor.column, last.column) &&
                                        row >= std::min(anchor.row, last.row) &&
                                        row <= std::max(anchor.row, last.row);
                    EXPECT_EQ(stored.m_cells[row][col], inside ? value : before[row][col]);
                }
            }
        }
    }
}

TEST(ViewInput, TypedDigitsKeepTheLastDigitAndBackspaceAndDeleteTakeThemBack) {
    Editor editor(MakeBlank(3, 3, 2, 2, 4));
    MemoryViewHost& host = editor.host;
    host.editMode = true;
    host.color = 3;
    host.SetCaretItem(AREA_TOP, 1, 0);
    const ClueEntry& slot = host.crossword->m_colClues[1][0];
    struct Step {
        int ch;
        int count, color;
        bool modifies;
    };
    const Step steps[] = {
        {'1', 1, 3, true}, {'2', 12, 3, true}, {'3', 23, 3, true}, {8, 2, 3, true},
        {8, 0, 0, true},   {8, 0, 0, false},   {' ', 0, 0, false}, {'0', 0, 0, true},
    };
    for (const Step& s : steps) {
        host.modified = false;
        EXPECT_TRUE(editor.input.OnChar(s.ch));
        EXPECT_EQ(slot.count, s.count) << s.ch;
        EXPECT_EQ(slot.color, s.color) << s.ch;
        EXPECT_EQ(host.modified, s.modifies) << s.ch;
        EXPECT_TRUE(editor.ScreenShowsStoredCells());
    }
    editor.input.OnChar('2');
    editor.input.OnChar('3');
    editor.input.OnKeyDown(EditKey::Delete);
    EXPECT_EQ(slot, (ClueEntry{0, 0}));
    EXPECT_FALSE(editor.input.OnChar('a'));
}

// A new crossword during a drag (a command by its key while the button is held) ends the stroke:
// its cells lie in the crossword that is gone, possibly outside the new one.
TEST(ViewInput, ReplacingTheCrosswordDuringADragDropsTheStroke) {
    Editor editor(MakeBlank(8, 6, 0, 0));
    editor.Press({7, 5});
    editor.Move({4, 3});
    editor.host.crossword = MakeBlank(3, 3, 0, 0);
    editor.input.ReallocateStrokeBuffer(9);
    EXPECT_FALSE(editor.input.IsStrokeInProgress());
    editor.Move({1, 1});
    editor.input.OnLButtonUp();
    EXPECT_EQ(GridText(*editor.host.crossword), (std::vector<std::string>{"...", "...", "..."}));
}

TEST(ViewInput, ScrollingToTheCaretBoxEndsOnTheNearEdgeOrTheFarEdgeAndSettlesInSmallClients) {
    struct Case {
        int box, scroll, client, expected;
    };
    const Case cases[] = {
        {100, 0, 200, 0},     // visible: no scroll
        {100, 150, 200, 100}, // before the client: its left edge on the client's
        {300, 0, 200, 111},   // past the client: its right edge (x + 11) on the client's
        {189, 0, 200, 0},     // exactly fits
        {190, 0, 200, 1},
        {300, 0, 5, 300}, // a client smaller than a box keeps the box's near edge
        {300, 400, 5, 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollToShowBox(c.box, c.scroll, c.client), c.expected)
            << c.box << " " << c.client;
}
