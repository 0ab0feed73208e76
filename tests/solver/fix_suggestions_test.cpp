#include "crossword_builders.h"
#include "picture_solutions.h"
#include "reference_search.h"
#include "search_crosswords.h"
#include "search_recorder.h"
#include "solver/fix_suggestions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

using namespace celvo;

namespace {

// Solutions of the picture's clues by the plain reference search, at most two.
std::size_t SolutionsOfPicture(const CCrossword& picture) {
    return FirstTwoOfPicture(picture).size();
}

std::unique_ptr<CCrossword> Picture(const std::vector<std::string>& rows, int colors) {
    return FromPicture(rows, colors, false);
}

// Of `trials` random pictures (2, 3 and 4 colours in turn), those whose clues have two solutions
// or more.
std::vector<std::unique_ptr<CCrossword>> AmbiguousPictures(unsigned seed, int trials, int rows,
                                                           int cols) {
    std::mt19937 rng(seed);
    std::vector<std::unique_ptr<CCrossword>> pictures;
    for (int trial = 0; trial < trials; ++trial) {
        const int colors = 2 + trial % 3;
        auto picture = Picture(RandomPicture(rng, rows, cols, colors, 50), colors);
        if (SolutionsOfPicture(*picture) >= 2)
            pictures.push_back(std::move(picture));
    }
    return pictures;
}

// Cells (row, column) where two solutions differ.
std::vector<std::pair<int, int>> Differing(const std::vector<std::vector<std::string>>& two) {
    std::vector<std::pair<int, int>> cells;
    for (std::size_t r = 0; two.size() == 2 && r < two[0].size(); ++r)
        for (std::size_t c = 0; c < two[0][r].size(); ++c)
            if (two[0][r][c] != two[1][r][c])
                cells.emplace_back(int(r), int(c));
    return cells;
}

// What SuggestFixes should say, found the slow way: every change of one cell within one step of
// a differing cell (diagonals too) to every other colour, each checked by the reference search;
// the first ten that give one solution, else the first ten that leave the fewest differences.
FixSuggestions BruteForceFixes(const CCrossword& picture) {
    FixSuggestions fixes;
    const auto differing = Differing(FirstTwoOfPicture(picture));
    fixes.differingBefore = int(differing.size());
    auto near = [&](int row, int column) {
        return std::any_of(differing.begin(), differing.end(), [&](const auto& cell) {
            return std::abs(cell.first - row) <= 1 && std::abs(cell.second - column) <= 1;
        });
    };
    struct Tried {
        FixChange change;
        std::size_t solutions;
        int differing;
    };
    std::vector<Tried> tried;
    for (int r = 0; r < picture.m_nRows; ++r) {
        for (int c = 0; c < picture.m_nCols; ++c) {
            const std::uint8_t cell = picture.m_cells[r][c];
            const std::uint8_t current = cell == CELL_CROSS ? CELL_EMPTY : cell;
            for (int colour = 0; colour < picture.m_nColors; ++colour) {
                if (colour == current || !near(r, c))
                    continue;
                const FixChange change{r, c, std::uint8_t(colour)};
                auto changed = picture.MakeCopy();
                changed->m_cells[r][c] = change.colour;
                const auto two = FirstTwoOfPicture(*changed);
                tried.push_back({change, two.size(), int(Differing(two).size())});
            }
        }
    }
    for (const Tried& t : tried)
        if (t.solutions == 1 && fixes.changes.size() < MAX_FIX_SUGGESTIONS)
            fixes.changes.push_back(t.change);
    fixes.unique = !fixes.changes.empty();
    if (fixes.unique)
        return fixes;
    int fewest = -1;
    for (const Tried& t : tried)
        if (t.solutions == 2 && (fewest < 0 || t.differing < fewest))
            fewest = t.differing;
    fixes.differingAfter = std::max(fewest, 0);
    for (const Tried& t : tried)
        if (t.solutions == 2 && t.differing == fewest && fixes.changes.size() < MAX_FIX_SUGGESTIONS)
            fixes.changes.push_back(t.change);
    return fixes;
}

} // namespace

