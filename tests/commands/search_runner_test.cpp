#include "commands/search_runner.h"
#include "crossword_builders.h"
#include "scripted_search_window.h"
#include "search_crosswords.h"
#include "solver/solution_search.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace celvo;

Q_DECLARE_METATYPE(std::shared_ptr<CCrossword>)
Q_DECLARE_METATYPE(std::vector<SolutionAnswer>)

namespace {

// A crossword for a table row; "1." over ".1" (CheckerboardBlocks(1, 1)) has two solutions.
std::shared_ptr<CCrossword> Shared(std::unique_ptr<CCrossword> crossword) {
    return crossword;
}

using Answers = std::vector<SolutionAnswer>;
using Events = std::vector<std::string>;

std::shared_ptr<CCrossword> ClueFault() {
    auto cw = CheckerboardBlocks(1, 1);
    SetRowClues(*cw, 0, {{2, 1}});
    return Shared(std::move(cw));
}

std::shared_ptr<CCrossword> Contradiction() {
    auto cw = CheckerboardBlocks(1, 1);
    SetRowCells(*cw, 0, "xx");
    return Shared(std::move(cw));
}

bool HasEvent(const Events& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

std::size_t CountEvents(const Events& events, const std::string& event) {
    return std::size_t(std::count(events.begin(), events.end(), event));
}

// A stop request ends the search at a branching step, or the abandoned offer of a solution
// found just before it answers Stop.
bool IsStopped(const SearchResult& result) {
    return result.outcome == SearchOutcome::StoppedByRequest ||
           result.outcome == SearchOutcome::StoppedInDialog;
}

void ExpectCleanHandOver(const ScriptedSearchWindow& window) {
    QCOMPARE(window.callsOffTheWindowThread, 0);
    QCOMPARE(window.progressCallsOutsideRun, 0);
    QCOMPARE(window.progressRuns, 1);
}

} // namespace

class SearchRunnerTest : public QObject {
    Q_OBJECT

private slots:
    // Through the worker and the hand-over the window sees exactly what the engine reports when
    // run directly, as `celvo-cli count` runs it: the same calls, solutions and messages.
    void TheWindowSeesWhatTheEngineReports_data() {
        QTest::addColumn<std::shared_ptr<CCrossword>>("crossword");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<std::string>("lastEvent");
        const Answers none;
        QTest::newRow("unique by propagation") << Shared(FromPicture({"11", "1."}, 2, true)) << none
                                               << std::string("message SearchSolvedByPropagation");
        QTest::newRow("unique by search")
            << Shared(FromPicture({"...1", "1.1.", ".1.1", "11.."}, 2, true)) << none
            << std::string("message SearchOneFound");
        QTest::newRow("two solutions")
            << Shared(CheckerboardBlocks(1, 1)) << none << std::string("message SearchAllFound");
        QTest::newRow("none") << Shared(StuckWithoutSolution()) << none
                              << std::string("message SearchNoSolution");
        QTest::newRow("contradiction")
            << Contradiction() << none << std::string("message SolveContradiction row 1");
        QTest::newRow("Stop in the solution dialog")
            << Shared(CheckerboardBlocks(1, 1)) << Answers{SolutionAnswer::Stop}
            << std::string("end");
        QTest::newRow("Save, then Далее") << Shared(CheckerboardBlocks(1, 1))
                                          << Answers{SolutionAnswer::Save, SolutionAnswer::Next}
                                          << std::string("message SearchAllFound");
        QTest::newRow("64 solutions")
            << Shared(CheckerboardBlocks(2, 3, 3)) << none << std::string("message SearchAllFound");
    }
    void TheWindowSeesWhatTheEngineReports() {
        QFETCH(std::shared_ptr<CCrossword>, crossword);
        QFETCH(Answers, answers);
        QFETCH(std::string, lastEvent);

        CSearchRecorder direct;
        direct.script = answers;
        CSolutionSearch(*crossword).FindAllSolutions(direct);

        ScriptedSearchWindow window;
        window.recorder.script = answers;
        CSearchRunner runner(window);
        runner.Run(*crossword);

        QCOMPARE(window.recorder.events, direct.events);
        QCOMPARE(window.recorder.shown, direct.shown);
        QVERIFY(!window.recorder.events.empty());
        QCOMPARE(window.recorder.events.back(), lastEvent);
        ExpectCleanHandOver(window);
        QVERIFY(!runner.IsRunning());
    }

    void AClueFaultClosesTheProgressAndIsTheOnlyMessage() {
        ScriptedSearchWindow window;
        CSearchRunner runner(window);
        QCOMPARE(runner.Run(*ClueFault()).outcome, SearchOutcome::ClueFault);
        QCOMPARE(window.recorder.events.size(), std::size_t(2));
        QCOMPARE(window.recorder.events[0], std::string("end"));
        QCOMPARE(window.recorder.events[1], std::string("message ClueTotalsDiffer"));
        ExpectCleanHandOver(window);
    }

