#include "crossword_builders.h"
#include "search_crosswords.h"
#include "search_recorder.h"
#include "solver/solution_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

using namespace celvo;

namespace {

using Events = std::vector<std::string>;

const Events OFFERED = {"hide", "show", "ask", "resume"};

Events Concat(std::initializer_list<Events> parts) {
    Events all;
    for (const Events& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A picture with '.' read as background, the way the search writes a solution.
std::vector<std::string> Solved(std::vector<std::string> picture) {
    for (auto& row : picture)
        std::replace(row.begin(), row.end(), '.', 'x');
    return picture;
}

// "1." over ".1": two solutions.
std::unique_ptr<CCrossword> TwoSolutions() {
    return CheckerboardBlocks(1, 1);
}

// Unique, but no line alone settles a cell, so it takes branching.
const std::vector<std::string> UNIQUE_BY_SEARCH = {"...1", "1.1.", ".1.1", "11.."};

} // namespace

TEST(SolutionSearch, ACrosswordTheFirstPropagationSolvesIsShownWithoutADialog) {
    const auto cw = FromPicture({"11", "1."}, 2, true);
    CSearchRecorder recorder;
    const SearchResult result = CSolutionSearch(*cw).FindAllSolutions(recorder);
    EXPECT_EQ(recorder.events, (Events{"show", "end", "message SearchSolvedByPropagation"}));
    EXPECT_EQ(recorder.shown, (std::vector<std::vector<std::string>>{{"11", "1x"}}));
    EXPECT_EQ(result.outcome, SearchOutcome::SolvedByPropagation);
    EXPECT_EQ(result.solutions, 1u);
}

TEST(SolutionSearch, TwoSolutionsAreOfferedInOrderAndTheCallersCrosswordIsLeftAlone) {
    const auto cw = TwoSolutions();
    const auto before = cw->MakeCopy();
    CSearchRecorder recorder;
    const SearchResult result = CSolutionSearch(*cw).FindAllSolutions(recorder);
    EXPECT_EQ(recorder.events, Concat({OFFERED, OFFERED, {"end", "message SearchAllFound"}}));
    // The last cell decides first: colour 1 before background.
    EXPECT_EQ(recorder.shown, (std::vector<std::vector<std::string>>{{"1x", "x1"}, {"x1", "1x"}}));
    EXPECT_EQ(result.outcome, SearchOutcome::Finished);
    EXPECT_EQ(result.solutions, 2u);
    EXPECT_EQ(cw->m_cells, before->m_cells);
    EXPECT_EQ(cw->m_rowClues, before->m_rowClues);
    EXPECT_EQ(cw->m_colClues, before->m_colClues);
}

TEST(SolutionSearch, AUniqueSolutionThatTakesBranchingIsOfferedOnce) {
    const auto cw = FromPicture(UNIQUE_BY_SEARCH, 2, true);
    CSearchRecorder recorder;
    const SearchResult result = CSolutionSearch(*cw).FindAllSolutions(recorder);
    EXPECT_EQ(recorder.events, Concat({OFFERED, {"end", "message SearchOneFound"}}));
    EXPECT_EQ(recorder.shown, (std::vector<std::vector<std::string>>{Solved(UNIQUE_BY_SEARCH)}));
    EXPECT_EQ(result.outcome, SearchOutcome::Finished);
    EXPECT_EQ(result.solutions, 1u);
}

TEST(SolutionSearch, AStuckCrosswordWithoutSolutionSaysSoAndShowsNothing) {
    // The clues of a solvable picture with two row lists swapped: every check passes, every
    // line fits, and no grid fits them all.
    auto cw = FromPicture({"..1.", "...1", "1..1", "11.."}, 2, true);
    std::swap_ranges(cw->m_rowClues[0], cw->m_rowClues[0] + cw->m_nLeftDepth, cw->m_rowClues[2]);
    CSearchRecorder recorder;
    const SearchResult result = CSolutionSearch(*cw).FindAllSolutions(recorder);
    EXPECT_EQ(recorder.events, (Events{"end", "message SearchNoSolution"}));
    EXPECT_EQ(result.outcome, SearchOutcome::Finished);
    EXPECT_EQ(result.solutions, 0u);
}

TEST(SolutionSearch, AClueFaultIsTheOnlyMessage) {
    auto cw = TwoSolutions();
    SetRowClues(*cw, 0, {{2, 1}});
    CSearchRecorder recorder;
    const SearchResult result = CSolutionSearch(*cw).FindAllSolutions(recorder);
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0], "end");
    EXPECT_EQ(recorder.events[1], "message ClueTotalsDiffer");
    EXPECT_EQ(result.outcome, SearchOutcome::ClueFault);
    EXPECT_EQ(result.solutions, 0u);
}

