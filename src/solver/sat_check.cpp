#include "solver/sat_check.h"

#include "solver/cadical_clause_sink.h"
#include "solver/crossword_cnf.h"
#include "solver/search_grid.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <cadical.hpp>

namespace celvo {

namespace {

constexpr int SATISFIABLE = 10;
constexpr int UNSATISFIABLE = 20;

using Clock = std::chrono::steady_clock;

} // namespace

// A solver and what ends its run early: a stop request or the other solver's answer. The first
// solver's terminator also starts the race once a check has run long, without disturbing its run.
struct CSatCheck::Solver : CaDiCaL::Terminator {
    Solver(const std::atomic<std::int32_t>& stopRequests, CSatCheck* owner)
        : stopRequests(stopRequests), owner(owner) {}
    bool terminate() override {
        if (raceAt != Clock::time_point::max() && Clock::now() >= raceAt) {
            raceAt = Clock::time_point::max();
            owner->StartRace();
        }
        return stopRequests.load(std::memory_order_relaxed) != 0 ||
               cancel.load(std::memory_order_relaxed);
    }

    CaDiCaL::Solver solver;
    const std::atomic<std::int32_t>& stopRequests;
    CSatCheck* owner; // the first solver's; none for the second
    std::atomic<bool> cancel{false};
    Clock::time_point raceAt = Clock::time_point::max();
};

// The second solver and its thread, which solves one check at a time when told. Its formula is
// loaded on the thread, at its first race.
struct CSatCheck::Partner {
    explicit Partner(const std::atomic<std::int32_t>& stopRequests)
        : racer(stopRequests, nullptr) {}

    void Run(const CSatCheck& check, Solver& rival) {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return quit || pending; });
            if (quit)
                return;
            pending = false;
            lock.unlock();
            if (!loaded) {
                check.Load(racer, true);
                loaded = true;
            }
            int answer = 0;
            // The first solver may have answered while this one loaded its formula.
            if (!racer.cancel.load()) {
                for (const int literal : assumptions)
                    racer.solver.assume(literal);
                answer = racer.solver.solve();
            }
            // The first answer is the one wanted: the other solver stops.
            if (answer != 0)
                rival.cancel.store(true, std::memory_order_relaxed);
            lock.lock();
            status = answer;
            running = false;
            done.notify_all();
        }
    }

    Solver racer;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake, done;
    std::vector<int> assumptions;
    bool loaded = false; // touched by the thread alone
    bool pending = false, running = false, quit = false;
    int status = 0;
};

CSatCheck::CSatCheck(const CSearchGrid& grid, const std::atomic<std::int32_t>& stopRequests,
                     bool coverVariables, Simplifying simplifying, int raceAfterMs)
    : m_stopRequests(stopRequests), m_simplifying(simplifying),
      m_cnf(std::make_unique<CCrosswordCnf>(grid, coverVariables)), m_raceAfterMs(raceAfterMs) {}

CSatCheck::~CSatCheck() {
    if (m_partner) {
        {
            std::lock_guard lock(m_partner->mutex);
            m_partner->quit = true;
        }
        m_partner->wake.notify_all();
        m_partner->thread.join();
    }
}

bool CSatCheck::Usable() {
    if (!m_built)
        Build();
    return m_usable;
}

std::uint64_t CSatCheck::LiteralBudget(int cells) {
    return std::min(MAX_LITERALS, LITERALS_PER_CELL * std::uint64_t(cells));
}

