#include "crossword_builders.h"
#include "dialog_answers.h"
#include "model/crossword_painter.h"
#include "model/text_grid.h"
#include "search_crosswords.h"
#include "test_window.h"
#include "view/celvo_view.h"
#include "view/qimage_pixel_sink.h"

#include <QDialog>
#include <QTest>

#include <functional>

using namespace celvo;

namespace {

// The window on a 5 x 5 crossword that line logic solves, a cell painted and one crossed, one
// clue crossed out: solving mode, saved in `dir`.
struct UndoWindow : TestWindow {
    UndoWindow() {
        auto cw = FromPicture({"11111", "1...1", "1.2.1", "1...1", "11111"}, 4, true);
        cw->m_cells[0][0] = 1;
        cw->m_cells[1][1] = CELL_CROSS;
        cw->m_colClues[2][cw->m_nTopDepth - 1].count |= CLUE_CROSSED;
        if (!Open(dir, *cw))
            qFatal("cannot open the crossword");
        Frame().activateWindow();
        if (!QTest::qWaitForWindowActive(&Frame()))
            qFatal("the window is not active");
        View().setFocus();
    }
    CCelvoView& View() const { return *Frame().View(); }
    QWidget* Viewport() const { return View().viewport(); }
    // What Save would write now, and the mode beside it.
    std::vector<std::uint8_t> FileBytes() const {
        auto copy = Doc().Crossword()->MakeCopy();
        return SerializeCrossword(*copy);
    }
    QPoint CellPoint(int column, int row) const { return ItemMiddle(Item::Cell(column, row)); }
    QPoint ItemMiddle(const Item& item) const {
        const auto pos =
            CrosswordLayout(*Doc().Crossword()).GetItemPos(item).value_or(PixelPoint{});
        return View().DocumentToClient(QPoint(pos.x + 5, pos.y + 5));
    }
    void Stroke(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mousePress(Viewport(), button, {}, from);
        QTest::mouseMove(Viewport(), to);
        QTest::mouseRelease(Viewport(), button, {}, to);
    }
    bool Enabled(CommandId id) const { return Frame().Action(id)->isEnabled(); }
    // The view's picture shows the crossword as it is.
    bool ShowsTheCrossword() {
        QImage fresh(View().DocumentImage().size(), QImage::Format_RGB32);
        fresh.fill(View().BackgroundColor());
        QImagePixelSink sink(fresh);
        PaintCrossword(*Doc().Crossword(), sink, true);
        return View().DocumentImage() == fresh;
    }
    void Undo() const { QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier); }
    void Redo() const { QTest::keyClick(&View(), Qt::Key_Y, Qt::ControlModifier); }

    TempDir dir;
};

struct StepCase {
    const char* name;
    std::function<void(UndoWindow&)> act;
};

