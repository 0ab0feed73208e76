#include "app/celvo_app.h"
#include "crossword_builders.h"
#include "dialogs/settings_dlg.h"
#include "doc/celvo_doc.h"
#include "doc/message_box_sink.h"
#include "doc_test_access.h"
#include "memory_settings_store.h"
#include "model/crossword_file.h"
#include "model/crossword_layout.h"
#include "model/crossword_painter.h"
#include "qt_bytes.h"
#include "res/command_table.h"
#include "scripted_prompter.h"
#include "stored_options.h"
#include "temp_dir.h"
#include "view/celvo_view.h"
#include "view/main_frame.h"
#include "view/qimage_pixel_sink.h"
#include "widget_lookup.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include <optional>
#include <string>
#include <vector>

using namespace celvo;

namespace {

struct Cell {
    int column;
    int row;
};

// A running window over scripted collaborators, shown offscreen, driven by mouse and keys on
// its view.
struct EditWindow {
    explicit EditWindow(std::optional<QByteArray> options = std::nullopt) {
        if (options)
            settings.values[QStringLiteral("Options")] = *options;
        app.emplace(prompter, settings);
        app->InitInstance({});
        Frame().resize(700, 500);
        Frame().show();
        Frame().activateWindow();
        if (!QTest::qWaitForWindowExposed(&Frame()))
            qFatal("the window is not shown");
        View().setFocus();
    }
    CMainFrame& Frame() const { return app->MainFrame(); }
    CCelvoDoc& Doc() const { return app->Document(); }
    CCelvoView& View() const { return *Frame().View(); }
    QWidget* Viewport() const { return View().viewport(); }
    CCrossword& Crossword() const { return EditableCrossword(Doc()); }

    // Opens `crossword` as a file: solving mode when its clues pass the check, else editor mode.
    void Open(CCrossword& crossword) {
        const std::string path = dir.File("open.nmg");
        Notice error;
        if (!WriteCrosswordFile(crossword, path, &error))
            qFatal("cannot write %s", path.c_str());
        if (!app->OpenDocumentFile(CFilePath(path)))
            qFatal("cannot open %s", path.c_str());
    }
    void OpenForEditing(CCrossword& crossword) {
        Open(crossword);
        if (!Doc().IsEditMode())
            Frame().Action(CommandId::EditStartEditing)->trigger();
    }

    // The client point in the middle of an item's box.
    // By the caret's indices (see ItemAt).
    QPoint ItemPoint(Area area, int x, int y) const {
        const auto pos = CrosswordLayout(Crossword()).GetItemPos(ItemAt(area, x, y));
        if (!pos)
            qFatal("no item %d %d %d", int(area), x, y);
        return QPoint(pos->x + 5, pos->y + 5) - View().ScrollPosition();
    }
    QPoint CellPoint(Cell cell) const { return ItemPoint(AREA_GRID, cell.column, cell.row); }

    void Drag(const std::vector<QPoint>& path, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Viewport(), button, {}, path.front());
        for (std::size_t i = 1; i < path.size(); ++i)
            QTest::mouseMove(Viewport(), path[i]);
        QTest::mouseRelease(Viewport(), button, {}, path.back());
    }
    void DragCells(std::initializer_list<Cell> cells, Qt::MouseButton button = Qt::LeftButton) {
        std::vector<QPoint> path;
        for (const Cell& cell : cells)
            path.push_back(CellPoint(cell));
        Drag(path, button);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&View(), key, modifiers);
    }
    void Type(char ch) { QTest::keyClick(&View(), ch); }

    // The view's picture shows every item with its stored value.
    bool ShowsStoredValues() const {
        QImage fresh(View().DocumentImage().size(), QImage::Format_RGB32);
        fresh.fill(View().BackgroundColor());
        QImagePixelSink sink(fresh);
        PaintCrossword(Crossword(), sink, app->m_options.thinStrike != 0);
        return fresh == View().DocumentImage();
    }
    std::vector<std::string> Grid() const { return GridText(Crossword()); }
    const ClueEntry& TopClue(int column, int slot) const {
        return Crossword().m_colClues[column][slot];
    }
    const ClueEntry& LeftClue(int slot, int row) const { return Crossword().m_rowClues[row][slot]; }

    TempDir dir;
    MemorySettingsStore settings;
    ScriptedPrompter prompter;
    std::optional<CCelvoApp> app;
};

