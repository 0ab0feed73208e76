#include "reference_search.h"
#include "search_brute_force.h"
#include "search_recorder.h"
#include "solver/solution_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace celvo;

// The solutions offered, and their order, are those of an enumeration of every grid.
TEST(SolutionSearchOrder, OffersEveryGridMatchingTheCluesInTheSearchOrder) {
    std::mt19937 rng(7);
    int several = 0;
    for (int trial = 0; trial < 2500; ++trial) {
        const auto cw = RandomCrossword(rng, 6, 4);
        const auto expected = SolutionsByBruteForce(*cw);
        CSearchRecorder recorder;
        const SearchResult result = CSolutionSearch(*cw).FindAllSolutions(recorder);
        ASSERT_EQ(recorder.shown, expected) << "trial " << trial;
        ASSERT_EQ(result.solutions, expected.size()) << "trial " << trial;
        several += expected.size() >= 2;
    }
    EXPECT_GT(several, 250);
}

namespace {

struct Run {
    CSearchRecorder recorder;
    SearchResult result;
};

template <typename Search> Run RunWith(const CCrossword& cw, std::vector<SolutionAnswer> script) {
    Run run;
    run.recorder.script = std::move(script);
    run.result = Search(cw).FindAllSolutions(run.recorder);
    return run;
}

// Returns how many solutions the engine showed.
std::uint64_t ExpectSameSearch(const CCrossword& cw, const std::vector<SolutionAnswer>& script,
                               const std::string& what) {
    const Run engine = RunWith<CSolutionSearch>(cw, script);
    const Run reference = RunWith<CReferenceSearch>(cw, script);
    EXPECT_EQ(engine.recorder.events, reference.recorder.events) << what;
    EXPECT_EQ(engine.recorder.shown, reference.recorder.shown) << what;
    EXPECT_EQ(engine.result.outcome, reference.result.outcome) << what;
    EXPECT_EQ(engine.result.solutions, reference.result.solutions) << what;
    return engine.result.solutions;
}

} // namespace

// Everything the handler sees, messages included, is what the plain recursive search gives.
TEST(SolutionSearchOrder, HandlerSeesWhatThePlainRecursiveSearchGives) {
    std::mt19937 rng(11);
    int several = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const auto cw = RandomCrossword(rng, 6, 4);
        // Now and then a save, and now and then a stop at some solution.
        std::vector<SolutionAnswer> script;
        for (int i = int(rng() % 6); i > 0; --i)
            script.push_back(rng() % 5 == 0 ? SolutionAnswer::Save : SolutionAnswer::Next);
        if (rng() % 3 == 0)
            script.push_back(SolutionAnswer::Stop);
        several += ExpectSameSearch(*cw, script, "trial " + std::to_string(trial)) >= 2;
        if (HasFailure())
            return;
    }
    EXPECT_GT(several, 300);
}

TEST(SolutionSearchOrder, CorpusCrosswordsGiveWhatThePlainRecursiveSearchGives) {
    const std::filesystem::path corpus = CELVO_CORPUS_DIR;
    if (!std::filesystem::is_directory(corpus))
        GTEST_SKIP() << "no corpus at " << corpus;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".nmg")
            continue;
        const CCrossword cw(entry.path().string());
        ASSERT_EQ(cw.m_bInvalid, 0) << entry.path();
        ExpectSameSearch(cw, {}, entry.path().filename().string());
        ++files;
    }
    EXPECT_GT(files, 0);
}

