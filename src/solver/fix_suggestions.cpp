#include "solver/fix_suggestions.h"

#include "model/crossword.h"
#include "solver/check_clues.h"
#include "solver/first_message_sink.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

namespace celvo {

namespace {

std::uint8_t PictureValue(std::uint8_t cell) {
    return cell == CELL_CROSS ? CELL_EMPTY : cell;
}

// The picture with its clues calculated and its grid blank, ready for the search; null with
// `fault` set when the clues fail the check.
std::unique_ptr<CCrossword> PuzzleOf(const CCrossword& picture, const FixChange* change,
                                     Notice* fault) {
    auto puzzle = picture.MakeCopy();
    if (change)
        puzzle->m_cells[change->row][change->column] = change->colour;
    puzzle->CalcClues();
    CFirstMessageSink sink;
    if (!CheckClues(*puzzle, sink)) {
        if (fault)
            *fault = sink.First();
        return nullptr;
    }
    std::fill(puzzle->m_cells.Data().begin(), puzzle->m_cells.Data().end(), CELL_EMPTY);
    return puzzle;
}

struct CandidateResult {
    bool done = false;
    bool valid = false;
    int solutions = 0;
    int differing = 0;
    bool keepsAmbiguity = false; // its first two solutions still differ in a cell that differs now
};

} // namespace

FixSuggestions SuggestFixes(const CCrossword& picture, CStopSignal* stop, unsigned threads) {
    FixSearch how;
    how.threads = threads;
    return SuggestFixes(picture, stop, how);
}

FixSuggestions SuggestFixes(const CCrossword& picture, CStopSignal* stop, const FixSearch& how) {
    const std::size_t listed = how.listed;
    const auto& allowed = how.allowed;
    unsigned threads = how.threads;
    FixSuggestions fixes;
    const auto& cells = picture.m_cells.Data();
    if (std::none_of(cells.begin(), cells.end(),
                     [](std::uint8_t v) { return PictureValue(v) != CELL_EMPTY; })) {
        fixes.end = FixSuggestions::End::NoPicture;
        return fixes;
    }
    const auto puzzle = PuzzleOf(picture, nullptr, &fixes.clueFault);
    if (!puzzle) {
        fixes.end = FixSuggestions::End::ClueFault;
        return fixes;
    }
    const FirstSolutions before = FindFirstTwoSolutions(*puzzle, stop);
    if (before.end == FirstSolutions::End::Stopped) {
        fixes.end = FixSuggestions::End::Stopped;
        return fixes;
    }
    if (before.count < 2) {
        fixes.end = FixSuggestions::End::AlreadyUnique;
        return fixes;
    }
    fixes.differing = DifferingCells(before);
    const std::vector<int>& differing = fixes.differing;
    fixes.differingBefore = int(differing.size());

    // The differing cells and their neighbours, in row-major order.
    const int rows = picture.m_nRows, cols = picture.m_nCols;
    std::vector<std::uint8_t> near(cells.size(), 0);
    for (const int cell : differing) {
        const int r = cell / cols, c = cell % cols;
        for (int nr = std::max(0, r - 1); nr <= std::min(rows - 1, r + 1); ++nr) {
            for (int nc = std::max(0, c - 1); nc <= std::min(cols - 1, c + 1); ++nc)
                near[nr * cols + nc] = 1;
        }
    }
    std::vector<FixChange> candidates;
    for (int cell = 0; cell < int(cells.size()); ++cell) {
        if (!near[cell])
            continue;
        const std::uint8_t current = PictureValue(cells[cell]);
        for (int colour = 0; colour < picture.m_nColors; ++colour) {
            const FixChange change{cell / cols, cell % cols, std::uint8_t(colour)};
            if (colour != current && (!allowed || allowed(change)))
                candidates.push_back(change);
        }
    }
    fixes.candidates = candidates.size();

    // Workers take the candidates in order; once `listed` have made the solution unique, none
    // after the last of them can be listed, so the rest are skipped.
    std::vector<CandidateResult> results(candidates.size());
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::vector<std::size_t> uniqueFound; // indices, any order
    auto enoughBefore = [&](std::size_t index) {
        const std::lock_guard lock(mutex);
        return std::count_if(uniqueFound.begin(), uniqueFound.end(), [&](std::size_t i) {
                   return i < index;
               }) >= std::ptrdiff_t(std::min<std::size_t>(listed, PTRDIFF_MAX));
    };
    auto work = [&] {
        for (;;) {
            const std::size_t index = next.fetch_add(1);
            if (index >= candidates.size() || (stop && stop->Stopped()) || enoughBefore(index))
                return;
            CandidateResult& result = results[index];
            const auto changed = PuzzleOf(picture, &candidates[index], nullptr);
            if (changed) {
                const FirstSolutions found = FindFirstSolutions(*changed, how.countUpTo, stop);
                if (found.end == FirstSolutions::End::Stopped)
                    return;
                result.valid = true;
                result.solutions = found.count;
                const std::vector<int> after = DifferingCells(found);
                result.differing = int(after.size());
                result.keepsAmbiguity =
                    how.resolveFirst && std::any_of(after.begin(), after.end(), [&](int cell) {
                        return std::binary_search(differing.begin(), differing.end(), cell);
                    });
                if (found.count == 1) {
                    const std::lock_guard lock(mutex);
                    uniqueFound.push_back(index);
                }
            }
            result.done = true;
        }
    };
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    threads = unsigned(std::min<std::size_t>(threads, std::max<std::size_t>(1, candidates.size())));
    {
        std::vector<std::jthread> pool;
        for (unsigned i = 1; i < threads; ++i)
            pool.emplace_back(work);
        work();
    }
    if (stop && stop->Stopped()) {
        fixes.end = FixSuggestions::End::Stopped;
        return fixes;
    }

    for (std::size_t i = 0; i < candidates.size() && fixes.changes.size() < listed; ++i) {
        if (results[i].done && results[i].valid && results[i].solutions == 1)
            fixes.changes.push_back(candidates[i]);
    }
    if (!fixes.changes.empty()) {
        fixes.unique = true;
        return fixes;
    }
    // None is unique, so every candidate ran; list those that leave the fewest solutions (as far
    // as they were counted), then the fewest differences.
    using Rank = std::tuple<bool, int, int>;
    auto rankOf = [](const CandidateResult& r) {
        return Rank{r.keepsAmbiguity, r.solutions, r.differing};
    };
    std::optional<Rank> fewest;
    for (const CandidateResult& result : results) {
        if (result.valid && result.solutions >= 2 && (!fewest || rankOf(result) < *fewest))
            fewest = rankOf(result);
    }
    fixes.differingAfter = fewest ? std::get<2>(*fewest) : 0;
    for (std::size_t i = 0; i < candidates.size() && fixes.changes.size() < listed; ++i) {
        if (results[i].valid && results[i].solutions >= 2 && rankOf(results[i]) == *fewest)
            fixes.changes.push_back(candidates[i]);
    }
    return fixes;
}

void ApplyFix(CCrossword& picture, const FixChange& change) {
    picture.m_cells[change.row][change.column] = change.colour;
    picture.CalcClues();
}

} // namespace celvo
