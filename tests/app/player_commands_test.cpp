#include "cli/cli_commands.h"
#include "commands/command_groups.h"
#include "crossword_builders.h"
#include "doc_test_access.h"
#include "model/clue_hash.h"
#include "model/crossword_layout.h"
#include "platform/stored_settings.h"
#include "res/command_table.h"
#include "solver/first_solutions.h"
#include "test_window.h"
#include "view/celvo_view.h"
#include "view/solving_timer.h"

#include <QLabel>
#include <QTest>

#include <sstream>

using namespace celvo;

namespace {

using Grid = std::vector<std::string>;

// 3 colours, one solution.
const Grid UNIQUE = {"11111", "1...1", "1.2.1", "1...1", "11111"};
// The two lower rows may hold their cells either way round.
const Grid AMBIGUOUS = {"11", "..", "1.", ".1"};

std::unique_ptr<CCrossword> Solving(const Grid& picture, const Grid& cells, int colors) {
    auto cw = FromPicture(picture, colors, true);
    for (std::size_t row = 0; row < cells.size(); ++row)
        SetRowCells(*cw, int(row), cells[row]);
    return cw;
}

std::vector<QPoint> Marked(TestWindow& w) {
    return w.Frame().View()->Marks().cells;
}

// The "wrong" array of celvo-cli check-progress --json for `path`.
std::string CliWrongCells(const std::string& path) {
    std::ostringstream out, err;
    if (RunCli({"check-progress", path, "--json"}, {out, err, UiLanguage::English}) != 0)
        return "failed: " + err.str();
    const std::string json = out.str();
    const auto begin = json.find("\"wrong\": ");
    const auto end = json.find(", \"checked\"");
    if (begin == std::string::npos || end == std::string::npos)
        return json;
    return json.substr(begin + 9, end - begin - 9);
}

// The window's marks written as the CLI writes them: [row, column] from 1.
std::string MarksAsJson(const std::vector<QPoint>& marks) {
    std::string text = "[";
    for (std::size_t i = 0; i < marks.size(); ++i)
        text += (i ? ", [" : "[") + std::to_string(marks[i].y() + 1) + ", " +
                std::to_string(marks[i].x() + 1) + "]";
    return text + "]";
}

} // namespace

class PlayerCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void CheckSolutionOutlinesExactlyTheWrongCellsInRedAsTheCliNamesThem() {
        TestWindow w;
        TempDir dir;
        // Wrong: (row 1, column 2) painted on background, (2, 0) colour 2 for 1, (4, 3) crossed.
        QVERIFY(w.Open(dir, *Solving(UNIQUE, {"1....", ".x1..", "2.2..", ".....", "...x."}, 3)));
        w.Trigger(CommandId::EditCheckProgress);
        QCOMPARE(Marked(w), (std::vector<QPoint>{{2, 1}, {0, 2}, {3, 4}}));
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{"Неверных клеток: 3 (проверено клеток: 6)."});
        QCOMPARE(MarksAsJson(Marked(w)), CliWrongCells(dir.File("crossword.nmg")));
        // Checking changes no cell and takes no undo step.
        QCOMPARE(GridText(*w.Doc().Crossword())[2], std::string("2.2.."));
        QVERIFY(!w.Doc().CanUndo());

        const auto pos = CrosswordLayout(*w.Doc().Crossword()).GetItemPos(Item::Cell(3, 4));
        QVERIFY(pos.has_value());
        const QPoint inside = QPoint(pos->x + 1, pos->y + 1) - w.Frame().View()->ScrollPosition();
        auto pixel = [&] {
            return w.Frame().View()->viewport()->grab().toImage().pixelColor(inside);
        };
        QCOMPARE(pixel(), CCelvoView::WrongMarkColor());
        QTest::keyClick(w.Frame().View(), Qt::Key_Escape);
        QVERIFY(Marked(w).empty());
        QVERIFY(pixel() != CCelvoView::WrongMarkColor());

        // The next edit takes the outlines away too.
        w.Trigger(CommandId::EditCheckProgress);
        QCOMPARE(Marked(w).size(), std::size_t(3));
        w.Doc().WriteCells(QRect(4, 0, 1, 1), 1);
        QVERIFY(Marked(w).empty());
    }

    void CheckSolutionMarksNothingWhereAllIsRightAndSaysWhenOnlyForcedCellsCount() {
        struct Case {
            Grid picture, cells;
            int colors;
            std::vector<QPoint> marked;
            QString message;
        };
        const Case cases[] = {
            {UNIQUE, {"11...", "...x."}, 3, {}, "Пока всё верно (проверено клеток: 3)."},
            // (1, 0) is forced background; (2, 0) and (3, 0) may go either way.
            {AMBIGUOUS,
             {"1.", "1x", "1.", "1."},
             2,
             {{0, 1}},
             "Решение не единственное, поэтому проверены только клетки, которые следуют из "
             "чисел. Неверных клеток: 1 (проверено клеток: 3)."},
        };
        for (const Case& c : cases) {
            TestWindow w;
            TempDir dir;
            QVERIFY(w.Open(dir, *Solving(c.picture, c.cells, c.colors)));
            w.Trigger(CommandId::EditCheckProgress);
            QCOMPARE(Marked(w), c.marked);
            QCOMPARE(w.prompter.messageTexts(), QStringList{c.message});
            QCOMPARE(MarksAsJson(Marked(w)), CliWrongCells(dir.File("crossword.nmg")));
        }
    }

    void MakeUniqueAppliesItsChangesAsOneStepOnlyWhenTheUserAgrees() {
        // Two independent ambiguous pairs: it takes more than one change.
        const Grid picture = {"1.....", ".1....", "......", "......", "....1.", ".....1"};
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture(picture, 2)));
        w.Trigger(CommandId::EditStartEditing);
        const QString stepBefore = w.Doc().UndoName();

        w.prompter.AnswerMessage(PromptAnswer::No);
        w.Trigger(CommandId::EditMakeUnique);
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QVERIFY(w.prompter.messages[0].text.startsWith(
            QStringLiteral("Решение стало единственным. Изменено клеток: ")));
        QCOMPARE(GridText(EditableCrossword(w.Doc())), picture);
        QCOMPARE(w.Doc().UndoName(), stepBefore);
        QVERIFY(w.Frame().View()->Marks().cells.empty());

        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.Trigger(CommandId::EditMakeUnique);
        const Grid made = GridText(EditableCrossword(w.Doc()));
        QVERIFY(made != picture);
        QCOMPARE(FindFirstTwoSolutions(*FromPicture(made, 2, true)).count, 1);
        // The clues are those of the new picture.
        QCOMPARE(w.Doc().Crossword()->m_rowClues.Data(),
                 FromPicture(made, 2, true)->m_rowClues.Data());
        QCOMPARE(w.Doc().UndoName(), QStringLiteral("сделать однозначным"));
        w.Trigger(CommandId::EditUndo);
        QCOMPARE(GridText(EditableCrossword(w.Doc())), picture);
    }

    void TheSolvingTimeRunsWhileTheWindowIsActiveAndIsKeptPerPuzzle() {
        std::int64_t now = 0;
        TempDir dir;
        auto puzzle = Solving(UNIQUE, {"1...."}, 3);
        const std::uint64_t clues = CluesHash(*puzzle);
        QMap<QString, QByteArray> stored;
        {
            TestWindow w;
            CSolvingTimer& timer = w.app->SolvingTimer();
            timer.SetClock([&now] { return now; });
            timer.SetWindowActive(true);
            QVERIFY(w.Open(dir, *puzzle));
            now += 65'000;
            QCOMPARE(timer.Seconds(), std::int64_t(65));
            // Paused, and stored, while the window is not active.
            timer.SetWindowActive(false);
            QCOMPARE(w.Frame().findChild<QLabel*>("solvingTime")->text(),
                     QStringLiteral("Время: 1:05"));
            QCOMPARE(ReadSolvingTime(w.settings, clues), 65u);
            now += 100'000;
            QCOMPARE(timer.Seconds(), std::int64_t(65));
            timer.SetWindowActive(true);
            now += 5'000;
            w.app.reset(); // closing stores it
            QCOMPARE(ReadSolvingTime(w.settings, clues), 70u);
            stored = w.settings.values;
        }
        TestWindow w;
        w.settings.values = stored;
        CSolvingTimer& timer = w.app->SolvingTimer();
        timer.SetClock([&now] { return now; });
        timer.SetWindowActive(true);
        // The same clues from another file with other cells: the same puzzle.
        QVERIFY(w.Open(dir, *Solving(UNIQUE, {"..x.."}, 3), "again.nmg"));
        now += 3'725'000;
        QCOMPARE(timer.Seconds(), std::int64_t(3795));
        QCOMPARE(CSolvingTimer::Text(timer.Seconds()), QStringLiteral("Время: 1:03:15"));
        // Start editing sets it back to zero; it shows in solving mode only.
        w.Trigger(CommandId::EditStartEditing);
        QCOMPARE(timer.Seconds(), std::int64_t(0));
        QVERIFY(!timer.IsRunning());
        QCOMPARE(ReadSolvingTime(w.settings, clues), 0u);
        QVERIFY(w.Frame().findChild<QLabel*>("solvingTime")->isHidden());
        w.Trigger(CommandId::EditFinishEditing);
        QVERIFY(timer.IsRunning());
        now += 2'000;
        QCOMPARE(timer.Seconds(), std::int64_t(2));
    }

    void CheckSolutionBelongsToSolvingMode() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *Solving(UNIQUE, {"2...."}, 3)));
        w.Trigger(CommandId::EditStartEditing);
        w.app->Commands().player.OnCheckProgress();
        QVERIFY(Marked(w).empty());
        QVERIFY(w.prompter.messages.empty());
    }
};

QTEST_MAIN(PlayerCommandsTest)
#include "player_commands_test.moc"
