#include "reference_search.h"

#include "model/crossword.h"
#include "solver/propagate.h"
#include "solver/solution_search.h"

#include <vector>

namespace celvo {

namespace {

struct CellPos {
    std::uint8_t row, col;
};

constexpr std::int64_t STOPPED_IN_DIALOG = -1;
constexpr std::int64_t STOPPED_BY_REQUEST = -2;

class CRecursiveSteps {
public:
    CRecursiveSteps(CCrossword& copy, ISearchHandler& handler, std::atomic<std::int32_t>& stops)
        : m_copy(copy), m_handler(handler), m_stopRequests(stops) {}

    BranchOutcome Run() {
        std::vector<CellPos> first;
        for (int r = 0; r < m_copy.m_nRows; ++r) {
            for (int c = 0; c < m_copy.m_nCols; ++c) {
                if (m_copy.m_cells[r][c] == CELL_EMPTY)
                    first.push_back({std::uint8_t(r), std::uint8_t(c)});
            }
        }
        const std::int64_t n = SearchBranch(first);
        const auto end = n == STOPPED_IN_DIALOG    ? BranchOutcome::End::StoppedInDialog
                         : n == STOPPED_BY_REQUEST ? BranchOutcome::End::StoppedByRequest
                                                   : BranchOutcome::End::Finished;
        return {end, m_accepted, m_steps};
    }

private:
    std::int64_t SearchBranch(const std::vector<CellPos>& current) {
        ++m_steps;
        const SolveResult r = Propagate(m_copy);
        if (r.code == SolveResult::SOLVED) {
            if (OfferSolution(m_copy, m_handler) != SolutionAnswer::Next)
                return STOPPED_IN_DIALOG;
            ++m_accepted;
            return 1;
        }
        if (r.code == SolveResult::CONTRADICTION || current.empty())
            return 0;
        if (m_stopRequests.load() != 0) {
            m_stopRequests.fetch_sub(1);
            return STOPPED_BY_REQUEST;
        }
        std::vector<CellPos> list;
        for (const CellPos& cell : current) {
            if (m_copy.m_cells[cell.row][cell.col] == CELL_EMPTY)
                list.push_back(cell);
        }
        const CellPos branch = list.back();
        std::int64_t count = 0;
        for (int v = 1; v <= m_copy.m_nColors; ++v) {
            m_copy.m_cells[branch.row][branch.col] =
                v == m_copy.m_nColors ? CELL_CROSS : std::uint8_t(v);
            const std::int64_t n = SearchBranch(list);
            if (n < 0)
                return n;
            count += n;
            for (std::size_t i = 0; i + 1 < list.size(); ++i)
                m_copy.m_cells[list[i].row][list[i].col] = CELL_EMPTY;
        }
        return count;
    }

    CCrossword& m_copy;
    ISearchHandler& m_handler;
    std::atomic<std::int32_t>& m_stopRequests;
    std::uint64_t m_accepted = 0;
    std::uint64_t m_steps = 0;
};

} // namespace

CReferenceSearch::CReferenceSearch(const CCrossword& crossword) : m_pCopy(crossword.MakeCopy()) {}

CReferenceSearch::~CReferenceSearch() = default;

SearchResult CReferenceSearch::FindAllSolutions(ISearchHandler& handler) {
    return RunSearchSteps(*m_pCopy, handler, [&](CCrossword& copy) {
        return CRecursiveSteps(copy, handler, m_nStopRequests).Run();
    });
}

} // namespace celvo