// 5 x 5 of colours 1..3 whose clues pass the check; the grid starts empty (solving).
std::unique_ptr<CCrossword> SolvingFixture() {
    return FromPicture({"1.2..", ".33..", "..1.2", "3...1", "..22."}, 4, true);
}

} // namespace

Q_DECLARE_METATYPE(std::vector<std::string>)

class ViewEditingTest : public QObject {
    Q_OBJECT

private slots:
    void LineStrokesPaintTheCellNearestTheLineInEachColumnOrRow_data() {
        QTest::addColumn<int>("fromColumn");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("toColumn");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<std::vector<std::string>>("grid");
        const std::vector<std::string> falling{"1....", ".11..", "...11", ".....", "....."};
        const std::vector<std::string> rising{"....1", "..11.", "11...", ".....", "....."};
        const std::vector<std::string> steep{"1....", ".1...", ".1...", "..1..", "..1.."};
        QTest::newRow("(0,0) to (4,2)") << 0 << 0 << 4 << 2 << falling;
        QTest::newRow("(4,2) to (0,0)") << 4 << 2 << 0 << 0 << falling;
        QTest::newRow("(0,2) to (4,0)") << 0 << 2 << 4 << 0 << rising;
        QTest::newRow("(4,0) to (0,2)") << 4 << 0 << 0 << 2 << rising;
        QTest::newRow("(0,0) to (2,4)") << 0 << 0 << 2 << 4 << steep;
        QTest::newRow("(2,4) to (0,0)") << 2 << 4 << 0 << 0 << steep;
    }
    void LineStrokesPaintTheCellNearestTheLineInEachColumnOrRow() {
        QFETCH(int, fromColumn);
        QFETCH(int, fromRow);
        QFETCH(int, toColumn);
        QFETCH(int, toRow);
        QFETCH(std::vector<std::string>, grid);
        EditWindow window(OptionBytes(OPTION_THIN_STRIKE | OPTION_DRAW_LINES | OPTION_FILL_AT_ONCE |
                                      OPTION_FIT_WINDOW_ON_OPEN));
        auto cw = SolvingFixture();
        window.Open(*cw);
        // Through the far corner first: the line shown there is taken back cell by cell.
        window.DragCells({{fromColumn, fromRow}, {4, 4}, {toColumn, toRow}});
        QCOMPARE(window.Grid(), grid);
        QVERIFY(window.ShowsStoredValues());
        QVERIFY(window.Doc().IsModified());
    }

