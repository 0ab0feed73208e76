#pragma once

#include "solver/exact_line_solver.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace CaDiCaL {
class Solver;
}

namespace celvo {

class CSearchGrid;
class CCrosswordCnf;

// Whether the grid as it stands still allows a solution, answered by a satisfiability solver
// on the crossword's formula (crossword_cnf.h) under assumptions: every value the grid has
// removed since the formula was made. One solver serves every check of a search, so what it
// learns while proving one part of the tree empty carries over to the next check, which a
// depth-first check that forgets all it met cannot do; that is what makes the hard crosswords,
// whose dead ends show only across many lines, cheap.
//
// The formula's variables are laid out from the grid as it is when this object is made (the
// search's root); its clauses go to the solver at the first check, and only when they stay
// within a size budget: a very large crossword
// with most cells open would need many times its cells in memory, and there the caller keeps
// its own check (Usable() says which).
class CSatCheck {
public:
    enum class Answer { Solution, NoSolution, Stopped };

    // How much the solver simplifies its formula before and between checks.
    enum class Simplifying {
        Full,          // the solver's defaults
        NoElimination, // all but variable elimination
        None,          // only search and learning
    };

    // Takes the grid's present sets as the root. `stopRequests` is polled while solving.
    // `coverVariables`: the formula with a variable per place a run may cover (crossword_cnf.h).
    // `raceAfterMs`: a check still open after that many milliseconds is raced by a second solver
    // (below); negative: never.
    CSatCheck(const CSearchGrid& grid, const std::atomic<std::int32_t>& stopRequests,
              bool coverVariables = false, Simplifying simplifying = Simplifying::Full,
              int raceAfterMs = -1);
    ~CSatCheck();
    CSatCheck(const CSatCheck&) = delete;
    CSatCheck& operator=(const CSatCheck&) = delete;

    // False once the formula proved too large to make (decided at the first call).
    bool Usable();
    // True once the formula is known not to fit (Usable() was asked and said no).
    bool Unusable() const { return m_built && !m_usable; }
    // `decisions`: the cells the search fixed by choice, outermost first; everything else the
    // grid knows follows from them. On Solution, `witness` holds every cell's one value; on
    // NoSolution, RefutedBy() says how many of the first decisions already leave none. The grid
    // is not changed.
    Answer Check(const CSearchGrid& grid, std::span<const int> decisions,
                 std::vector<CellMask>& witness);

    std::uint64_t Checks() const { return m_checks; }
    // Checks that were raced, and those of them that the second solver answered first.
    std::uint64_t Races() const { return m_races; }
    std::uint64_t PartnerAnswers() const { return m_partnerAnswers; }
    // The formula's size and the budget it had to fit, in literals (once Usable() was asked).
    std::uint64_t FormulaLiterals() const { return m_literals; }
    std::uint64_t FormulaBudget() const { return m_budget; }
    std::size_t RefutedBy() const { return m_refutedBy; }

    // A hard question's time varies several-fold with nothing but the solver's settings, and the
    // slowest crosswords are those whose one or two hard questions drew a long run. So a check
    // still open after a while gets a second solver with other settings on a thread of its own,
    // and the first answer counts: the long runs of one are cut short by the other. The second
    // solver is made only then, on a machine of two cores or more, and only where the formula is
    // small enough for two copies within the memory budget.
    static constexpr std::uint64_t MAX_RACING_LITERALS = std::uint64_t(1) << 20;

private:
    struct Solver;
    struct Partner;

    // The formula is not made above this many literals: the solver takes some 60 bytes a
    // literal, so the budget keeps its memory within some 30 kilobytes a cell and 250 megabytes
    // in all (a 50 x 50 two-colour crossword needs about 100 literals a cell, an 80 x 80 one
    // with four colours 430).
    static constexpr std::uint64_t LITERALS_PER_CELL = 512;
    static constexpr std::uint64_t MAX_LITERALS = std::uint64_t(1) << 22;
    static std::uint64_t LiteralBudget(int cells);

    void Build();
    // Sends the settings, the formula and the starting phases to `solver` (the second
    // solver's settings with `partner`).
    void Load(Solver& solver, bool partner) const;
    // Whether a check may start the second solver.
    bool MayRace() const;
    // Hands the check's assumptions to the second solver (made at the first race); called by the
    // first solver's terminator, on the check's thread.
    void StartRace();
    // Solves under m_assumed, raced once the check runs long; the answering solver is left in
    // m_answeredBy. CaDiCaL's answer (0 when stopped).
    int Solve();

    const std::atomic<std::int32_t>& m_stopRequests;
    Simplifying m_simplifying;
    std::unique_ptr<CCrosswordCnf> m_cnf;
    std::unique_ptr<Solver> m_solver;
    std::unique_ptr<Partner> m_partner; // made by the first check that runs long
    int m_raceAfterMs = -1;
    unsigned m_cores = 1;
    bool m_raced = false;                    // the present check got raced
    CaDiCaL::Solver* m_answeredBy = nullptr; // the solver whose answer the check took
    std::uint64_t m_races = 0;
    std::uint64_t m_partnerAnswers = 0;
    bool m_built = false;
    bool m_usable = false;
    std::uint64_t m_checks = 0;
    std::uint64_t m_literals = 0;
    std::uint64_t m_budget = 0;
    std::vector<int> m_assumed; // per decision: its literal
    std::size_t m_refutedBy = 0;
};

} // namespace celvo
