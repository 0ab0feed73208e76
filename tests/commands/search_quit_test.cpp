// The application quits while a search runs and a solution is on its way: the search must end,
// the worker must be joined and the program must leave its event loop, neither hanging nor
// crashing. A program of its own, since quitting ends every event loop of the process.

#include "commands/search_runner.h"
#include "scripted_search_window.h"
#include "search_crosswords.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace celvo;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto crossword = CheckerboardBlocks(6, 6); // 2^36 solutions: only quitting ends it
    ScriptedSearchWindow window;
    CSearchRunner runner(window);
    window.onProgressUp = [](ScriptedSearchWindow&) {
        QTimer::singleShot(20, [] { QCoreApplication::quit(); });
    };
    bool searched = false;
    QTimer::singleShot(0, [&] {
        const SearchResult result = runner.Run(*crossword);
        searched = result.outcome == SearchOutcome::StoppedByRequest ||
                   result.outcome == SearchOutcome::StoppedInDialog;
    });
    app.exec();
    if (!searched || runner.IsRunning() || window.callsOffTheWindowThread != 0) {
        std::fprintf(stderr, "the search did not end cleanly when the application quit\n");
        return 1;
    }
    std::printf("quit during a search: ended after %zu solutions\n", window.recorder.shown.size());
    return 0;
}