// One of each kind of change the window makes, each from the opened crossword.
std::vector<StepCase> StepCases() {
    return {
        {"рисование", [](UndoWindow& w) { w.Stroke(w.CellPoint(1, 1), w.CellPoint(3, 2)); }},
        {"крестики",
         [](UndoWindow& w) { w.Stroke(w.CellPoint(0, 3), w.CellPoint(2, 4), Qt::RightButton); }},
        {"зачёркивание чисел",
         [](UndoWindow& w) {
             const int slot = w.Doc().Crossword()->m_nTopDepth - 1;
             w.Stroke(w.ItemMiddle(Item::TopClue(0, slot)), w.ItemMiddle(Item::TopClue(4, slot)));
         }},
        {"начать редактирование", [](UndoWindow& w) { w.Trigger(CommandId::EditStartEditing); }},
        {"ввод чисел",
         [](UndoWindow& w) {
             w.Trigger(CommandId::EditStartEditing);
             QTest::keyClick(&w.View(), '7');
         }},
        {"рассчитать числа",
         [](UndoWindow& w) {
             w.Trigger(CommandId::EditStartEditing);
             w.Stroke(w.CellPoint(0, 0), w.CellPoint(4, 0));
             w.Trigger(CommandId::EditCalcNumbers);
         }},
        {"закончить редактирование",
         [](UndoWindow& w) {
             w.Trigger(CommandId::EditStartEditing);
             w.Trigger(CommandId::EditFinishEditing);
         }},
        {"решить кроссворд",
         [](UndoWindow& w) {
             w.prompter.AnswerMessage(PromptAnswer::Ok);
             w.Trigger(CommandId::EditSolve);
         }},
        {"очистить кроссворд",
         [](UndoWindow& w) {
             w.prompter.AnswerMessage(PromptAnswer::Yes);
             w.Trigger(CommandId::EditClear);
         }},
        {"изменить размеры",
         [](UndoWindow& w) {
             AnswerParams(w.prompter, 7, 3, 2, 4);
             w.Trigger(CommandId::EditChangeSize);
         }},
        {"настроить палитру",
         [](UndoWindow& w) {
             AnswerPaletteCount(w.prompter, 3);
             w.Trigger(CommandId::EditPalette);
         }},
    };
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of step: Undo gives back the file and mode as they were, Redo the ones after;
    // the steps's name is in the prompts.
    void EveryKindOfChangeIsOneStepThatUndoAndRedoRestoreExactly() {
        for (const StepCase& step : StepCases()) {
            UndoWindow w;
            const std::vector<std::uint8_t> opened = w.FileBytes();
            QVERIFY(!w.Enabled(CommandId::EditUndo));
            step.act(w);
            const std::vector<std::uint8_t> after = w.FileBytes();
            const bool editAfter = w.Doc().IsEditMode();
            QVERIFY2(after != opened || editAfter, step.name);
            QCOMPARE(w.Doc().UndoName(), QString::fromUtf8(step.name));
            QVERIFY(w.Enabled(CommandId::EditUndo));
            QCOMPARE(w.Frame().Action(CommandId::EditUndo)->statusTip(),
                     QStringLiteral("Отменить: ") + QString::fromUtf8(step.name));

            // All the way back: the file as it was opened, solving mode, unmodified.
            while (w.Enabled(CommandId::EditUndo))
                w.Undo();
            QVERIFY2(w.FileBytes() == opened, step.name);
            QVERIFY2(w.ShowsTheCrossword(), step.name);
            QVERIFY(!w.Doc().IsEditMode());
            QVERIFY(!w.Doc().IsModified());
            QVERIFY(!w.Title().contains(u'*'));
            // And forward again to the state after.
            while (w.Enabled(CommandId::EditRedo))
                w.Redo();
            QVERIFY2(w.FileBytes() == after, step.name);
            QVERIFY2(w.ShowsTheCrossword(), step.name);
            QCOMPARE(w.Doc().IsEditMode(), editAfter);
            QVERIFY(w.Doc().IsModified());
            QVERIFY(w.prompter.unscripted == 0);
        }
    }

    void UndoToTheSavedStateLeavesTheDocumentUnmodifiedAndSaveWritesItAsItWas() {
        UndoWindow w;
        const std::string path = w.dir.File("crossword.nmg");
        const std::vector<std::uint8_t> file = ReadBytes(path);
        w.Stroke(w.CellPoint(0, 1), w.CellPoint(2, 2));
        QVERIFY(w.Doc().IsModified());
        QVERIFY(w.Title().contains(u'*'));
        w.Undo();
        QVERIFY(!w.Doc().IsModified());
        QVERIFY(!w.Title().contains(u'*'));
        // Nothing to ask when the window closes, and Save writes the same bytes.
        QVERIFY(w.Doc().SaveModified());
        QTest::keyClick(&w.View(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadBytes(path), file);

        // Saved after a stroke: that state is the unmodified one now.
        w.Stroke(w.CellPoint(0, 1), w.CellPoint(2, 2));
        QTest::keyClick(&w.View(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!w.Doc().IsModified());
        w.Undo();
        QVERIFY(w.Doc().IsModified());
        w.Redo();
        QVERIFY(!w.Doc().IsModified());
        // Ctrl+Shift+Z redoes as Ctrl+Y does.
        w.Undo();
        QTest::keyClick(&w.View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!w.Doc().IsModified());
        QVERIFY(!w.Enabled(CommandId::EditRedo));
    }

    void OpenNewAndImportStartTheHistoryOver() {
        UndoWindow w;
        w.Stroke(w.CellPoint(0, 1), w.CellPoint(2, 2));
        QVERIFY(w.Enabled(CommandId::EditUndo));
        w.prompter.AnswerMessage(PromptAnswer::No); // do not save the changes
        auto other = FromPicture({"1.", ".1"}, 2);
        QVERIFY(w.Open(w.dir, *other, "other.nmg"));
        QVERIFY(!w.Enabled(CommandId::EditUndo));
        QVERIFY(!w.Doc().CanUndo());
        // A crossword without clues opens in the editor: that is no step either.
        auto bare = MakeBlank(3, 3, 0, 0);
        QVERIFY(w.Open(w.dir, *bare, "bare.nmg"));
        QVERIFY(w.Doc().IsEditMode());
        QVERIFY(!w.Doc().CanUndo());
    }

    // While the search runs, Undo and Redo are off; the solutions it showed are one step.
    void ASearchIsOneStepAndUndoIsOffWhileItRuns() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *CheckerboardBlocks(1, 1)));
        const std::vector<std::string> before = GridText(*w.Doc().Crossword());
        bool undoDuringSearch = true;
        w.prompter.AnswerDialog([&](QDialog&) {
            w.Frame().RefreshCommandStates();
            undoDuringSearch = w.Frame().Action(CommandId::EditUndo)->isEnabled() ||
                               w.Doc().CanUndo() || !w.Doc().IsSearching();
            return int(QDialog::Rejected); // Stop
        });
        w.Trigger(CommandId::EditFindAll);
        QVERIFY(!undoDuringSearch);
        QVERIFY(GridText(*w.Doc().Crossword()) != before);
        QCOMPARE(w.Doc().UndoName(), QStringLiteral("найти все решения"));
        w.Trigger(CommandId::EditUndo);
        QCOMPARE(GridText(*w.Doc().Crossword()), before);
        QVERIFY(!w.Doc().CanUndo());
    }

    // Ctrl+Z while a rectangle is dragged: the rectangle goes, nothing of it is written, and the
    // step before it is taken back.
    void UndoDuringADragDropsTheDragFirst() {
        UndoWindow w;
        const std::vector<std::uint8_t> opened = w.FileBytes();
        w.Stroke(w.CellPoint(0, 1), w.CellPoint(0, 1));
        QTest::mousePress(w.Viewport(), Qt::LeftButton, {}, w.CellPoint(1, 2));
        QTest::mouseMove(w.Viewport(), w.CellPoint(4, 4));
        w.Undo();
        QTest::mouseRelease(w.Viewport(), Qt::LeftButton, {}, w.CellPoint(4, 4));
        QVERIFY(w.FileBytes() == opened);
        QVERIFY(!w.Enabled(CommandId::EditUndo));
        // The picture shows the cells as stored.
        QVERIFY(w.ShowsTheCrossword());
        QVERIFY(w.Enabled(CommandId::EditRedo));
        w.Redo();
        QCOMPARE(int(w.Doc().Crossword()->m_cells[1][0]), 1);
        QCOMPARE(int(w.Doc().Crossword()->m_cells[2][1]), 0);
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