    void RectangleStrokesPaintTheRectangleAndFlipOverTheAnchor_data() {
        QTest::addColumn<QByteArray>("options");
        QTest::newRow("painted at once") << OptionBytes(DEFAULT_OPTIONS);
        QTest::newRow("outline, painted on release")
            << OptionBytes(OPTION_THIN_STRIKE | OPTION_FIT_WINDOW_ON_OPEN);
    }
    void RectangleStrokesPaintTheRectangleAndFlipOverTheAnchor() {
        QFETCH(QByteArray, options);
        const bool fillAtOnce = options[2] != 0;
        auto cw = MakeBlank(8, 6, 0, 0, 3);
        {
            EditWindow window(options);
            window.Open(*cw);
            window.DragCells({{2, 2}, {3, 3}, {5, 4}});
            QCOMPARE(window.Grid(), (std::vector<std::string>{"........", "........", "..1111..",
                                                              "..1111..", "..1111..", "........"}));
            QVERIFY(window.ShowsStoredValues());
        }
        {
            // Past the anchor to the left and up: the rectangle turns over; cells it leaves
            // come back as stored while dragging, and nothing is written before the release.
            EditWindow window(options);
            window.Open(*cw);
            const QImage before = window.View().DocumentImage();
            QTest::mousePress(window.Viewport(), Qt::LeftButton, {}, window.CellPoint({2, 2}));
            QTest::mouseMove(window.Viewport(), window.CellPoint({5, 4}));
            QTest::mouseMove(window.Viewport(), window.CellPoint({0, 1}));
            QCOMPARE(window.Grid(), GridText(*cw));
            if (!fillAtOnce)
                QCOMPARE(window.View().DocumentImage(), before);
            QTest::mouseMove(window.Viewport(), window.CellPoint({1, 0}));
            QTest::mouseRelease(window.Viewport(), Qt::LeftButton, {}, window.CellPoint({1, 0}));
            QCOMPARE(window.Grid(), (std::vector<std::string>{".11.....", ".11.....", ".11.....",
                                                              "........", "........", "........"}));
            QVERIFY(window.ShowsStoredValues());
        }
    }

    void DraggingBeyondTheGridKeepsTheCornerOnTheNearestEdgeCell() {
        EditWindow window;
        auto cw = SolvingFixture();
        window.Open(*cw);
        const QPoint start = window.CellPoint({3, 1});
        // Right of the grid and below it, outside every box.
        const QPoint beyond = window.CellPoint({4, 4}) + QPoint(60, 40);
        window.Drag({start, beyond});
        QCOMPARE(window.Grid(),
                 (std::vector<std::string>{".....", "...11", "...11", "...11", "...11"}));
        window.Drag({window.CellPoint({1, 1}), QPoint(2, 2)});
        QCOMPARE(window.Grid(),
                 (std::vector<std::string>{"11...", "11.11", "...11", "...11", "...11"}));
    }

    void BackgroundColourStrokesClearColoursAndCrossesInBothModes() {
        for (const bool editMode : {false, true}) {
            EditWindow window;
            auto cw = SolvingFixture();
            SetRowCells(*cw, 0, "12x3x");
            SetRowCells(*cw, 1, "x1.2.");
            if (editMode) {
                window.Open(*cw);
                window.Frame().Action(CommandId::EditStartEditing)->trigger(); // crosses go
                SetRowCells(window.Crossword(), 0, "12.3.");
            } else {
                window.Open(*cw);
            }
            window.Key(Qt::Key_0, Qt::AltModifier);
            QCOMPARE(int(window.app->m_curColor), 0);
            window.DragCells({{1, 0}, {3, 1}});
            const std::vector<std::string> expected =
                editMode ? std::vector<std::string>{"1....", ".....", ".....", ".....", "....."}
                         : std::vector<std::string>{"1...x", "x....", ".....", ".....", "....."};
            QCOMPARE(window.Grid(), expected);
            QVERIFY(window.ShowsStoredValues());
        }
    }

    void RightStrokesCrossOrClearBySolvingStartAndEraseInEditorMode_data() {
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<std::string>("before");
        QTest::addColumn<std::string>("after");
        // Each stroke runs over columns 0..3 of row 0, starting at column 0.
        QTest::newRow("solving, started on a colour: crosses")
            << false << std::string("2.x1x") << std::string("xxxxx");
        QTest::newRow("solving, started on nothing: crosses")
            << false << std::string("..x1x") << std::string("xxxxx");
        QTest::newRow("solving, started on a cross: clears")
            << false << std::string("x.x1x") << std::string("....x");
        QTest::newRow("editor: erases") << true << std::string("2.11.") << std::string(".....");
    }
    void RightStrokesCrossOrClearBySolvingStartAndEraseInEditorMode() {
        QFETCH(bool, editMode);
        QFETCH(std::string, before);
        QFETCH(std::string, after);
        EditWindow window;
        auto cw = SolvingFixture();
        window.Open(*cw);
        if (editMode)
            window.Frame().Action(CommandId::EditStartEditing)->trigger();
        SetRowCells(window.Crossword(), 0, before);
        window.View().InvalidateAll();
        window.Doc().SetModifiedFlag(false);
        window.DragCells({{0, 0}, {3, 0}}, Qt::RightButton);
        QCOMPARE(RowText(window.Crossword(), 0), after);
        QVERIFY(window.ShowsStoredValues());
        QVERIFY(window.Doc().IsModified());
    }

