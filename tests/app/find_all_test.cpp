#include "commands/command_groups.h"
#include "crossword_builders.h"
#include "dialogs/solution_dlg.h"
#include "doc_test_access.h"
#include "res/command_table.h"
#include "search_crosswords.h"
#include "test_window.h"
#include "widget_lookup.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace celvo;

Q_DECLARE_METATYPE(std::shared_ptr<CCrossword>)

namespace {

// A crossword for a table row; "1." over ".1" (CheckerboardBlocks(1, 1)) has two solutions.
std::shared_ptr<CCrossword> Shared(std::unique_ptr<CCrossword> crossword) {
    return crossword;
}

using Grid = std::vector<std::string>;
using Grids = std::vector<Grid>;

constexpr int NEXT = QDialog::Accepted;
constexpr int STOP = QDialog::Rejected;
constexpr int SAVE = CSolutionDlg::SAVE_RESULT;

// Answers the next solution dialog with `result`, noting the grid the window shows under it.
void AnswerSolution(TestWindow& w, int result, Grids& grids) {
    w.prompter.AnswerDialog([&w, result, &grids](QDialog& dialog) {
        if (!dynamic_cast<CSolutionDlg*>(&dialog))
            return int(QDialog::Rejected);
        grids.push_back(GridText(EditableCrossword(w.Doc())));
        return result;
    });
}

} // namespace

class FindAllTest : public QObject {
    Q_OBJECT

private slots:
    void IsIgnoredWithoutACrosswordAndInEditorMode() {
        TestWindow w;
        QTest::keyClick(&w.Frame(), Qt::Key_F5, Qt::ControlModifier);
        w.Trigger(CommandId::EditFindAll);
        w.app->Commands().search.OnFindAllSolutions();
        QVERIFY(w.Doc().Crossword() == nullptr);

        TempDir dir;
        QVERIFY(w.Open(dir, *CheckerboardBlocks(1, 1)));
        w.Trigger(CommandId::EditStartEditing);
        const QString title = w.Title();
        w.app->Commands().search.OnFindAllSolutions();
        QCOMPARE(w.Title(), title);
        QVERIFY(!w.Doc().IsModified());
        QVERIFY(w.prompter.messages.empty());
        QVERIFY(w.prompter.dialogClasses.isEmpty());
        QCOMPARE(w.prompter.unscripted, 0);
    }