TEST(FixSuggestions, EverySuggestionMakesTheSolutionUnique) {
    int suggested = 0;
    const auto pictures = AmbiguousPictures(1904, 40, 7, 8);
    for (std::size_t trial = 0; trial < pictures.size(); ++trial) {
        const auto& picture = pictures[trial];
        const int colors = picture->m_nColors;
        const FixSuggestions fixes = SuggestFixes(*picture);
        ASSERT_EQ(fixes.end, FixSuggestions::End::Suggested) << "trial " << trial;
        ASSERT_LE(fixes.changes.size(), MAX_FIX_SUGGESTIONS);
        for (std::size_t i = 0; i < fixes.changes.size(); ++i) {
            const FixChange& change = fixes.changes[i];
            if (i > 0) {
                const FixChange& last = fixes.changes[i - 1];
                ASSERT_LT(std::tie(last.row, last.column, last.colour),
                          std::tie(change.row, change.column, change.colour));
            }
            ASSERT_LT(change.colour, colors);
            ASSERT_NE(change.colour, picture->m_cells[change.row][change.column]);
            auto changed = picture->MakeCopy();
            ApplyFix(*changed, change);
            EXPECT_EQ(SolutionsOfPicture(*changed), fixes.unique ? 1u : 2u)
                << "trial " << trial << " change " << change.row << "," << change.column;
        }
        suggested += fixes.unique;
    }
    EXPECT_GT(suggested, 5);
}

TEST(FixSuggestions, TheListIsWhatTryingEveryChangeNearTheDifferencesGives) {
    const auto pictures = AmbiguousPictures(2718, 30, 6, 7);
    for (std::size_t trial = 0; trial < pictures.size(); ++trial) {
        const auto& picture = pictures[trial];
        const FixSuggestions fixes = SuggestFixes(*picture);
        ASSERT_EQ(fixes.end, FixSuggestions::End::Suggested) << "trial " << trial;
        const FixSuggestions expected = BruteForceFixes(*picture);
        EXPECT_EQ(fixes.differingBefore, expected.differingBefore) << "trial " << trial;
        EXPECT_EQ(fixes.unique, expected.unique) << "trial " << trial;
        EXPECT_EQ(fixes.differingAfter, expected.differingAfter) << "trial " << trial;
        EXPECT_EQ(fixes.changes, expected.changes) << "trial " << trial;
    }
    EXPECT_GT(pictures.size(), 10u);
}

TEST(FixSuggestions, WhenNoChangeMakesItUniqueTheFewestDifferencesAreListed) {
    // Two independent blocks of two solutions each: one cell can settle one block only.
    const auto picture = Picture(CheckerboardBlocksPicture(1, 2), 2);
    const FixSuggestions fixes = SuggestFixes(*picture);
    ASSERT_EQ(fixes.end, FixSuggestions::End::Suggested);
    EXPECT_FALSE(fixes.unique);
    EXPECT_EQ(fixes.differingBefore, 4);
    EXPECT_FALSE(fixes.changes.empty());
    EXPECT_EQ(fixes.differingAfter, 4) << "the other block still differs";
    for (const FixChange& change : fixes.changes) {
        auto changed = picture->MakeCopy();
        ApplyFix(*changed, change);
        std::fill(changed->m_cells.Data().begin(), changed->m_cells.Data().end(), CELL_EMPTY);
        const FirstSolutions found = FindFirstTwoSolutions(*changed);
        EXPECT_EQ(found.count, 2);
        EXPECT_EQ(int(DifferingCells(found).size()), fixes.differingAfter);
    }
}

TEST(FixSuggestions, SaysSoForAUniquePictureAndForNoPicture) {
    EXPECT_EQ(SuggestFixes(*Picture({"11", "1."}, 2)).end, FixSuggestions::End::AlreadyUnique);
    EXPECT_EQ(SuggestFixes(*Picture({"..", ".."}, 2)).end, FixSuggestions::End::NoPicture);
}

TEST(FixSuggestions, AppliesAChangeAndCalculatesTheClues) {
    auto picture = Picture({"1.", ".1"}, 2);
    ApplyFix(*picture, {0, 1, 1});
    EXPECT_EQ(GridText(*picture), (std::vector<std::string>{"11", ".1"}));
    EXPECT_EQ(picture->m_rowClues[0][picture->m_nLeftDepth - 1], (ClueEntry{2, 1}));
}
