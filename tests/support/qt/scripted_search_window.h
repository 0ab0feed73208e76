#pragma once

#include "commands/search_runner.h"
#include "search_recorder.h"

#include <QEventLoop>

#include <functional>

namespace celvo {

// The window's side of a search for tests: records every call in the engine recorder's format
// (so a run through CSearchRunner can be compared with the engine run directly), answers the
// solution dialog from the recorder's script, and plays the user at the progress display.
class ScriptedSearchWindow : public ISearchWindow {
public:
    CSearchRecorder recorder;
    // The user presses Stop in the progress display as it comes back for the n-th time (1 for
    // the first "Далее"); 0: never.
    int stopAtResume = 0;
    // The user presses Stop as soon as the progress display is up.
    bool stopAtStart = false;
    // Run in the progress display's loop once it is up, e.g. to start a timer that stops.
    std::function<void(ScriptedSearchWindow&)> onProgressUp;

    // What the test can check afterwards.
    int progressRuns = 0;
    int stopsPressed = 0;
    int callsOffTheWindowThread = 0;
    // Calls that came while no progress display ran although they need one.
    int progressCallsOutsideRun = 0;

    // The user presses Stop now (from inside the progress display's loop).
    void PressStop();
    bool IsProgressUp() const { return m_pLoop != nullptr && !m_bEnded; }

    void RunProgress(const std::function<void()>& onStop) override;
    void ShowSolverMessage(const Notice& notice) override;
    void HideProgress() override;
    void ShowSolution(const CCrossword& solution) override;
    SolutionAnswer AskAboutSolution(const CCrossword& solution) override;
    void SaveSolution(const CCrossword& solution) override;
    void ShowProgress() override;
    void EndProgress() override;

private:
    void CheckThread();
    void CheckInProgress();
    void Close();

    QEventLoop* m_pLoop = nullptr;
    std::function<void()> m_onStop;
    bool m_bEnded = false;
    int m_nResumes = 0;
};

} // namespace celvo
