#include "solver/make_unique.h"

#include "model/crossword.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <tuple>

namespace celvo {

namespace {

// The listed change nearest the centre of the differing cells; the first in the list's order on
// a tie.
const FixChange* NearestTheCentre(const FixSuggestions& fixes, int cols) {
    double rowSum = 0, colSum = 0;
    for (const int cell : fixes.differing) {
        rowSum += cell / cols;
        colSum += cell % cols;
    }
    const double n = double(std::max<std::size_t>(1, fixes.differing.size()));
    const double centreRow = rowSum / n, centreCol = colSum / n;
    const FixChange* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const FixChange& change : fixes.changes) {
        const double dr = change.row - centreRow, dc = change.column - centreCol;
        const double distance = dr * dr + dc * dc;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &change;
        }
    }
    return best;
}

} // namespace

MadeUnique MakeUnique(const CCrossword& picture, int maxChanges, CStopSignal* stop,
                      unsigned threads) {
    MadeUnique made;
    const auto current = picture.MakeCopy();
    // Every value each changed cell has had, so that no step takes one back.
    std::set<std::tuple<int, int, int>> had;
    for (int step = 0;; ++step) {
        FixSearch how;
        how.threads = threads;
        how.listed = std::numeric_limits<std::size_t>::max();
        how.allowed = [&](const FixChange& change) {
            return !had.count({change.row, change.column, change.colour});
        };
        how.resolveFirst = true;
        const FixSuggestions fixes = SuggestFixes(*current, stop, how);
        switch (fixes.end) {
        case FixSuggestions::End::AlreadyUnique:
            made.end = MadeUnique::End::Unique;
            made.differingAfter = 0;
            return made;
        case FixSuggestions::End::NoPicture:
            made.end = MadeUnique::End::NoPicture;
            return made;
        case FixSuggestions::End::ClueFault:
            made.end = MadeUnique::End::ClueFault;
            made.clueFault = fixes.clueFault;
            return made;
        case FixSuggestions::End::Stopped:
            made.end = MadeUnique::End::Stopped;
            return made;
        case FixSuggestions::End::Suggested:
            break;
        }
        if (step == 0)
            made.differingBefore = fixes.differingBefore;
        made.differingAfter = fixes.differingBefore;
        if (step >= maxChanges) {
            made.end = MadeUnique::End::LimitReached;
            return made;
        }
        const FixChange* change = NearestTheCentre(fixes, current->m_nCols);
        if (!change) {
            made.end = MadeUnique::End::NoChange;
            return made;
        }
        const std::uint8_t old = current->m_cells[change->row][change->column];
        had.insert({change->row, change->column, old == CELL_CROSS ? CELL_EMPTY : old});
        had.insert({change->row, change->column, change->colour});
        ApplyFix(*current, *change);
        made.changes.push_back(*change);
        if (fixes.unique) {
            made.end = MadeUnique::End::Unique;
            made.differingAfter = 0;
            return made;
        }
    }
}

} // namespace celvo
