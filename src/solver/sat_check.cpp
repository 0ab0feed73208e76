#include "solver/sat_check.h"

#include "solver/cadical_clause_sink.h"
#include "solver/crossword_cnf.h"
#include "solver/search_grid.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include <cadical.hpp>

namespace celvo {

namespace {

class CStopPoll : public CaDiCaL::Terminator {
public:
    explicit CStopPoll(const std::atomic<std::int32_t>& stopRequests)
        : m_stopRequests(stopRequests) {}
    bool terminate() override { return m_stopRequests.load(std::memory_order_relaxed) != 0; }

private:
    const std::atomic<std::int32_t>& m_stopRequests;
};

constexpr int SATISFIABLE = 10;
constexpr int UNSATISFIABLE = 20;

} // namespace

struct CSatCheck::Solver {
    explicit Solver(const std::atomic<std::int32_t>& stopRequests) : stopPoll(stopRequests) {}
    CaDiCaL::Solver solver;
    CStopPoll stopPoll;
};

CSatCheck::CSatCheck(const CSearchGrid& grid, const std::atomic<std::int32_t>& stopRequests,
                     bool coverVariables, Simplifying simplifying)
    : m_stopRequests(stopRequests), m_simplifying(simplifying),
      m_cnf(std::make_unique<CCrosswordCnf>(grid, coverVariables)) {}

CSatCheck::~CSatCheck() = default;

bool CSatCheck::Usable() {
    if (!m_built)
        Build();
    return m_usable;
}

std::uint64_t CSatCheck::LiteralBudget(int cells) {
    return std::min(MAX_LITERALS, LITERALS_PER_CELL * std::uint64_t(cells));
}

void CSatCheck::Build() {
    m_built = true;
    m_literals = m_cnf->LiteralCount();
    m_budget = LiteralBudget(m_cnf->CellCount());
    if (m_literals > m_budget)
        return;
    m_solver = std::make_unique<Solver>(m_stopRequests);
    CaDiCaL::Solver& solver = m_solver->solver;
    // Not a word on standard output (it would say so when a clause is false from the start).
    solver.set("quiet", 1);
    if (m_simplifying == Simplifying::None)
        solver.configure("plain");
    else if (m_simplifying == Simplifying::NoElimination)
        solver.set("elim", 0);
    solver.connect_terminator(&m_solver->stopPoll);
    CCadicalClauseSink sink(solver);
    m_cnf->Emit(sink);
    // The search tries a cell's lowest colour first; a witness leaning the same way agrees with
    // more of its steps, and each agreement is a check saved.
    for (int cell = 0; cell < m_cnf->CellCount(); ++cell) {
        const CellMask domain = m_cnf->Domain(cell);
        if ((domain & (domain - 1)) != 0)
            solver.phase(m_cnf->ValueLiteral(cell, std::countr_zero(FirstInSearchOrder(domain))));
    }
    m_usable = true;
}

CSatCheck::Answer CSatCheck::Check(const CSearchGrid& grid, std::span<const int> decisions,
                                   std::vector<CellMask>& witness) {
    if (!Usable())
        return Answer::Solution; // no claim: the caller checks by its own means
    ++m_checks;
    CaDiCaL::Solver& solver = m_solver->solver;
    m_assumed.clear();
    for (std::size_t index = 0; index < decisions.size(); ++index) {
        const int cell = decisions[index];
        const int literal = m_cnf->ValueLiteral(cell, std::countr_zero(grid.Mask(cell)));
        if (literal == CCrosswordCnf::FALSE_LITERAL) {
            // A value the root had already ruled out: the decisions up to it are the reason.
            solver.reset_assumptions();
            m_refutedBy = index + 1;
            return Answer::NoSolution;
        }
        m_assumed.push_back(literal);
    }
    for (const int literal : m_assumed) {
        if (literal != CCrosswordCnf::TRUE_LITERAL)
            solver.assume(literal);
    }
    const int status = solver.solve();
    if (status == UNSATISFIABLE) {
        m_refutedBy = 0;
        for (std::size_t index = m_assumed.size(); index-- > 0;) {
            if (m_assumed[index] != CCrosswordCnf::TRUE_LITERAL &&
                solver.failed(m_assumed[index])) {
                m_refutedBy = index + 1;
                break;
            }
        }
        return Answer::NoSolution;
    }
    if (status != SATISFIABLE)
        return Answer::Stopped;
    witness.resize(std::size_t(m_cnf->CellCount()));
    for (int cell = 0; cell < m_cnf->CellCount(); ++cell) {
        const CellMask domain = m_cnf->Domain(cell);
        CellMask value = domain;
        for (CellMask bits = domain; bits != 0 && (value & (value - 1)) != 0;
             bits &= CellMask(bits - 1)) {
            const int literal = m_cnf->ValueLiteral(cell, std::countr_zero(bits));
            // The value of the variable, then the literal's sign.
            if ((solver.val(std::abs(literal)) > 0) == (literal > 0))
                value = CellMask(bits & -bits);
        }
        witness[cell] = value;
    }
    return Answer::Solution;
}

} // namespace celvo
