#include "search_brute_force.h"
#include "search_recorder.h"
#include "solution_search.h"

#include <gtest/gtest.h>

#include <random>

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