// Pruning decides only how fast the search gets there: with every combination of prunings the
// handler sees exactly what the search without any sees, on crosswords large enough for the
// checks to branch, probe and backtrack.
TEST(SolutionSearchOrder, EveryPruningOffersWhatTheUnprunedSearchOffers) {
    const SearchTuning unpruned{false, 0, false, false, false, false};
    // Probing checks that hand their questions to the solver once they have spent a probe a cell.
    SearchTuning soonToSolver{true, 0, true, true, true, true};
    soonToSolver.probesPerCellBeforeSolver = 1;
    const SearchTuning tunings[] = {{},
                                    {true, 0, false, true, true, true},
                                    {true, 0, false, true, true, false},
                                    {true, 0, true, false, false, false},
                                    {false, 0, false, true, true, false},
                                    soonToSolver};
    std::mt19937 rng(23);
    std::uint64_t checkNodes = 0, probes = 0, satChecks = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const auto cw = RandomCrossword(rng, 18, 4);
        std::vector<SolutionAnswer> script(std::size_t(rng() % 12), SolutionAnswer::Next);
        if (!script.empty() && rng() % 4 == 0)
            script[rng() % script.size()] = SolutionAnswer::Save;
        script.push_back(SolutionAnswer::Stop);
        CSearchRecorder expected;
        expected.script = script;
        CSolutionSearch(*cw, unpruned).FindAllSolutions(expected);
        for (const SearchTuning& tuning : tunings) {
            CSearchRecorder recorder;
            recorder.script = script;
            const SearchResult result = CSolutionSearch(*cw, tuning).FindAllSolutions(recorder);
            ASSERT_EQ(recorder.events, expected.events) << "trial " << trial;
            ASSERT_EQ(recorder.shown, expected.shown) << "trial " << trial;
            checkNodes += result.checkNodes;
            probes += result.probes;
            satChecks += result.satChecks;
        }
    }
    // The checks did real work: they branched, probed and asked the solver.
    EXPECT_GT(checkNodes, 3000u) << "probes " << probes;
    EXPECT_GT(probes, 30000u) << "check nodes " << checkNodes;
    EXPECT_GT(satChecks, 300u);
}

// The prunings of wide grids, forced on small ones: probing the root to its fixpoint, and
// questions put to the satisfiability solver with no probing check before them (on either
// formula, with the solver simplifying fully, without elimination, or not at all, alone or raced
// by a second solver), offer exactly what the unpruned search offers.
TEST(SolutionSearchOrder, RootProbingAndDirectQuestionsOfferWhatTheUnprunedSearchOffers) {
    const SearchTuning unpruned{false, 0, false, false, false, false};
    SearchTuning probedRoot{true, 0, true, true, true, false};
    probedRoot.probeRoot = SearchTuning::Use::Always;
    SearchTuning direct{true, 0, true, true, true, true};
    direct.satDirect = SearchTuning::Use::Always;
    SearchTuning both = direct;
    both.probeRoot = SearchTuning::Use::Always;
    SearchTuning covered = direct;
    covered.coverVariables = true;
    SearchTuning plain = both;
    plain.plainSolver = SearchTuning::Use::Always;
    SearchTuning uneliminated = direct;
    uneliminated.plainSolver = SearchTuning::Use::Never;
    uneliminated.satElimination = false;
    // Every check raced by the second solver from its start, whichever answers first.
    SearchTuning raced = direct;
    raced.raceSolversAfterMs = 0;
    SearchTuning racedPlain = plain;
    racedPlain.raceSolversAfterMs = 0;
    std::mt19937 rng(29);
    std::uint64_t probes = 0, satChecks = 0, races = 0, racesWon = 0;
    for (int trial = 0; trial < 120; ++trial) {
        const auto cw = RandomCrossword(rng, 18, 4);
        std::vector<SolutionAnswer> script(std::size_t(rng() % 12), SolutionAnswer::Next);
        script.push_back(SolutionAnswer::Stop);
        CSearchRecorder expected;
        expected.script = script;
        CSolutionSearch(*cw, unpruned).FindAllSolutions(expected);
        for (const SearchTuning& tuning :
             {probedRoot, direct, both, covered, plain, uneliminated, raced, racedPlain}) {
            CSearchRecorder recorder;
            recorder.script = script;
            const SearchResult result = CSolutionSearch(*cw, tuning).FindAllSolutions(recorder);
            ASSERT_EQ(recorder.events, expected.events) << "trial " << trial;
            ASSERT_EQ(recorder.shown, expected.shown) << "trial " << trial;
            probes += result.probes;
            satChecks += result.satChecks;
            races += result.satRaces;
            racesWon += result.satRacesWon;
        }
    }
    EXPECT_GT(probes, 10000u) << "solver checks " << satChecks;
    // Both solvers gave answers that the search took.
    EXPECT_GT(races, 100u);
    EXPECT_GT(racesWon, 0u);
    EXPECT_LT(racesWon, races);
    EXPECT_GT(satChecks, 300u) << "probes " << probes;
}
