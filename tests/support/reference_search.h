#pragma once

#include "solver/search_handler.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace celvo {

class CCrossword;

// The all-solutions search written the plain way, step for step: a recursive step that runs the
// overlap propagation over the whole grid, derives its own list of undetermined cells from its
// caller's, branches on the last one, and undoes by setting the list's cells back to
// undetermined. Slow and recursion-bound, it is the yardstick the engine is compared with in
// tests (same solutions, same order, same messages) and raced against in benchmarks. Counts are
// 64-bit here too.
class CReferenceSearch {
public:
    explicit CReferenceSearch(const CCrossword& crossword);
    ~CReferenceSearch();

    SearchResult FindAllSolutions(ISearchHandler& handler);
    void RequestStop() noexcept { m_nStopRequests.fetch_add(1); }

private:
    std::unique_ptr<CCrossword> m_pCopy;
    std::atomic<std::int32_t> m_nStopRequests{0};
};

} // namespace celvo