    void SaveAsksAboutTheSameSolutionAgain() {
        ScriptedSearchWindow window;
        window.recorder.script = {SolutionAnswer::Save, SolutionAnswer::Next, SolutionAnswer::Stop};
        CSearchRunner runner(window);
        runner.Run(*CheckerboardBlocks(1, 1));
        QCOMPARE(window.recorder.events, (Events{"hide", "show", "ask", "save", "ask", "resume",
                                                 "hide", "show", "ask", "end"}));
    }

    // A solution dialog runs its own modal loop on the window's thread while the worker waits;
    // the hand-over must neither run anything inside it nor lose what comes after it.
    void ASolutionDialogsOwnLoopDoesNotDisturbTheHandOver() {
        ScriptedSearchWindow window;
        int loops = 0;
        window.recorder.onAsk = [&](std::size_t) {
            QEventLoop dialogLoop;
            QTimer::singleShot(2, &dialogLoop, &QEventLoop::quit);
            dialogLoop.exec();
            ++loops;
        };
        CSearchRecorder direct;
        CSolutionSearch(*CheckerboardBlocks(1, 3)).FindAllSolutions(direct);
        CSearchRunner runner(window);
        runner.Run(*CheckerboardBlocks(1, 3));
        QCOMPARE(loops, 8);
        QCOMPARE(window.recorder.events, direct.events);
        ExpectCleanHandOver(window);
    }

    // The user stops in the progress display while a search of 2^20 solutions goes on: nothing
    // more is shown, no final message comes, and the search ends.
    void StopInTheProgressDisplayEndsTheSearchSilently() {
        ScriptedSearchWindow window;
        window.stopAtResume = 3;
        CSearchRunner runner(window);
        const SearchResult result = runner.Run(*CheckerboardBlocks(4, 5));
        QCOMPARE(window.stopsPressed, 1);
        QCOMPARE(CountEvents(window.recorder.events, "ask"), std::size_t(3));
        QCOMPARE(window.recorder.shown.size(), std::size_t(3));
        QVERIFY(window.recorder.notices.empty());
        QVERIFY(!HasEvent(window.recorder.events, "end"));
        QCOMPARE(window.recorder.events.back(), std::string("resume"));
        QVERIFY(IsStopped(result));
        ExpectCleanHandOver(window);
    }

    // While the worker searches, the window's thread keeps running its loop: a timer there
    // ticks and finally presses Stop, as a user would. A frozen window would never get there.
    void TheWindowStaysLiveAndItsStopEndsALongSearch() {
        ScriptedSearchWindow window;
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (++ticks == 30)
                window.PressStop();
        });
        window.onProgressUp = [&](ScriptedSearchWindow&) { ticker.start(); };
        CSearchRunner runner(window);
        const SearchResult result = runner.Run(*CheckerboardBlocks(6, 6));
        ticker.stop();
        QCOMPARE(window.stopsPressed, 1);
        QVERIFY(window.recorder.notices.empty());
        QVERIFY(IsStopped(result));
        ExpectCleanHandOver(window);
    }

    // A window that closes during a search cancels it; the search ends and shows nothing more.
    void CancelEndsARunningSearch() {
        ScriptedSearchWindow window;
        CSearchRunner runner(window);
        window.onProgressUp = [&](ScriptedSearchWindow&) {
            QTimer::singleShot(5, [&] { runner.Cancel(); });
        };
        const SearchResult result = runner.Run(*CheckerboardBlocks(6, 6));
        QVERIFY(IsStopped(result));
        QVERIFY(window.recorder.notices.empty());
        QVERIFY(!runner.IsRunning());
        runner.Cancel(); // nothing runs: does nothing
    }

    // A Stop pressed as a search is ending leaves a request that the search never takes back;
    // the next search must not see it.
    void AStopMadeAsASearchEndsDoesNotStopTheNext() {
        ScriptedSearchWindow first;
        first.stopAtStart = true;
        CSearchRunner runner(first);
        // Solved by the first propagation: no branching step ever looks at the request.
        runner.Run(*FromPicture({"11", "1."}, 2, true));
        QCOMPARE(first.stopsPressed, 1);

        ScriptedSearchWindow second;
        CSearchRunner again(second);
        for (CSearchRunner* r : {&runner, &again}) {
            ScriptedSearchWindow& window = r == &runner ? first : second;
            window.recorder = CSearchRecorder();
            window.stopAtStart = false;
            window.progressRuns = 0;
            const SearchResult result = r->Run(*CheckerboardBlocks(1, 1));
            QCOMPARE(result.outcome, SearchOutcome::Finished);
            QCOMPARE(result.solutions, std::uint64_t(2));
            QCOMPARE(window.recorder.MessageKinds(),
                     std::vector<NoticeKind>{NoticeKind::SearchAllFound});
        }
    }

    void AStopBeforeTheFirstStepShowsNothing() {
        ScriptedSearchWindow window;
        window.stopAtStart = true;
        CSearchRunner runner(window);
        const SearchResult result = runner.Run(*CheckerboardBlocks(6, 6));
        // The worker may have reached its first solution before the request: it is not shown.
        QVERIFY(IsStopped(result));
        QVERIFY(window.recorder.events.empty());
    }
};

QTEST_GUILESS_MAIN(SearchRunnerTest)
#include "search_runner_test.moc"
