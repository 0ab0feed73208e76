#include "sat_check.h"

#include "crossword_cnf.h"
#include "search_grid.h"

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <cadical.hpp>

namespace {

class CStopPoll : public CaDiCaL::Terminator {
public:
    explicit CStopPoll(const std::atomic<std::int32_t>& stopRequests)
        : m_stopRequests(stopRequests) {}
    bool terminate() override { return m_stopRequests.load(std::memory_order_relaxed) != 0; }

private:
    const std::atomic<std::int32_t>& m_stopRequests;
};

class CSolverSink : public IClauseSink {
public:
    explicit CSolverSink(CaDiCaL::Solver& solver) : m_solver(solver) {}
    void AddClause(std::span<const int> literals) override {
        for (const int literal : literals)
            m_solver.add(literal);
        m_solver.add(0);
    }

private:
    CaDiCaL::Solver& m_solver;
};

constexpr int SATISFIABLE = 10;
constexpr int UNSATISFIABLE = 20;

} // namespace

struct CSatCheck::Solver {
    explicit Solver(const std::atomic<std::int32_t>& stopRequests) : stopPoll(stopRequests) {}
    CaDiCaL::Solver solver;
    CStopPoll stopPoll;
};

CSatCheck::CSatCheck(const CSearchGrid& grid, const std::atomic<std::int32_t>& stopRequests)
    : m_stopRequests(stopRequests), m_cnf(std::make_unique<CCrosswordCnf>(grid)) {}

CSatCheck::~CSatCheck() = default;

bool CSatCheck::Usable() {
    if (!m_built)
        Build();
    return m_usable;
}

void CSatCheck::Build() {
    m_built = true;
    if (m_cnf->LiteralCount() > MAX_LITERALS)
        return;
    m_solver = std::make_unique<Solver>(m_stopRequests);
    m_solver->solver.connect_terminator(&m_solver->stopPoll);
    // EXPERIMENT
    if (const char* opts = std::getenv("CELVO_SAT_OPTS")) {
        std::string all(opts);
        std::size_t start = 0;
        while (start < all.size()) {
            std::size_t end = all.find(',', start);
            if (end == std::string::npos) end = all.size();
            std::string item = all.substr(start, end - start);
            std::size_t eq = item.find('=');
            if (item.rfind("config:", 0) == 0)
                m_solver->solver.configure(item.substr(7).c_str());
            else if (eq != std::string::npos)
                m_solver->solver.set(item.substr(0, eq).c_str(), std::atoi(item.c_str() + eq + 1));
            start = end + 1;
        }
    }
    CSolverSink sink(m_solver->solver);
    m_cnf->Emit(sink);
    if (const char* ph = std::getenv("CELVO_SAT_PHASE")) {
        const int mode = std::atoi(ph);
        for (int cell = 0; cell < m_cnf->CellCount(); ++cell) {
            const CellMask domain = m_cnf->Domain(cell);
            if ((domain & (domain - 1)) == 0) continue;
            const CellMask colours = CellMask(domain & ~BACKGROUND_BIT);
            const int value = mode == 1 ? std::countr_zero(colours) : 0;
            m_solver->solver.phase(m_cnf->ValueLiteral(cell, value));
        }
    }
    m_usable = true;
}

CSatCheck::Answer CSatCheck::Check(const CSearchGrid& grid, std::span<const int> decisions,
                                   std::vector<CellMask>& witness) {
    if (!Usable())
        return Answer::Solution; // no claim: the caller checks by its own means
    ++m_checks;
    CaDiCaL::Solver& solver = m_solver->solver;
    m_assumptions.clear();
    if (std::getenv("CELVO_SAT_DECISIONS")) {
        for (const int cell : decisions) {
            const CellMask mask = grid.Mask(cell);
            const int literal = m_cnf->ValueLiteral(cell, std::countr_zero(mask));
            if (literal == CCrosswordCnf::FALSE_LITERAL)
                return Answer::NoSolution;
            if (literal != CCrosswordCnf::TRUE_LITERAL)
                m_assumptions.push_back(literal);
        }
    } else
    for (int cell = 0; cell < m_cnf->CellCount(); ++cell) {
        const CellMask removed = CellMask(m_cnf->Domain(cell) & ~grid.Mask(cell));
        for (CellMask bits = removed; bits != 0; bits &= CellMask(bits - 1)) {
            const int literal = m_cnf->ValueLiteral(cell, std::countr_zero(bits));
            if (literal == CCrosswordCnf::TRUE_LITERAL)
                return Answer::NoSolution; // the cell's only value is gone
            m_assumptions.push_back(-literal);
        }
    }
    for (const int literal : m_assumptions)
        solver.assume(literal);
    const auto t0 = std::chrono::steady_clock::now();
    const int status = solver.solve();
    if (std::getenv("CELVO_SAT_TRACE"))
        std::fprintf(stderr, "sat check %llu: %d assumptions, status %d, %.1f ms\n",
                     (unsigned long long)m_checks, int(m_assumptions.size()), status,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (status == UNSATISFIABLE)
        return Answer::NoSolution;
    if (status != SATISFIABLE)
        return Answer::Stopped;
    witness.resize(std::size_t(m_cnf->CellCount()));
    for (int cell = 0; cell < m_cnf->CellCount(); ++cell) {
        const CellMask domain = m_cnf->Domain(cell);
        CellMask value = domain;
        for (CellMask bits = domain; bits != 0 && (value & (value - 1)) != 0;
             bits &= CellMask(bits - 1)) {
            const int literal = m_cnf->ValueLiteral(cell, std::countr_zero(bits));
            if (solver.val(literal) == literal)
                value = CellMask(bits & -bits);
        }
        witness[cell] = value;
    }
    return Answer::Solution;
}