TEST(SolutionSearch, AContradictionOfTheFirstPropagationNamesItsLine) {
    struct Case {
        std::vector<std::string> givens; // cells the user has set, over "1." / ".1"
        const char* message;
    };
    const Case cases[] = {
        {{"xx", ".."}, "message SolveContradiction row 1"},
        {{"1.", "1."}, "message SolveContradiction column 1"},
    };
    for (const Case& c : cases) {
        auto cw = TwoSolutions();
        for (int r = 0; r < 2; ++r)
            SetRowCells(*cw, r, c.givens[r]);
        CSearchRecorder recorder;
        const SearchResult result = CSolutionSearch(*cw).FindAllSolutions(recorder);
        EXPECT_EQ(recorder.events, (Events{"end", c.message}));
        EXPECT_EQ(result.outcome, SearchOutcome::Contradiction);
        EXPECT_EQ(result.solutions, 0u);
        EXPECT_EQ(GridText(*cw), c.givens) << "the caller's grid is not touched";
    }
}

TEST(SolutionSearch, CrossedOutNumbersChangeNothingAndKeepTheirMarks) {
    auto cw = TwoSolutions();
    for (auto* table : {&cw->m_rowClues, &cw->m_colClues}) {
        for (ClueEntry& entry : table->Data()) {
            if (entry.IsFilled())
                entry.count |= CLUE_CROSSED;
        }
    }
    CSearchRecorder marked, plain;
    CSolutionSearch(*cw).FindAllSolutions(marked);
    CSolutionSearch(*TwoSolutions()).FindAllSolutions(plain);
    EXPECT_EQ(marked.events, plain.events);
    EXPECT_EQ(marked.shown, plain.shown);
    EXPECT_EQ(cw->m_rowClues[0][cw->m_nLeftDepth - 1].count, 1 | CLUE_CROSSED);
}

TEST(SolutionSearch, SaveIsFollowedByTheSameQuestionAgain) {
    CSearchRecorder recorder;
    recorder.script = {SolutionAnswer::Save, SolutionAnswer::Save, SolutionAnswer::Next};
    CSolutionSearch(*TwoSolutions()).FindAllSolutions(recorder);
    EXPECT_EQ(recorder.events,
              Concat({{"hide", "show", "ask", "save", "ask", "save", "ask", "resume"},
                      OFFERED,
                      {"end", "message SearchAllFound"}}));
}

TEST(SolutionSearch, StopInTheDialogEndsTheProgressWithoutAFinalMessage) {
    CSearchRecorder recorder;
    recorder.script = {SolutionAnswer::Stop};
    const SearchResult result = CSolutionSearch(*TwoSolutions()).FindAllSolutions(recorder);
    EXPECT_EQ(recorder.events, (Events{"hide", "show", "ask", "end"}));
    EXPECT_EQ(result.outcome, SearchOutcome::StoppedInDialog);
    EXPECT_EQ(result.solutions, 1u);
}

TEST(SolutionSearch, AStopRequestFromAnotherThreadEndsTheSearchAtItsNextBranchingStep) {
    // Three blocks, eight solutions. The request comes during the first question; the second
    // solution needs no branching step, the third does.
    const auto cw = CheckerboardBlocks(1, 3);
    CSolutionSearch search(*cw);
    CSearchRecorder recorder;
    recorder.onAsk = [&](std::size_t question) {
        if (question == 0)
            std::thread([&] { search.RequestStop(); }).join();
    };
    const SearchResult result = search.FindAllSolutions(recorder);
    EXPECT_EQ(recorder.events, Concat({OFFERED, OFFERED}));
    EXPECT_EQ(result.outcome, SearchOutcome::StoppedByRequest);
    EXPECT_EQ(result.solutions, 2u);
}

TEST(SolutionSearch, AStopRequestReachesARunningSearch) {
    // 2^36 solutions: the search ends only by the request, made while it runs or before.
    const auto cw = CheckerboardBlocks(6, 6);
    CSolutionSearch search(*cw);
    CSearchRecorder recorder;
    SearchResult result;
    std::thread worker([&] { result = search.FindAllSolutions(recorder); });
    search.RequestStop();
    worker.join();
    EXPECT_EQ(result.outcome, SearchOutcome::StoppedByRequest);
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "end"), 0);
    EXPECT_TRUE(recorder.notices.empty());
}