void CSatCheck::Load(Solver& solver, bool partner) const {
    CaDiCaL::Solver& cadical = solver.solver;
    // Not a word on standard output (it would say so when a clause is false from the start).
    cadical.set("quiet", 1);
    if (m_simplifying == Simplifying::None)
        cadical.configure("plain");
    else if (m_simplifying == Simplifying::NoElimination)
        cadical.set("elim", 0);
    if (partner) {
        // Other settings than the first solver's, so that their long runs seldom meet: the
        // other side of variable elimination (the change that measured best on the benchmark),
        // or, where the first does not simplify at all, the opposite starting phase of the runs.
        if (m_simplifying == Simplifying::Full)
            cadical.set("elim", 0);
        else
            cadical.set("phase", 0);
    }
    cadical.connect_terminator(&solver);
    CCadicalClauseSink sink(cadical);
    m_cnf->Emit(sink);
    // The search tries a cell's lowest colour first; a witness leaning the same way agrees with
    // more of its steps, and each agreement is a check saved.
    for (int cell = 0; cell < m_cnf->CellCount(); ++cell) {
        const CellMask domain = m_cnf->Domain(cell);
        if ((domain & (domain - 1)) != 0)
            cadical.phase(m_cnf->ValueLiteral(cell, std::countr_zero(FirstInSearchOrder(domain))));
    }
}

void CSatCheck::Build() {
    m_built = true;
    m_literals = m_cnf->LiteralCount();
    m_budget = LiteralBudget(m_cnf->CellCount());
    if (m_literals > m_budget)
        return;
    m_solver = std::make_unique<Solver>(m_stopRequests, this);
    Load(*m_solver, false);
    m_cores = std::thread::hardware_concurrency();
    m_usable = true;
}

bool CSatCheck::MayRace() const {
    return m_raceAfterMs >= 0 && m_literals <= MAX_RACING_LITERALS && m_cores >= 2;
}

void CSatCheck::StartRace() {
    if (!m_partner) {
        m_partner = std::make_unique<Partner>(m_stopRequests);
        Partner& partner = *m_partner;
        Solver& rival = *m_solver;
        partner.thread = std::thread([this, &partner, &rival] { partner.Run(*this, rival); });
    }
    Partner& partner = *m_partner;
    partner.racer.cancel.store(false);
    {
        std::lock_guard lock(partner.mutex);
        partner.assumptions.clear();
        for (const int literal : m_assumed) {
            if (literal != CCrosswordCnf::TRUE_LITERAL)
                partner.assumptions.push_back(literal);
        }
        partner.pending = true;
        partner.running = true;
    }
    partner.wake.notify_all();
    m_raced = true;
    ++m_races;
}

int CSatCheck::Solve() {
    Solver& first = *m_solver;
    for (const int literal : m_assumed) {
        if (literal != CCrosswordCnf::TRUE_LITERAL)
            first.solver.assume(literal);
    }
    m_raced = false;
    m_answeredBy = &first.solver;
    first.raceAt = MayRace() ? Clock::now() + std::chrono::milliseconds(m_raceAfterMs)
                             : Clock::time_point::max();
    int status = first.solver.solve();
    first.raceAt = Clock::time_point::max();
    if (!m_raced)
        return status;
    Partner& partner = *m_partner;
    if (status != 0)
        partner.racer.cancel.store(true);
    {
        std::unique_lock lock(partner.mutex);
        partner.done.wait(lock, [&partner] { return !partner.running; });
    }
    first.cancel.store(false);
    if (status == 0 && partner.status != 0) {
        status = partner.status;
        m_answeredBy = &partner.racer.solver;
        ++m_partnerAnswers;
    }
    return status;
}

CSatCheck::Answer CSatCheck::Check(const CSearchGrid& grid, std::span<const int> decisions,
                                   std::vector<CellMask>& witness) {
    if (!Usable())
        return Answer::Solution; // no claim: the caller checks by its own means
    ++m_checks;
    m_assumed.clear();
    for (std::size_t index = 0; index < decisions.size(); ++index) {
        const int cell = decisions[index];
        const int literal = m_cnf->ValueLiteral(cell, std::countr_zero(grid.Mask(cell)));
        if (literal == CCrosswordCnf::FALSE_LITERAL) {
            // A value the root had already ruled out: the decisions up to it are the reason.
            m_refutedBy = index + 1;
            return Answer::NoSolution;
        }
        m_assumed.push_back(literal);
    }
    const int status = Solve();
    CaDiCaL::Solver& solver = *m_answeredBy;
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
