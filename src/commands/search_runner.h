#pragma once

#include "solver/search_handler.h"

#include <functional>

namespace celvo {

class CCrossword;
class CSearchHandOver;
class CSolutionSearch;

// The window's side of an all-solutions search. Every call comes on the window's thread, in the
// engine's order. The progress calls (HideProgress, ShowProgress, EndProgress) come only while
// RunProgress runs, and none comes after the user has stopped the search.
class ISearchWindow : public ISearchHandler {
public:
    // Shows the progress display and runs its modal loop until EndProgress ends it or the user
    // stops the search through it; `onStop` is called as the user stops, before this returns.
    // If EndProgress comes before the display is up, it returns at once.
    virtual void RunProgress(const std::function<void()>& onStop) = 0;
};

// Runs one all-solutions search at a time: the engine on a worker thread at lower priority, the
// window's thread meanwhile in the progress display, serving the worker's calls one at a time
// (see CSearchHandOver). The engine and its messages are exactly those of `celvo-cli count`, so
// both offer the same solutions in the same order. Three hand-overs are made safe here:
// - A stop request cannot outlive its search: each Run makes its own CSolutionSearch and stops
//   only that object, so a Stop pressed as one search ends dies with it.
// - The worker never waits for the progress display to appear: its calls wait in the hand-over
//   until the window's loop runs them, and once the user has stopped (through the display, or
//   Cancel) they are dropped, so no call can wait for a display that has closed. Nothing more
//   is shown then; the worker ends at its next branching step.
// - The cells of a solution are copied into the document on the window's thread, by the call
//   that shows them, so no copy can overlap a repaint of the view.
class CSearchRunner {
public:
    explicit CSearchRunner(ISearchWindow& window) : m_window(window) {}
    CSearchRunner(const CSearchRunner&) = delete;
    CSearchRunner& operator=(const CSearchRunner&) = delete;

    // Searches `crossword` (copied first; the worker never sees it) and returns when the worker
    // has ended, with the engine's result.
    SearchResult Run(const CCrossword& crossword);

    bool IsRunning() const { return m_pSearch != nullptr; }
    // Stops the running search at once, as the user's Stop does, and ends its progress display:
    // for a window that closes or an application that quits during a search.
    void Cancel();

private:
    void Stop();

    ISearchWindow& m_window;
    CSolutionSearch* m_pSearch = nullptr;
    CSearchHandOver* m_pHandOver = nullptr;
    bool m_bProgressRunning = false;
};

// Lowers the calling thread's scheduling priority a little, so a search leaves the window and
// the rest of the desktop responsive. Does nothing where that is not permitted.
void LowerCurrentThreadPriority();

} // namespace celvo
