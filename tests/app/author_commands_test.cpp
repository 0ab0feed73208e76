#include "commands/command_groups.h"
#include "crossword_builders.h"
#include "dialogs/check_result_dlg.h"
#include "dialogs/fix_list_dlg.h"
#include "doc_test_access.h"
#include "model/crossword_layout.h"
#include "res/command_table.h"
#include "search_crosswords.h"
#include "test_window.h"
#include "view/celvo_view.h"
#include "widget_lookup.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <random>

using namespace celvo;

namespace {

using Grid = std::vector<std::string>;

// The overlap solver of F5 stalls on it; complete line logic solves it.
const Grid COMPLETE_ONLY = {".12..", "11.1.", "1.1.2", "..2.1"};
// Row 1 and column 1 settle five cells each from a blank grid.
const Grid CORNER = {"11111", "1....", "1....", "1....", "1...."};

Grid Cells(TestWindow& w) {
    return GridText(EditableCrossword(w.Doc()));
}

std::vector<QPoint> Marked(TestWindow& w) {
    return w.Frame().View()->Marks().cells;
}

// The text of the check's result dialog, taken as the dialog is answered with `press`.
void AnswerCheck(TestWindow& w, QString& text, QStringList& buttons,
                 std::function<QPushButton*(CCheckResultDlg&)> press) {
    w.prompter.AnswerDialog([&text, &buttons, press](QDialog& dialog) {
        auto* result = dynamic_cast<CCheckResultDlg*>(&dialog);
        if (!result)
            return int(QDialog::Rejected);
        for (const QLabel* label : result->findChildren<QLabel*>())
            text += label->text();
        for (const QPushButton* button : result->findChildren<QPushButton*>())
            buttons << button->text();
        press(*result)->click();
        return result->result();
    });
}

} // namespace

class AuthorCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void SolveByLineLogicSolvesWhereF5Stalls() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture(COMPLETE_ONLY, 3, true)));
        w.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.Frame()));
        QTest::keyClick(&w.Frame(), Qt::Key_F5, Qt::ShiftModifier);
        QCOMPARE(Cells(w), (Grid{"x12xx", "11x1x", "1x1x2", "xx2x1"}));
        QCOMPARE(w.prompter.messageTexts(), QStringList{"Кроссворд решён!"});
        QVERIFY(w.Doc().IsModified());

        // In the editor it does nothing, as F5.
        TestWindow editor;
        QVERIFY(editor.Open(dir, *FromPicture(COMPLETE_ONLY, 3, true), "b.nmg"));
        editor.Trigger(CommandId::EditStartEditing);
        editor.app->Commands().author.OnSolveByLineLogic();
        QCOMPARE(Cells(editor), (Grid{".....", ".....", ".....", "....."}));
        QVERIFY(editor.prompter.messages.empty());
    }

    void HintSettlesOneLineAndOutlinesItUntilTheNextEditOrEsc() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture(CORNER, 2, true)));
        w.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.Frame()));
        QTest::keyClick(&w.Frame(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(Cells(w), (Grid{"11111", ".....", ".....", ".....", "....."}));
        QCOMPARE(Marked(w), (std::vector<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
        QVERIFY(w.prompter.messages.empty());
        QVERIFY(w.Doc().IsModified());
        // The outline is drawn over the cells in the view's own colour, and goes with Esc.
        const auto pos = CrosswordLayout(*w.Doc().Crossword()).GetItemPos(Item::Cell(4, 0));
        QVERIFY(pos.has_value());
        const QPoint inside = QPoint(pos->x + 1, pos->y + 1) - w.Frame().View()->ScrollPosition();
        auto pixel = [&] {
            return w.Frame().View()->viewport()->grab().toImage().pixelColor(inside);
        };
        QCOMPARE(pixel(), CCelvoView::MarkColor());

        QTest::keyClick(w.Frame().View(), Qt::Key_Escape);
        QVERIFY(Marked(w).empty());
        QVERIFY(pixel() != CCelvoView::MarkColor());
        QCOMPARE(Cells(w)[0], std::string("11111"));

        // The next hint is the first column; an edit then takes its outline away.
        w.Trigger(CommandId::EditHint);
        QCOMPARE(Marked(w).size(), std::size_t(4));
        QCOMPARE(Cells(w)[1], std::string("1...."));
        w.Doc().WriteCells(QRect(4, 4, 1, 1), CELL_CROSS);
        QVERIFY(Marked(w).empty());
    }

    // Each of the author's changes is one step of Undo.
    void HintSolveAndFixAreOneUndoableStepEach() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture(CORNER, 2, true)));
        w.Trigger(CommandId::EditHint);
        w.Trigger(CommandId::EditSolveByLineLogic);
        QCOMPARE(Cells(w)[4], std::string("1xxxx"));
        QCOMPARE(w.Doc().UndoName(), QStringLiteral("решить логикой строк"));
        w.Trigger(CommandId::EditUndo);
        QCOMPARE(Cells(w), (Grid{"11111", ".....", ".....", ".....", "....."}));
        QCOMPARE(w.Doc().UndoName(), QStringLiteral("подсказка"));
        w.Trigger(CommandId::EditUndo);
        QCOMPARE(Cells(w), (Grid{".....", ".....", ".....", ".....", "....."}));

        TestWindow editor;
        QVERIFY(editor.Open(dir, *FromPicture({"1.", ".1"}, 2), "fix.nmg"));
        editor.Trigger(CommandId::EditStartEditing);
        editor.prompter.AnswerDialog([](QDialog& dialog) {
            auto& list = dynamic_cast<CFixListDlg&>(dialog);
            list.ApplyButton()->click();
            return list.result();
        });
        editor.Trigger(CommandId::EditSuggestFixes);
        QCOMPARE(GridText(EditableCrossword(editor.Doc())), (Grid{"..", ".1"}));
        QCOMPARE(editor.Doc().UndoName(), QStringLiteral("исправление"));
        editor.Trigger(CommandId::EditUndo);
        QCOMPARE(GridText(EditableCrossword(editor.Doc())), (Grid{"1.", ".1"}));
        const CCrossword& cw = *editor.Doc().Crossword();
        QCOMPARE(cw.m_rowClues[0][cw.m_nLeftDepth - 1], (ClueEntry{1, 1}));
        QCOMPARE(editor.prompter.unscripted, 0);
    }

    void HintNamesAContradictionAndChangesNothing() {
        TestWindow w;
        TempDir dir;
        auto painted = FourByThreeCrossword();
        SetRowCells(*painted, 1, "1...");
        QVERIFY(w.Open(dir, *painted));
        w.Trigger(CommandId::EditHint);
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{"Ошибка при решении кроссворда в строке 2."});
        QCOMPARE(Cells(w), (Grid{"....", "1...", "...."}));
        QVERIFY(!w.Doc().IsModified());
        QVERIFY(Marked(w).empty());
    }

    void CheckReportsAUniqueCrosswordWithoutDifferences() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FourByThreeCrossword()));
        QString text;
        QStringList buttons;
        AnswerCheck(w, text, buttons, [](CCheckResultDlg& d) { return d.OkButton(); });
        w.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.Frame()));
        QTest::keyClick(&w.Frame(), Qt::Key_F6);
        QCOMPARE(w.prompter.dialogClasses, QStringList{"CCheckResultDlg"});
        QCOMPARE(text, QStringLiteral("Решение единственное.\n"
                                      "Логика строк решает кроссворд с пустого поля.\n"
                                      "Сложность: проходов логики строк 2, проб 0, узлов "
                                      "перебора 0.\nОценка: лёгкий."));
        QCOMPARE(buttons, QStringList{"OK"});
        QVERIFY(!w.Doc().IsModified());
        QVERIFY(!w.Doc().IsSearching());
        QCOMPARE(w.prompter.unscripted, 0);
    }

    // Two solutions: "Показать различия" shows the first in the grid and outlines where the
    // second differs; the document keeps its own cells, and Esc ends the show.
    void CheckShowsTheDifferencesOfAnAmbiguousCrossword() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *CheckerboardBlocks(1, 2)));
        QString text;
        QStringList buttons;
        AnswerCheck(w, text, buttons, [](CCheckResultDlg& d) { return d.DifferencesButton(); });
        w.Trigger(CommandId::EditCheckCrossword);
        QVERIFY(text.startsWith(QStringLiteral("Решений по меньшей мере два.\n")));
        QVERIFY(text.endsWith(QStringLiteral("Оценка: неоднозначный.")));
        QCOMPARE(buttons, (QStringList{"Показать различия", "OK"}));
        const CellMarks& marks = w.Frame().View()->Marks();
        QCOMPARE(marks.cells, (std::vector<QPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
        QCOMPARE(marks.shownCells.size(), std::size_t(2 * 5));
        QCOMPARE(marks.shownCells[0], std::uint8_t(1)); // "1." over ".1" in the first block
        QCOMPARE(marks.shownCells[1], CELL_CROSS);
        QCOMPARE(Cells(w), (Grid{".....", "....."}));
        QVERIFY(!w.Doc().IsModified());

        QTest::keyClick(w.Frame().View(), Qt::Key_Escape);
        QVERIFY(w.Frame().View()->Marks().shownCells.empty());
        QVERIFY(Marked(w).empty());
    }

    void CheckReportsFaultyCluesInTheEditor() {
        TestWindow w;
        TempDir dir;
        auto cw = FourByThreeCrossword();
        SetColumnClues(*cw, 3, {});
        w.prompter.AnswerMessage(PromptAnswer::Ok); // the fault when the file opens
        QVERIFY(w.Open(dir, *cw));
        QVERIFY(w.Doc().IsEditMode());
        w.Trigger(CommandId::EditCheckCrossword);
        QCOMPARE(w.prompter.messageTexts().size(), 2);
        QCOMPARE(w.prompter.messageTexts()[1], w.prompter.messageTexts()[0]);
        QVERIFY(w.prompter.dialogClasses.isEmpty());
    }

    // In the editor the check offers the fixes; the one chosen is drawn and the clues follow.
    void SuggestedFixIsAppliedAndTheCluesRecalculated() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture({"1.", ".1"}, 2)));
        w.Trigger(CommandId::EditStartEditing);
        QString text;
        QStringList buttons;
        AnswerCheck(w, text, buttons, [](CCheckResultDlg& d) { return d.FixesButton(); });
        QStringList offered;
        w.prompter.AnswerDialog([&offered](QDialog& dialog) {
            auto* list = dynamic_cast<CFixListDlg*>(&dialog);
            if (!list)
                return int(QDialog::Rejected);
            for (int i = 0; i < list->List()->count(); ++i)
                offered << list->List()->item(i)->text();
            list->List()->setCurrentRow(1);
            list->ApplyButton()->click();
            return list->result();
        });
        w.Trigger(CommandId::EditCheckCrossword);
        QCOMPARE(buttons, (QStringList{"Показать различия", "Предложить исправления", "OK"}));
        QCOMPARE(offered, (QStringList{"Строка 1, столбец 1: фон", "Строка 1, столбец 2: цвет 1",
                                       "Строка 2, столбец 1: цвет 1", "Строка 2, столбец 2: фон"}));
        QCOMPARE(GridText(EditableCrossword(w.Doc())), (Grid{"11", ".1"}));
        const CCrossword& cw = *w.Doc().Crossword();
        QCOMPARE(cw.m_rowClues[0][cw.m_nLeftDepth - 1], (ClueEntry{2, 1}));
        QVERIFY(w.Doc().IsModified());
        QCOMPARE(w.prompter.unscripted, 0);
    }

    void SuggestFixesSaysWhenThereIsNothingToFix() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture({"11", "1."}, 2)));
        w.Trigger(CommandId::EditStartEditing);
        w.Trigger(CommandId::EditSuggestFixes);
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{"Решение уже единственное: исправлять нечего."});
        QCOMPARE(GridText(EditableCrossword(w.Doc())), (Grid{"11", "1."}));
        QVERIFY(!w.Doc().IsModified());
    }

    // The progress window names the check; "Остановить" ends it without a result, and the
    // status bar says it was stopped, with no message box to dismiss.
    void StopDuringACheckSaysItWasStopped() {
        TestWindow w;
        TempDir dir;
        std::mt19937 rng(150);
        QVERIFY(w.Open(dir, *FromPicture(RandomPicture(rng, 150, 150, 6, 50), 6, true)));
        bool pressed = false;
        QString title, task;
        WhenModalShows([&](QDialog* progress) {
            title = progress->windowTitle();
            if (const auto* text = progress->findChild<QLabel*>(QStringLiteral("taskText")))
                task = text->text();
            QAbstractButton* stop = FindButton(progress, QStringLiteral("Остановить"));
            pressed = stop && w.Doc().IsSearching();
            if (stop)
                stop->click();
        });
        w.Trigger(CommandId::EditCheckCrossword);
        QVERIFY(pressed);
        QCOMPARE(title, QStringLiteral("Проверка кроссворда"));
        QCOMPARE(task, QStringLiteral("Идёт проверка кроссворда..."));
        QVERIFY(!w.Doc().IsSearching());
        QCOMPARE(w.Frame().statusBar()->currentMessage(),
                 QStringLiteral("Проверка кроссворда остановлена, итога нет."));
        QVERIFY(w.prompter.messages.empty());
        QVERIFY(w.prompter.dialogClasses.isEmpty());
        QVERIFY(!w.Doc().IsModified());
    }

    // The window closing during a check stops it: the save prompt is all that follows.
    void ClosingTheWindowDuringACheckStopsIt() {
        TestWindow w;
        TempDir dir;
        std::mt19937 rng(151);
        QVERIFY(w.Open(dir, *FromPicture(RandomPicture(rng, 150, 150, 6, 50), 6, true)));
        bool checking = false;
        WhenModalShows([&](QDialog*) {
            checking = w.Doc().IsSearching();
            w.Frame().close();
        });
        w.Trigger(CommandId::EditCheckCrossword);
        QVERIFY(checking);
        QVERIFY(!w.Doc().IsSearching());
        QVERIFY(!w.Frame().isVisible());
        QVERIFY(w.prompter.dialogClasses.isEmpty());
    }
};

QTEST_MAIN(AuthorCommandsTest)
#include "author_commands_test.moc"