TEST(SolutionSearch, ALateStopRequestDoesNotStopTheNextSearch) {
    const auto cw = TwoSolutions();
    {
        // The user presses Stop in the progress display just as the search ends.
        CSolutionSearch first(*cw);
        CSearchRecorder recorder;
        recorder.script = {SolutionAnswer::Stop};
        recorder.onAsk = [&](std::size_t) { first.RequestStop(); };
        EXPECT_EQ(first.FindAllSolutions(recorder).outcome, SearchOutcome::StoppedInDialog);
    }
    CSearchRecorder recorder;
    const SearchResult next = CSolutionSearch(*cw).FindAllSolutions(recorder);
    EXPECT_EQ(next.outcome, SearchOutcome::Finished);
    EXPECT_EQ(next.solutions, 2u);
}

TEST(SolutionSearch, AFirstSolutionThousandsOfStepsDeepIsFound) {
    // 40 x 85 blocks fill 254 x 119 cells; each block takes one branching step of its own.
    const auto picture = CheckerboardBlocksPicture(40, 85);
    const auto cw = FromPicture(picture, 2, true);
    CSearchRecorder recorder;
    recorder.script = {SolutionAnswer::Stop};
    const SearchResult result = CSolutionSearch(*cw).FindAllSolutions(recorder);
    ASSERT_EQ(result.outcome, SearchOutcome::StoppedInDialog);
    EXPECT_GE(result.steps, 3400u);
    // Colour 1 first in every block: the picture itself.
    EXPECT_EQ(recorder.shown, (std::vector<std::vector<std::string>>{Solved(picture)}));
}

TEST(SolutionSearch, AStopRequestEndsTheSearchWhileACheckRuns) {
    // 255 x 255 random cells in three colours: far too open for the check that looks for a
    // first solution to end on its own, so only a stop request seen inside it ends the search.
    std::mt19937 rng(17);
    const auto cw = FromPicture(RandomPicture(rng, 255, 255, 4, 50), 4, true);
    SearchTuning checkAtOnce;
    checkAtOnce.deadEndsBeforeChecks = 0;
    CSolutionSearch search(*cw, checkAtOnce);
    CSearchRecorder recorder;
    recorder.script = {SolutionAnswer::Stop};
    SearchResult result;
    std::thread worker([&] { result = search.FindAllSolutions(recorder); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    search.RequestStop();
    worker.join();
    EXPECT_EQ(result.outcome, SearchOutcome::StoppedByRequest);
    EXPECT_EQ(result.solutions, 0u);
    EXPECT_EQ(result.steps, 0u) << "no branching step before the first check ends";
    EXPECT_TRUE(recorder.events.empty());
}

// A formula over its memory budget is never made: the probing check answers instead, and the
// handler is told so once, when it is found, and the result says so too (with the sizes). A 120 x
// 120 grid of random cells in three colours, nearly all open, needs more literals than the budget's
// cap; a stop request made before the start ends the search in its first check, after the formula
// was judged.
TEST(SolutionSearch, AFormulaOverItsBudgetLeavesTheQuestionsToTheProbingCheck) {
    SearchTuning askAtOnce;
    askAtOnce.deadEndsBeforeChecks = 0;
    askAtOnce.probeRoot = SearchTuning::Use::Never;
    askAtOnce.satDirect = SearchTuning::Use::Always;
    std::mt19937 rng(3);
    const auto large = FromPicture(RandomPicture(rng, 120, 120, 4, 50), 4, true);
    CSolutionSearch search(*large, askAtOnce);
    search.RequestStop();
    CSearchRecorder recorder;
    const SearchResult over = search.FindAllSolutions(recorder);
    EXPECT_EQ(over.outcome, SearchOutcome::StoppedByRequest);
    EXPECT_TRUE(over.formulaOverBudget);
    EXPECT_GT(over.formulaLiterals, over.literalBudget);
    EXPECT_EQ(over.satChecks, 0u);
    EXPECT_EQ(recorder.budgetNotes,
              (std::vector<std::uint64_t>{over.formulaLiterals, over.literalBudget}));

    const auto small = FromPicture(RandomPicture(rng, 12, 12, 4, 50), 4, true);
    recorder.script = {SolutionAnswer::Next, SolutionAnswer::Stop};
    const SearchResult within = CSolutionSearch(*small, askAtOnce).FindAllSolutions(recorder);
    EXPECT_FALSE(within.formulaOverBudget);
    EXPECT_GT(within.satChecks, 0u);
    EXPECT_EQ(recorder.budgetNotes.size(), 2u) << "nothing more from the search within budget";
}
