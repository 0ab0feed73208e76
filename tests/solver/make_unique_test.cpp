#include "crossword_builders.h"
#include "picture_solutions.h"
#include "solver/first_solutions.h"
#include "solver/make_unique.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace celvo;

namespace {

// An ambiguous random 20 x 20 picture of 2, 3 or 4 colours, one for each seed.
std::unique_ptr<CCrossword> AmbiguousPicture(unsigned seed, int& colors) {
    std::mt19937 rng(seed);
    colors = 2 + int(seed % 3);
    for (;;) {
        auto picture = FromPicture(RandomPicture(rng, 20, 20, colors, 50), colors);
        if (FindFirstTwoSolutions(*FromPicture(GridText(*picture), colors, true)).count == 2)
            return picture;
    }
}

// One picture a case, so that CTest runs them side by side (the reference search takes seconds).
class MakeUniqueOnRandomPictures : public testing::TestWithParam<unsigned> {};

TEST_P(MakeUniqueOnRandomPictures, TheResultIsUniqueByTheReferenceSearch) {
    int colors = 0;
    auto picture = AmbiguousPicture(GetParam(), colors);
    const MadeUnique made = MakeUnique(*picture, 40);
    ASSERT_EQ(made.end, MadeUnique::End::Unique);
    EXPECT_GT(made.differingBefore, 0);
    EXPECT_EQ(made.differingAfter, 0);
    ASSERT_FALSE(made.changes.empty());
    std::set<std::pair<int, int>> cells;
    for (const FixChange& change : made.changes) {
        EXPECT_NE(picture->m_cells[change.row][change.column], change.colour);
        cells.insert({change.row, change.column});
        ApplyFix(*picture, change);
    }
    EXPECT_EQ(FirstTwoOfPicture(*picture).size(), 1u);
    RecordProperty("changedCells", int(cells.size()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MakeUniqueOnRandomPictures, testing::Range(0u, 20u));

TEST(MakeUnique, TheLimitStopsItAndAUniquePictureNeedsNoChange) {
    // A 2 x 2 diagonal inside a larger empty field: one change cannot always settle it, and a
    // limit of none applies nothing.
    auto ambiguous = FromPicture({"1.", ".1"}, 2);
    const MadeUnique none = MakeUnique(*ambiguous, 0);
    EXPECT_EQ(none.end, MadeUnique::End::LimitReached);
    EXPECT_TRUE(none.changes.empty());
    EXPECT_EQ(none.differingBefore, 4);

    const MadeUnique one = MakeUnique(*ambiguous, 1);
    EXPECT_EQ(one.end, MadeUnique::End::Unique);
    ASSERT_EQ(one.changes.size(), 1u);

    auto unique = FromPicture({"11", "1."}, 2);
    const MadeUnique already = MakeUnique(*unique, 5);
    EXPECT_EQ(already.end, MadeUnique::End::Unique);
    EXPECT_TRUE(already.changes.empty());

    auto blank = FromPicture({"..", ".."}, 2);
    EXPECT_EQ(MakeUnique(*blank, 5).end, MadeUnique::End::NoPicture);
}

// Among equally good changes the one nearest the ambiguity is taken, not the first in row order.
TEST(MakeUnique, TakesTheChangeNearestTheDifferingCells) {
    auto picture = FromPicture({"111111", "......", "......", "......", "....1.", ".....1"}, 2);
    const MadeUnique made = MakeUnique(*picture, 5);
    ASSERT_EQ(made.end, MadeUnique::End::Unique);
    ASSERT_EQ(made.differingBefore, 4);
    ASSERT_FALSE(made.changes.empty());
    const FixChange& first = made.changes.front();
    EXPECT_GE(first.row, 4) << first.row << "," << first.column;
    EXPECT_GE(first.column, 4) << first.row << "," << first.column;
}

} // namespace