    // Ctrl+F5 on a crossword in solving mode: each solution is offered over the grid showing it,
    // the grid keeps the last one shown, the final message is the engine's, and the document
    // counts as modified whatever came out.
    void OffersEachSolutionOverTheGridAndEndsWithTheEnginesMessage_data() {
        QTest::addColumn<std::shared_ptr<CCrossword>>("crossword");
        QTest::addColumn<std::vector<int>>("answers");
        QTest::addColumn<Grids>("offered");
        QTest::addColumn<Grid>("finalGrid");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("unique by propagation")
            << Shared(FromPicture({"11", "1."}, 2, true)) << std::vector<int>{} << Grids{}
            << Grid{"11", "1x"} << QStringList{"Единственное решение найдено"};
        QTest::newRow("unique by search")
            << Shared(FromPicture({"...1", "1.1.", ".1.1", "11.."}, 2, true))
            << std::vector<int>{NEXT} << Grids{{"xxx1", "1x1x", "x1x1", "11xx"}}
            << Grid{"xxx1", "1x1x", "x1x1", "11xx"} << QStringList{"Единственное решение найдено!"};
        QTest::newRow("two solutions")
            << Shared(CheckerboardBlocks(1, 1)) << std::vector<int>{NEXT, NEXT}
            << Grids{{"1x", "x1"}, {"x1", "1x"}} << Grid{"x1", "1x"}
            << QStringList{"Все решения найдены!"};
        QTest::newRow("none") << Shared(StuckWithoutSolution()) << std::vector<int>{} << Grids{}
                              << Grid{"....", "....", "....", "...."}
                              << QStringList{"Этот кроссворд не имеет решений."};
        QTest::newRow("Стоп in the solution dialog")
            << Shared(CheckerboardBlocks(1, 1)) << std::vector<int>{STOP} << Grids{{"1x", "x1"}}
            << Grid{"1x", "x1"} << QStringList{};
    }
    void OffersEachSolutionOverTheGridAndEndsWithTheEnginesMessage() {
        QFETCH(std::shared_ptr<CCrossword>, crossword);
        QFETCH(std::vector<int>, answers);
        QFETCH(Grids, offered);
        QFETCH(Grid, finalGrid);
        QFETCH(QStringList, messages);

        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *crossword));
        Grids grids;
        for (int answer : answers)
            AnswerSolution(w, answer, grids);
        w.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.Frame()));
        QTest::keyClick(&w.Frame(), Qt::Key_F5, Qt::ControlModifier);

        QCOMPARE(grids, offered);
        QCOMPARE(GridText(EditableCrossword(w.Doc())), finalGrid);
        QCOMPARE(w.prompter.messageTexts(), messages);
        QCOMPARE(w.prompter.unscripted, 0);
        QVERIFY(w.Doc().IsModified());
        QCOMPARE(w.Title(), QStringLiteral("crossword.nmg * - Celvo"));
        QVERIFY(!w.Doc().IsSearching());
    }

    // The solution dialog stands beside the main window where the screen has room, so the
    // solution in the grid stays in sight.
    void TheSolutionDialogLeavesTheGridInSight() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *CheckerboardBlocks(1, 1)));
        w.Frame().setGeometry(20, 20, 300, 200);
        QRect window, dialog;
        w.prompter.AnswerDialog([&](QDialog& shown) {
            window = w.Frame().frameGeometry();
            dialog = shown.frameGeometry();
            return STOP;
        });
        w.Trigger(CommandId::EditFindAll);
        QVERIFY(!dialog.isEmpty());
        QVERIFY2(!dialog.intersects(window), "the dialog covers the window");
    }

    // "Сохранить" writes the crossword with the solution shown to a file the user picks and asks
    // about the same solution again; the document stays tied to its own file and name.
    void SaveWritesTheSolutionAsACopyAndAsksAgain() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *CheckerboardBlocks(1, 1)));
        const CFilePath ownFile = w.Doc().PathName();
        Grids grids;
        AnswerSolution(w, SAVE, grids);
        AnswerSolution(w, NEXT, grids);
        AnswerSolution(w, STOP, grids);
        const std::string copy = dir.File("solution");
        w.prompter.AnswerSaveFile(QString::fromStdString(copy));
        w.Trigger(CommandId::EditFindAll);

        QCOMPARE(grids, (Grids{{"1x", "x1"}, {"1x", "x1"}, {"x1", "1x"}}));
        QCOMPARE(w.prompter.saveFilters.size(), 1);
        CCrossword saved(copy + ".nmg");
        QVERIFY(!saved.m_bInvalid);
        QCOMPARE(GridText(saved), (Grid{"1x", "x1"}));
        QCOMPARE(w.Doc().PathName(), ownFile);
        QCOMPARE(w.Title(), QStringLiteral("crossword.nmg * - Celvo"));
        QVERIFY(w.Doc().IsModified());
        QVERIFY(w.prompter.messages.empty());
        QCOMPARE(w.prompter.unscripted, 0);
    }

    // "Остановить" in the progress dialog ends a search of 2^36 solutions, each answered with
    // "Далее", without a message; the grid keeps the last solution offered.
    void StopInTheProgressDialogEndsTheSearchSilently() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *CheckerboardBlocks(6, 6)));
        Grids grids;
        bool pressed = false;
        // Once the first solution has been offered, the user presses Stop as soon as the
        // progress dialog is back.
        w.prompter.AnswerDialog([&](QDialog&) {
            grids.push_back(GridText(EditableCrossword(w.Doc())));
            WhenModalShows([&](QDialog* progress) {
                QAbstractButton* stop = FindButton(progress, QStringLiteral("Остановить"));
                pressed =
                    stop && HasLabel(progress, QStringLiteral("Идёт поиск решений кроссворда..."));
                if (stop)
                    stop->click();
            });
            return NEXT;
        });
        constexpr int MANY = 100000;
        for (int i = 1; i < MANY; ++i)
            AnswerSolution(w, NEXT, grids);
        w.Trigger(CommandId::EditFindAll);

        QVERIFY(pressed);
        QVERIFY(w.prompter.messages.empty());
        QVERIFY(!grids.empty());
        QVERIFY(grids.size() < std::size_t(MANY));
        QCOMPARE(GridText(EditableCrossword(w.Doc())), grids.back());
        QCOMPARE(w.prompter.unscripted, 0);
    }

    // The main window closes while a solution is offered: the search stops, the save prompt comes
    // once, and nothing of the search is shown after it.
    void ClosingTheWindowDuringASearchStopsIt() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *CheckerboardBlocks(6, 6)));
        bool searchingAtClose = false;
        w.prompter.AnswerDialog([&](QDialog&) {
            searchingAtClose = w.Doc().IsSearching();
            w.Frame().close();
            return NEXT;
        });
        w.prompter.AnswerMessage(PromptAnswer::No); // the save prompt
        w.Trigger(CommandId::EditFindAll);

        QVERIFY(searchingAtClose);
        QVERIFY(!w.Doc().IsSearching());
        QVERIFY(!w.Frame().isVisible());
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QCOMPARE(w.prompter.messages[0].buttons, PromptButtons::YesNoCancel);
        QCOMPARE(w.prompter.dialogClasses, QStringList{"CSolutionDlg"});
        QCOMPARE(w.prompter.unscripted, 0);
    }
};

QTEST_MAIN(FindAllTest)
#include "find_all_test.moc"