    void CrossingOutFollowsTheDragWithinOneClueBlockOnly() {
        EditWindow window;
        auto cw = SolvingFixture();
        window.Open(*cw);
        CCrossword& c = window.Crossword();
        const int top = c.m_nTopDepth - 1, left = c.m_nLeftDepth - 1; // the slots by the grid
        // From column 0's number along the top block, then down into the grid and into the left
        // block: only the top numbers are crossed out, empty slots stay empty.
        std::vector<QPoint> path;
        for (int col = 0; col < 5; ++col)
            path.push_back(window.ItemPoint(AREA_TOP, col, top));
        path.push_back(window.CellPoint({4, 0}));
        path.push_back(window.ItemPoint(AREA_LEFT, left, 0));
        path.push_back(window.ItemPoint(AREA_LEFT, left, 1));
        window.Drag(path);
        for (int col = 0; col < 5; ++col)
            QCOMPARE(bool(window.TopClue(col, top).count & CLUE_CROSSED),
                     window.TopClue(col, top).Length() != 0);
        QCOMPARE(window.LeftClue(left, 0).count & CLUE_CROSSED, 0);
        QCOMPARE(window.LeftClue(left, 1).count & CLUE_CROSSED, 0);
        QCOMPARE(window.Grid(), GridText(*cw));
        QVERIFY(window.ShowsStoredValues());
        QVERIFY(window.Doc().IsModified());
        // Starting on a crossed-out number restores the numbers instead.
        window.Drag({window.ItemPoint(AREA_TOP, 1, top), window.ItemPoint(AREA_TOP, 2, top),
                     window.ItemPoint(AREA_TOP, 3, top)});
        for (int col = 1; col < 4; ++col)
            QCOMPARE(window.TopClue(col, top).count & CLUE_CROSSED, 0);
        QVERIFY(window.TopClue(0, top).count & CLUE_CROSSED);
        QVERIFY(window.ShowsStoredValues());

        // A double click as the desktop delivers it: press, release, double click, release. Only
        // its press crosses out.
        const QPoint point = window.ItemPoint(AREA_TOP, 1, top);
        QTest::mouseClick(window.Viewport(), Qt::LeftButton, {}, point);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, point,
                                window.Viewport()->mapToGlobal(point), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.Viewport(), &doubleClick);
        QTest::mouseRelease(window.Viewport(), Qt::LeftButton, {}, point);
        QVERIFY(window.TopClue(1, top).count & CLUE_CROSSED);
    }

    void TypingEditsTheCaretSlotAndMarksModifiedOnlyOnChange() {
        EditWindow window;
        auto cw = MakeBlank(4, 4, 2, 2, 4);
        window.OpenForEditing(*cw);
        window.Key(Qt::Key_3, Qt::AltModifier);
        // A click on a slot moves the caret there and changes nothing.
        window.Doc().SetModifiedFlag(false);
        QTest::mouseClick(window.Viewport(), Qt::LeftButton, {}, window.ItemPoint(AREA_TOP, 2, 1));
        QCOMPARE(window.View().Caret().area, AREA_TOP);
        QCOMPARE(int(window.View().Caret().x), 2);
        QVERIFY(!window.Doc().IsModified());
        struct Step {
            std::function<void()> act;
            int count, color;
            bool modifies;
        };
        const ClueEntry& slot = window.TopClue(2, 1);
        const std::vector<Step> steps{
            {[&] { window.Type('1'); }, 1, 3, true},
            {[&] { window.Type('2'); }, 12, 3, true},
            {[&] { window.Type('3'); }, 23, 3, true},
            {[&] { window.Key(Qt::Key_Backspace); }, 2, 3, true},
            {[&] { window.Key(Qt::Key_Backspace); }, 0, 0, true},
            {[&] { window.Key(Qt::Key_Backspace); }, 0, 0, false},
            {[&] { window.Type(' '); }, 0, 0, false},
            {[&] { window.Type('0'); }, 0, 0, true},
            {[&] {
                 window.Type('2');
                 window.Type('3');
             },
             23, 3, true},
            {[&] { window.Key(Qt::Key_Delete); }, 0, 0, true},
            {[&] { window.Type('7'); }, 7, 3, true},
            {[&] { window.Type(' '); }, 7, 3, false},
            {[&] {
                 window.Key(Qt::Key_2, Qt::AltModifier);
                 window.Type(' ');
             },
             7, 2, true},
        };
        for (std::size_t i = 0; i < steps.size(); ++i) {
            window.Doc().SetModifiedFlag(false);
            steps[i].act();
            QCOMPARE(slot.count, steps[i].count);
            QCOMPARE(slot.color, steps[i].color);
            QCOMPARE(window.Doc().IsModified(), steps[i].modifies);
            QVERIFY(window.ShowsStoredValues());
        }
        QCOMPARE(int(window.View().Caret().x), 2); // typing never moves the caret
        QCOMPARE(int(window.View().Caret().y), 1);
    }

    void CaretKeysWrapAroundTheBlockAndTabSwitchesBlocks() {
        EditWindow window;
        auto cw = MakeBlank(6, 4, 2, 3);
        window.OpenForEditing(*cw);
        const CCelvoView& view = window.View();
        auto caret = [&] {
            return std::tuple(view.Caret().area, int(view.Caret().x), int(view.Caret().y));
        };
        QCOMPARE(caret(), std::tuple(AREA_TOP, 0, 0));
        const struct {
            Qt::Key key;
            std::tuple<Area, int, int> after;
        } steps[] = {
            {Qt::Key_Left, {AREA_TOP, 5, 0}}, {Qt::Key_Right, {AREA_TOP, 0, 0}},
            {Qt::Key_Up, {AREA_TOP, 0, 2}},   {Qt::Key_Down, {AREA_TOP, 0, 0}},
            {Qt::Key_End, {AREA_TOP, 5, 0}},  {Qt::Key_Home, {AREA_TOP, 0, 0}},
            {Qt::Key_Tab, {AREA_LEFT, 0, 0}}, {Qt::Key_Left, {AREA_LEFT, 1, 0}},
            {Qt::Key_Up, {AREA_LEFT, 1, 3}},  {Qt::Key_Home, {AREA_LEFT, 1, 0}},
            {Qt::Key_End, {AREA_LEFT, 1, 3}}, {Qt::Key_Tab, {AREA_TOP, 0, 0}},
        };
        for (const auto& step : steps) {
            window.Key(step.key);
            QCOMPARE(caret(), step.after);
            QVERIFY(window.View().IsCaretShown());
        }
        // Shift+Tab, which the desktop sends as Backtab, is Tab too.
        window.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(caret(), std::tuple(AREA_LEFT, 0, 0));
        window.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(caret(), std::tuple(AREA_TOP, 0, 0));
        // From the grid Tab goes to the top block's first slot.
        QTest::mouseClick(window.Viewport(), Qt::LeftButton, {}, window.CellPoint({3, 2}));
        QCOMPARE(caret(), std::tuple(AREA_GRID, 3, 2));
        QVERIFY(!window.View().IsCaretShown());
        window.Key(Qt::Key_Tab);
        QCOMPARE(caret(), std::tuple(AREA_TOP, 0, 0));
        QVERIFY(window.View().IsCaretShown());

        // Without clues Tab finds no slot: no caret, and nothing divides by a depth of 0.
        EditWindow bare;
        auto noClues = MakeBlank(3, 3, 0, 0);
        bare.Open(*noClues);
        QVERIFY(bare.Doc().IsEditMode());
        QTest::mouseClick(bare.Viewport(), Qt::LeftButton, {}, bare.CellPoint({1, 1}));
        bare.Key(Qt::Key_Tab);
        QCOMPARE(bare.View().Caret().area, AREA_NONE);
        QVERIFY(!bare.View().IsCaretShown());
        bare.Key(Qt::Key_Tab);
        QVERIFY(!bare.View().IsCaretShown());
    }

    void ArrowKeysScrollByTenPixelsInSolvingModeAndStopAtTheEnds() {
        EditWindow window;
        auto cw = FromPicture(RandomPicture(rng, 60, 90, 2, 50), 2, true);
        window.Open(*cw);
        QScrollBar* h = window.View().horizontalScrollBar();
        QScrollBar* v = window.View().verticalScrollBar();
        QVERIFY(h->maximum() > 30 && v->maximum() > 30);
        window.Key(Qt::Key_Right);
        window.Key(Qt::Key_Right);
        window.Key(Qt::Key_Down);
        QCOMPARE(h->value(), 20);
        QCOMPARE(v->value(), 10);
        window.Key(Qt::Key_Left);
        window.Key(Qt::Key_Up);
        window.Key(Qt::Key_Up);
        QCOMPARE(h->value(), 10);
        QCOMPARE(v->value(), 0);
        h->setValue(h->maximum() - 5);
        window.Key(Qt::Key_Right);
        QCOMPARE(h->value(), h->maximum());
    }

    void MiddleButtonTogglesLinesAndTurningThemOnFillsAtOnce() {
        EditWindow window(OptionBytes(OPTION_THIN_STRIKE | OPTION_FIT_WINDOW_ON_OPEN));
        auto cw = SolvingFixture();
        window.Open(*cw);
        const AppOptions& options = window.app->m_options;
        QTest::mouseClick(window.Viewport(), Qt::MiddleButton, {}, window.CellPoint({1, 1}));
        QCOMPARE(int(options.drawLines), 1);
        QCOMPARE(int(options.fillAtOnce), 1);
        QTest::mouseClick(window.Viewport(), Qt::MiddleButton, {}, window.CellPoint({1, 1}));
        QCOMPARE(int(options.drawLines), 0);
        QCOMPARE(int(options.fillAtOnce), 1);
        QCOMPARE(window.settings.writes, 0);
        QCOMPARE(window.Grid(), GridText(*cw));
    }

    void PlaceCaretBringsASlotRightOfTheViewToTheClientsRightEdge() {
        EditWindow window;
        auto cw = MakeBlank(80, 5, 2, 2);
        window.OpenForEditing(*cw);
        window.Frame().resize(400, 400);
        QTest::qWait(10);
        CCelvoView& view = window.View();
        QCOMPARE(view.horizontalScrollBar()->value(), 0);
        window.Key(Qt::Key_End); // the last column's slot, far right of the client
        int x = 0, y = 0;
        auto topSlotAt = [&](int column) {
            const auto pos =
                CrosswordLayout(window.Crossword()).GetItemPos(Item::TopClue(column, 0));
            x = pos ? pos->x : -1;
            y = pos ? pos->y : -1;
            return pos.has_value();
        };
        QVERIFY(topSlotAt(79));
        QCOMPARE(x - view.horizontalScrollBar()->value() + 11, view.viewport()->width());
        // The caret is drawn there by inverting the box.
        QVERIFY(view.IsCaretShown());
        QCOMPARE(view.CaretPosition(), std::optional(QPoint(x, y)));
        const QPoint caretMiddle = QPoint(x + 5, y + 5) - view.ScrollPosition();
        const QRgb under = view.DocumentImage().pixel(x + 5, y + 5);
        QCOMPARE(view.viewport()->grab().toImage().pixel(caretMiddle) & 0xFFFFFF,
                 ~under & 0xFFFFFF);
        // Back at the first column: its box's left edge on the client's left edge.
        window.Key(Qt::Key_Home);
        QVERIFY(topSlotAt(0));
        QCOMPARE(x - view.horizontalScrollBar()->value(), 0);

        // A client narrower than a box keeps the box's left edge, and placing the caret ends.
        view.setMinimumSize(0, 0);
        view.resize(view.width() - view.viewport()->width() + 6, view.height());
        QCOMPARE(view.viewport()->width(), 6);
        window.Key(Qt::Key_End);
        QVERIFY(topSlotAt(79));
        QCOMPARE(x - view.horizontalScrollBar()->value(), 0);
    }

    void ColourKeysSelectOnlyTheCrosswordsColoursAndPressTheirButton() {
        EditWindow window;
        window.Key(Qt::Key_1, Qt::AltModifier); // before any crossword
        QCOMPARE(int(window.app->m_curColor), 1);
        auto cw = MakeBlank(4, 4, 2, 2, 5);
        window.Open(*cw);
        window.Key(Qt::Key_5, Qt::AltModifier);
        QCOMPARE(int(window.app->m_curColor), 1);
        window.Key(Qt::Key_4, Qt::AltModifier);
        QCOMPARE(int(window.app->m_curColor), 4);
        QVERIFY(window.Frame().Action(ColorCommand(4))->isChecked());
        QVERIFY(!window.Frame().Action(ColorCommand(1))->isChecked());
        window.Key(Qt::Key_0, Qt::AltModifier);
        QCOMPARE(int(window.app->m_curColor), 0);
        QVERIFY(window.Frame().Action(ColorCommand(0))->isChecked());
        QVERIFY(!window.Frame().Action(ColorCommand(4))->isChecked());
    }

    void SettingsOkStoresWhatTheDialogShowsAndRedrawsCancelChangesNothing() {
        EditWindow window(OptionBytes(OPTION_THIN_STRIKE | OPTION_DRAW_LINES));
        auto cw = SolvingFixture();
        cw->m_colClues[0][cw->m_nTopDepth - 1].count |= CLUE_CROSSED;
        window.Open(*cw);
        const auto run = [&](std::function<void(QDialog&)> act) {
            window.prompter.AnswerDialog([act](QDialog& dialog) {
                act(dialog);
                return dialog.result();
            });
            window.Frame().Action(CommandId::ViewSettings)->trigger();
        };
        // Lines always fill at once: the box shows checked and locked, and OK stores it so.
        bool fillCheckedAndLocked = false;
        run([&](QDialog& dialog) {
            auto* fill = qobject_cast<QCheckBox*>(FindButton(&dialog, "Закрашивать сразу"));
            fillCheckedAndLocked = fill && fill->isChecked() && !fill->isEnabled();
            FindButton(&dialog, "OK")->click();
        });
        QVERIFY(fillCheckedAndLocked);
        QCOMPARE(window.settings.values.value("Options"),
                 OptionBytes(OPTION_THIN_STRIKE | OPTION_DRAW_LINES | OPTION_FILL_AT_ONCE));
        QCOMPARE(window.app->m_options,
                 AppOptions::FromBytes(
                     OptionBytes(OPTION_THIN_STRIKE | OPTION_DRAW_LINES | OPTION_FILL_AT_ONCE)));

        // The crossed-out number is redrawn with the thick stroke at once.
        const QImage thin = window.View().DocumentImage();
        run([](QDialog& dialog) {
            FindButton(&dialog, "Толстая линия")->click();
            FindButton(&dialog, "OK")->click();
        });
        QCOMPARE(window.settings.values.value("Options"),
                 OptionBytes(OPTION_DRAW_LINES | OPTION_FILL_AT_ONCE));
        QVERIFY(window.View().DocumentImage() != thin);
        QVERIFY(window.ShowsStoredValues());

        const int writes = window.settings.writes;
        run([](QDialog& dialog) {
            FindButton(&dialog, "Тонкая линия")->click();
            FindButton(&dialog, "Рисовать линиями, а не прямоугольниками")->click();
            FindButton(&dialog, "Отмена")->click();
        });
        QCOMPARE(window.settings.writes, writes);
        QCOMPARE(window.app->m_options,
                 AppOptions::FromBytes(OptionBytes(OPTION_DRAW_LINES | OPTION_FILL_AT_ONCE)));
    }

    void SolveFillsTheGridReportsAndMarksModifiedAndIsIgnoredInEditorMode() {
        EditWindow window;
        auto cw = FourByThreeCrossword();
        window.Open(*cw);
        QVERIFY(!window.Doc().IsEditMode());
        window.prompter.AnswerMessage(PromptAnswer::Ok);
        window.Key(Qt::Key_F5);
        QCOMPARE(window.prompter.messageTexts(), QStringList{"Кроссворд решён!"});
        // In the style of every other solver message, the search's among them.
        ScriptedPrompter solverBoxes;
        MessageBoxSink(solverBoxes).ShowSolverMessage({NoticeKind::Solved});
        QCOMPARE(window.prompter.messages[0].icon, solverBoxes.messages[0].icon);
        QCOMPARE(window.prompter.messages[0].buttons, solverBoxes.messages[0].buttons);
        QCOMPARE(window.Grid(), (std::vector<std::string>{"xxx1", "xxxx", "11xx"}));
        QVERIFY(window.ShowsStoredValues());
        QVERIFY(window.Doc().IsModified());

        window.Frame().Action(CommandId::EditStartEditing)->trigger();
        window.Key(Qt::Key_F5);
        QCOMPARE(window.prompter.messages.size(), std::size_t(1));
    }

    void SolveReportsTheSameContradictionAgainFromTheGridItLeft() {
        EditWindow window;
        auto cw = FourByThreeCrossword();
        SetRowCells(*cw, 1, "..1."); // row 2 has no run at all
        window.Open(*cw);
        for (int run = 0; run < 2; ++run) {
            window.prompter.AnswerMessage(PromptAnswer::Ok);
            window.Frame().Action(CommandId::EditSolve)->trigger();
        }
        QCOMPARE(window.prompter.messageTexts(),
                 (QStringList{"Ошибка при решении кроссворда в строке 2.",
                              "Ошибка при решении кроссворда в строке 2."}));
        QCOMPARE(RowText(window.Crossword(), 1), "..1.");
        QVERIFY(window.Doc().IsModified());
    }

    void SolveLeavesTheGridThatTheCommandLineSolverPrints() {
        const QString file = QStringLiteral(CELVO_CORPUS_DIR "/atrus.nmg");
        if (!QFile::exists(file))
            QSKIP(qPrintable("no corpus crossword " + file));
        QProcess cli;
        cli.start(QStringLiteral(CELVO_CLI), {"solve", "--grid", file});
        QVERIFY(cli.waitForFinished(60000));
        QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
        const QString message = lines.takeFirst();
        EditWindow window;
        QVERIFY(window.app->OpenDocumentFile(CFilePath::FromText(file)));
        window.prompter.AnswerMessage(PromptAnswer::Ok);
        window.Key(Qt::Key_F5);
        QCOMPARE(window.prompter.messageTexts(), QStringList{message});
        QStringList grid;
        for (const std::string& row : window.Grid())
            grid << QString::fromStdString(row);
        grid << QString();
        QCOMPARE(grid, lines);
    }

private:
    std::mt19937 rng{11};
};

QTEST_MAIN(ViewEditingTest)
#include "view_editing_test.moc"
